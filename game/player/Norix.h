// Root of the player object: ties its parts together, runs the appear effect of a recreated player,
// switches swipe steering by the settings, makes the player invisible, stops the level's chasers and
// bosses, and carries out the death.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "game/core/IChaser.h"
#include "game/core/ILevelFlow.h"
#include "game/core/INorix.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class BodyControl;
class CornerHideControl;
class InputControl;
class Movement;
class SwipeControl;

class Norix : public engine::Behaviour, public INorix {
  public:
    static constexpr float SWIPE_ENABLE_DELAY = 0.2f; // seconds after creation
    static constexpr float DEATH_VOLUME = 0.5f;
    static constexpr float DESTROY_DELAY = 0.2f;  // seconds from death to the end of the object
    static constexpr float EFFECT_LIFETIME = 3;   // seconds
    static constexpr float APPEAR_DELAY = 0.2f;   // seconds at zero size before growing
    static constexpr float APPEAR_GROW_SPEED = 5; // scale units per second

    engine::TemplateRef prefabNorixCreateEffect;
    engine::TemplateRef prefabNorixDeathEffect;
    engine::Ref<ILevelFlow> gameControl; // the scene's level flow, when it has one
    engine::Ref<InputControl> inputControl;
    engine::Ref<Movement> movement;
    engine::Ref<SwipeControl> swipeControl;
    engine::Ref<BodyControl> bodyControl;
    engine::Ref<CornerHideControl> cornerHideControl;
    // The level's chasing death, rising dark mud, rising water and bosses, when it has them.
    engine::Ref<IChaser> followDeath;
    engine::Ref<IChaser> followDarkMud;
    engine::Ref<IChaser> waterBig;
    std::vector<engine::Ref<IChaser>> bosses;
    bool IsDeath = false;
    bool IsStartTestPoint = false;
    bool IsInvisible = false; // enemies do not see an invisible player

    static void Describe(engine::TypeBuilder<Norix>& b);

    void Awake() override;
    void Start() override;

    void SetGrassEnable(bool isGrassEnable) override;
    void SetStartTestPoint(bool isStartTestPoint) override { IsStartTestPoint = isStartTestPoint; }
    void SetFollowDeath(IChaser* value) override;
    void SetFollowDarkMud(IChaser* value) override;
    void SetWaterBig(IChaser* value) override;
    void SetBosses(const std::vector<IChaser*>& value) override;
    void SetMultiJump(bool isEnable);
    // Swipe steering follows the settings: on 0.2 s from now, or off at once.
    void SetSwipeControl() override;
    void SwipeEnable();
    void SwipeDisable();
    void SetInvisible(bool isInvisible) override;
    void StopSpecialEnemies() override;
    // Runs once; later calls do nothing.
    void Death();

  private:
    engine::Routine CreateEffect();
    void CreateDeathEffect();
};

} // namespace Game
