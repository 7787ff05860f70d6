// A set of the 32 layers, one bit each.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

struct LayerMask {
    uint32_t value = 0xFFFFFFFFu;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u); }
    static LayerMask Everything() { return {0xFFFFFFFFu}; }
    static LayerMask None() { return {0}; }
    // Layer names as in the project settings; unknown names are ignored.
    static LayerMask GetMask(std::initializer_list<std::string> names);
    bool operator==(const LayerMask&) const = default;
};

} // namespace engine
