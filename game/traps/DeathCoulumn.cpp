#include "game/traps/DeathCoulumn.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/CameraShake.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/traps/StakeGenerator.h"

#include <cmath>

namespace Game {

void DeathCoulumn::Describe(engine::TypeBuilder<DeathCoulumn>& b) {
    b.Field("prefabDeathCoulumnHitEffect", &DeathCoulumn::prefabDeathCoulumnHitEffect)
        .Field("body", &DeathCoulumn::body)
        .Field("stakeGenerator", &DeathCoulumn::stakeGenerator)
        .Field("targetPoint", &DeathCoulumn::targetPoint)
        .Field("lenght", &DeathCoulumn::lenght)
        .Field("waitTime", &DeathCoulumn::waitTime)
        .Field("deathSpeed", &DeathCoulumn::deathSpeed)
        .Field("backSpeed", &DeathCoulumn::backSpeed)
        .Field("pistonHeadStartPoint", &DeathCoulumn::pistonHeadStartPoint)
        .Field("bodyStartScale", &DeathCoulumn::bodyStartScale);
}

void DeathCoulumn::Awake() {
    audio = GetComponent<engine::AudioSource>();
}

void DeathCoulumn::Start() {
    isSoundOn = Tarn::DefaultDataControl::Instance()->IsSoundOn();
    SetEffect();
    StartRoutine(AutoMove());
}

void DeathCoulumn::SetDeathCoulumn(const engine::Vector3& groundPos, float rowLenght, int height, float wait,
                                   float downSpeed, float upSpeed) {
    lenght = rowLenght;
    waitTime = wait;
    deathSpeed = downSpeed;
    backSpeed = upSpeed;
    stakeGenerator->SetStake(StakeType::STATIC, lenght, 1, 1);
    bodyStartScale = {lenght, 1, 1};
    if (body) body->transform().SetLocalScale(bodyStartScale);
    engine::Vector3 at = transform().position();
    transform().SetPosition({at.x, groundPos.y + static_cast<float>(height), 0});
    targetPoint->transform().SetLocalPosition({0, -static_cast<float>(height), 0});
    pistonHeadStartPoint = stakeGenerator->transform().position();
}

void DeathCoulumn::SetEffect() {
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->shape.scale = {lenght * 0.5f - 0.2f, 1, 1};
        particles->emissionRate = lenght * 30;
        break;
    }
}

engine::Routine DeathCoulumn::AutoMove() {
    co_await engine::Seconds(waitTime);
    StartRoutine(Move());
}

bool DeathCoulumn::StepHead(const engine::Vector3& target, float speed) {
    engine::Transform& head = stakeGenerator->transform();
    if (engine::math::SamePosition(head.position(), target)) return true;
    head.SetPosition(engine::math::MoveTowards(head.position(), target, speed * engine::Time::deltaTime));
    engine::Vector3 d = head.position() - pistonHeadStartPoint;
    float stretch = std::sqrt(d.x * d.x + d.y * d.y);
    if (body) body->transform().SetLocalScale(bodyStartScale + engine::Vector3(0, stretch, 0));
    return false;
}

engine::Routine DeathCoulumn::Move() {
    while (!StepHead(targetPoint->transform().position(), deathSpeed))
        co_await engine::NextFrame();
    if (isSoundOn && audio) audio->Play();
    CreateDeathPistonEffect();
    if (IsVisible()) CameraControl::CameraShake::Instance()->CreateShake(SHAKE_POWER, SHAKE_DURATION, true);
    co_await engine::Seconds(STRIKE_REST);
    while (!StepHead(pistonHeadStartPoint, backSpeed))
        co_await engine::NextFrame();
    StartRoutine(AutoMove());
}

void DeathCoulumn::CreateDeathPistonEffect() {
    if (!prefabDeathCoulumnHitEffect) return;
    engine::GameObject* effect = engine::Instantiate(
        prefabDeathCoulumnHitEffect.Get(), targetPoint->transform().position(), engine::math::kIdentity);
    if (!effect) return;
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>())
        particles->shape.scale = {lenght, 1, 1};
    engine::Destroy(effect, EFFECT_LIFETIME);
}

bool DeathCoulumn::IsVisible() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !stakeGenerator) return false;
    engine::Vector3 v = cam->WorldToViewportPoint(stakeGenerator->transform().position());
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

} // namespace Game
