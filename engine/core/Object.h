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
        // Slot 0 is never handed out, so a zeroed Ref is empty: it wraps past every index.
        const uint32_t index = slot - 1;
        return index < slots_.size() && slots_[index].generation == generation &&
               slots_[index].object != nullptr;
    }

  private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    // Slot n at slots_[n - 1]. Constant-initialised, so they are there before any object is made and
    // outlast every object destroyed at exit.
    static constinit inline std::vector<Slot> slots_;
    static constinit inline std::vector<uint32_t> free_;

    uint32_t slot_;
    uint32_t generation_;
};

} // namespace engine
