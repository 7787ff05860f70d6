// A crusher for a cave passage: a jaw hangs from the ceiling and another lies in the floor, each with a
// static stake row as its face. Set up once, it measures the passage with rays, parks the upper jaw
// against the lowest ceiling point (filling any gap above it) and sinks the lower one to the lowest floor
// point; then on its timer both jaws race to the middle, strike, rest 0.1 s and pull back. Its lock gate,
// 8 units past the meeting point, can make the next strike its last. Takes no part in a continue.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "game/traps/Piston.h"

#include <array>

namespace engine {
template <class T> class TypeBuilder;
class AudioSource;
} // namespace engine

namespace Game {

class CaveTrapLock;
class StakeGenerator;

class CaveTrap : public engine::Behaviour {
  public:
    static constexpr float RAY_LENGTH = 100;
    static constexpr float NO_GROUND = 1000; // the distance of a ray that meets nothing
    static constexpr float STRIKE_REST = 0.1f;
    static constexpr float EFFECT_LIFETIME = 2;
    static constexpr float SHAKE_POWER = 0.2f;
    static constexpr float SHAKE_DURATION = 0.1f;
    static constexpr float LOCK_DISTANCE = 8; // units right of the meeting point

    engine::TemplateRef prefabDeathCoulumnHitEffect;
    engine::Ref<engine::GameObject> trapTop;
    engine::Ref<engine::GameObject> trapBottom;
    engine::Ref<engine::GameObject> fillEmptyArea;
    engine::Ref<StakeGenerator> stakeGeneratorTop;
    engine::Ref<StakeGenerator> stakeGeneratorBottom;
    engine::Ref<engine::GameObject> controlPointL;
    engine::Ref<engine::GameObject> controlPointR;
    engine::Ref<CaveTrapLock> caveTrapLock;
    engine::LayerMask layerGround;

    // Set by whoever places the trap, before SetCaveTrap.
    int Lenght = 1;
    bool IsLockTrapWhenPass = false;
    bool IsLocked = false;
    int ParentGroundCreateIndex = 0;
    int CaveTrapIndex = 0;

    std::array<float, 4> waitTimeMins{1.4f, 1.0f, 0.8f, 0.6f};
    std::array<float, 4> waitTimeMaxs{1.75f, 1.5f, 1.25f, 1.0f};
    std::array<float, 7> deathSpeeds{100, 120, 130, 140, 150, 160, 170};
    float backSpeedMin = 100;
    float backSpeedMax = 160;
    float waitTime = 1;
    float deathSpeed = 100;
    float backSpeed = 100;
    engine::Vector3 targetPoint{0, 0, 0};
    bool isSoundOn = false;
    bool isCreated = false;

    static void Describe(engine::TypeBuilder<CaveTrap>& b);

    void Awake() override;
    // The single entry point; a second call does nothing.
    void SetCaveTrap();
    float GetWaitTime() const;
    // Whole units to the ground along the ray; NO_GROUND when nothing is met within RAY_LENGTH.
    float GetDistance(const engine::Vector3& startPos, const engine::Vector3& direction) const;
    engine::Routine Create();
    engine::Routine AutoMove();
    engine::Routine Move();
    void CreateDeathPistonEffect();
    bool IsVisible() const;

    const Piston& Top() const { return top_; }
    const Piston& Bottom() const { return bottom_; }

  private:
    engine::Ref<engine::AudioSource> audio;
    Piston top_;
    Piston bottom_;
};

} // namespace Game
