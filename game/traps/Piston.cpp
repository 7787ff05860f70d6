/*
 * Moves a crusher's head one step per call and stretches its body to match. Callers repeat Step
 * once a frame until it returns true; arrival is tested before moving, so the step that lands on
 * the target still returns false and the next call reports it.
 */
#include "game/traps/Piston.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ExtMethods.h"
#include "game/traps/StakeGenerator.h"

#include <cmath>

namespace Game {

bool Piston::IsAt(const engine::Vector3& target) const {
    // A missing head counts as arrived, which ends the caller's loop and keeps Step from
    // dereferencing null.
    return !head || engine::math::SamePosition(head->transform().position(), target);
}

bool Piston::Step(const engine::Vector3& target, float speed) {
    if (IsAt(target)) return true;
    engine::Transform& t = head->transform();
    t.SetPosition(engine::math::MoveTowards(t.position(), target, speed * engine::Time::deltaTime));
    // Measured after the move, so body and head agree within the frame: a head 3 units below its
    // start turns a start scale of {4, 1, 1} into {4, 4, 1}.
    engine::Vector3 d = t.position() - headStart;
    if (body)
        body->transform().SetLocalScale(bodyStartScale +
                                        engine::Vector3(0, std::sqrt(d.x * d.x + d.y * d.y), 0));
    return false;
}

void Piston::CreateStrikeEffect(const engine::TemplateRef& effect, const engine::Vector3& point, float width,
                                float lifetime) {
    engine::GameObject* burst = ExtMethods::CreateEffect(effect, point, lifetime);
    if (!burst) return;
    if (auto* particles = burst->GetComponentInChildren<engine::ParticleSystem>())
        particles->shape.scale = {width, 1, 1};
}

} // namespace Game
