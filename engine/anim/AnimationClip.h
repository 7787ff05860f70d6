// Keyframed curves on the animator's object and its children, and events at set times. Times are in
// seconds from the start of the clip; the clip lasts until its last key or event (or `length`).
#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/OpArg.h"

#include <string>
#include <vector>

namespace engine {

enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationZ, // degrees
    Alpha,     // of the Image, Text and renderer materials on the object
    Active     // the object's active flag: on at 0.5 and above
};

struct AnimationClip {
    struct Curve {
        std::string path; // child path from the animator's object ("" is the object itself)
        AnimatedProperty property = AnimatedProperty::PositionX;
        AnimationCurve curve;
    };
    struct Event {
        float time = 0;
        std::string operation; // called by name on the animator's object
        OpArg argument;
    };

    std::vector<Curve> curves;
    std::vector<Event> events;
    float length = 0;
    bool loop = false;
};

} // namespace engine

ENGINE_ENUM_NAMED(engine::AnimatedProperty, {engine::AnimatedProperty::PositionX, "localPosition.x"},
                  {engine::AnimatedProperty::PositionY, "localPosition.y"},
                  {engine::AnimatedProperty::PositionZ, "localPosition.z"},
                  {engine::AnimatedProperty::ScaleX, "localScale.x"},
                  {engine::AnimatedProperty::ScaleY, "localScale.y"},
                  {engine::AnimatedProperty::ScaleZ, "localScale.z"},
                  {engine::AnimatedProperty::RotationZ, "localRotation.z"},
                  {engine::AnimatedProperty::Alpha, "alpha"}, {engine::AnimatedProperty::Active, "active"})
