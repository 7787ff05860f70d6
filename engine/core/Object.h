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

    // True while the object's memory is alive in the table.
    static bool Alive(uint32_t slot, uint32_t generation);

  private:
    uint32_t slot_;
    uint32_t generation_;
};

} // namespace engine
