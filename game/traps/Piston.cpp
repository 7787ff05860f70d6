#include "game/traps/Piston.h"

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/traps/StakeGenerator.h"

#include <cmath>

namespace Game {

bool Piston::IsAt(const engine::Vector3& target) const {
    return !head || engine::math::SamePosition(head->transform().position(), target);
}

bool Piston::Step(const engine::Vector3& target, float speed) {
    if (IsAt(target)) return true;
    engine::Transform& t = head->transform();
    t.SetPosition(engine::math::MoveTowards(t.position(), target, speed * engine::Time::deltaTime));
    engine::Vector3 d = t.position() - headStart;
    if (body)
        body->transform().SetLocalScale(bodyStartScale +
                                        engine::Vector3(0, std::sqrt(d.x * d.x + d.y * d.y), 0));
    return false;
}

void Piston::CreateStrikeEffect(const engine::TemplateRef& effect, const engine::Vector3& point, float width,
                                float lifetime) {
    if (!effect) return;
    engine::GameObject* burst = engine::Instantiate(effect.Get(), point, engine::math::kIdentity);
    if (!burst) return;
    if (auto* particles = burst->GetComponentInChildren<engine::ParticleSystem>())
        particles->shape.scale = {width, 1, 1};
    engine::Destroy(burst, lifetime);
}

bool Piston::IsVisible(const engine::Vector3& point) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    engine::Vector3 v = cam->WorldToViewportPoint(point);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

} // namespace Game
