#include "engine/core/Object.h"

namespace engine {

struct Object::Table {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used, so a zeroed Ref is empty
    std::vector<uint32_t> free;
};

Object::Table& Object::table() {
    static Table t;
    return t;
}

Object::Object() {
    Table& t = table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        slots_ = t.slots.data();
        slotCount_ = static_cast<uint32_t>(t.slots.size());
    }
    Slot& s = t.slots[slot_];
    s.object = this;
    generation_ = ++s.generation;
}

Object::~Object() {
    Table& t = table();
    t.slots[slot_].object = nullptr;
    t.free.push_back(slot_);
}

} // namespace engine
