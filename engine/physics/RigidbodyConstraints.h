// Axes along or about which a body may not move; a set of flags. In content: one name, a list of names
// (["FreezePositionZ", "FreezeRotation"]) or the bit mask as a number.
#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/FieldTraits.h"

#include <cstdint>

namespace engine {

enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (set & flag) == flag;
}

} // namespace engine

ENGINE_ENUM(engine::RigidbodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ,
            FreezeRotationX, FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation, FreezeAll)

namespace engine {

template <> struct FieldTraits<RigidbodyConstraints> {
    static void Read(RigidbodyConstraints& v, const JsonValue& j, FieldContext& ctx);
    static Json Write(const RigidbodyConstraints& v, FieldContext& ctx);
};

} // namespace engine
