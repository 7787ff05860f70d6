// The moving part of a crusher: a head (a stake row) that travels between its start point and a target
// while its body stretches behind it like a piston rod: the body's height grows by how far the head has
// come, in the x-y plane. Shared by the death column and the cave trap's two jaws.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace Game {

class StakeGenerator;

class Piston {
  public:
    engine::Ref<engine::GameObject> body;
    engine::Ref<StakeGenerator> head;
    engine::Vector3 headStart{0, 0, 0}; // world
    engine::Vector3 bodyStartScale{1, 1, 1};

    bool IsAt(const engine::Vector3& target) const;
    // One frame of travel towards target at speed (units per second); true once the head is there.
    bool Step(const engine::Vector3& target, float speed);

    // The strike's burst at `point`, its emitter as wide as the crusher, gone after `lifetime` seconds.
    static void CreateStrikeEffect(const engine::TemplateRef& effect, const engine::Vector3& point,
                                   float width, float lifetime);
    // Whether `point` lies on the main camera's screen: strikes shake the camera only then.
    static bool IsVisible(const engine::Vector3& point);
};

} // namespace Game
