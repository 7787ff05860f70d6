// Where content sits inside a rectangle: text alignment and layout-group child alignment.
#pragma once
#include "engine/core/EnumInfo.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 bottom, 0.5 middle, 1 top.
inline float VerticalFraction(TextAnchor a) {
    return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

} // namespace engine

ENGINE_ENUM(engine::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
            LowerLeft, LowerCenter, LowerRight)
