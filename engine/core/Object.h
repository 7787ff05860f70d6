// Base of everything a Ref can point at: a slot in the object table, reused with a new generation.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

    // True while the object's memory is alive in the table. Inline: every Ref read asks it.
    static bool Alive(uint32_t slot, uint32_t generation) {
        return slot != 0 && slot < slotCount_ && slots_[slot].generation == generation &&
               slots_[slot].object != nullptr;
    }

  private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    struct Table;
    static Table& table();
    // The table's storage as last grown; plain values, so that they are set before any object exists.
    static inline Slot* slots_ = nullptr;
    static inline uint32_t slotCount_ = 0;

    uint32_t slot_;
    uint32_t generation_;
};

} // namespace engine
