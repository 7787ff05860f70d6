/*
 * Gives each object a table slot, reusing the most recently freed first. The raised generation
 * makes old references fail: slot 1, generation 1 returns as generation 2.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() {
    if (!free_.empty()) {
        slot_ = free_.back();
        free_.pop_back();
    } else {
        slots_.push_back({});
        slot_ = static_cast<uint32_t>(slots_.size());
    }
    Slot& s = slots_[slot_ - 1];
    s.object = this;
    generation_ = ++s.generation;
}

Object::~Object() {
    slots_[slot_ - 1].object = nullptr;
    free_.push_back(slot_);
}

} // namespace engine
