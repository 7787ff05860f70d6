// Reads and writes one animatable property of an object. Alpha is that of the object's Image, Text
// and renderer materials (read from the first of them, written to all); writes that change nothing
// are skipped, so an idle pose does not count as moving the object.
#pragma once
#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

class AnimatedValue {
  public:
    static float Read(const GameObject& target, AnimatedProperty property);
    static void Write(GameObject& target, AnimatedProperty property, float value);
};

} // namespace engine
