#include "engine/core/Object.h"

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
struct Table {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used, so a zeroed Ref is empty
    std::vector<uint32_t> free;
};
Table& table() {
    static Table t;
    return t;
}
} // namespace

Object::Object() {
    Table& t = table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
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

bool Object::Alive(uint32_t slot, uint32_t generation) {
    const Table& t = table();
    return slot != 0 && slot < t.slots.size() && t.slots[slot].generation == generation &&
           t.slots[slot].object != nullptr;
}

} // namespace engine
