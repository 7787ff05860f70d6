// The exit door. The last stone opens it: it can be passed at once and plays its opening 0.7 s later.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class Animator;
}

namespace Game {

class GameControl;
class LevelExitTrigger;

class LevelExit : public engine::Behaviour {
  public:
    static constexpr float OPEN_DOOR_DELAY = 0.7f; // seconds from Open(true) to the opening animation

    engine::TemplateRef prefabLevelCompleteEffect;
    static constexpr float DOOR_OPEN_PITCH = 1.6f;

    engine::Ref<engine::GameObject> doorEffect; // shown while the door is open
    engine::AudioClipRef clipDoorOpen;
    engine::Ref<engine::Animator> animator;
    engine::Ref<LevelExitTrigger> levelExitTrigger;
    engine::Ref<GameControl> gameControl;

    static void Describe(engine::TypeBuilder<LevelExit>& b);

    void Awake() override;
    void Start() override;

    void Open(bool isOpen);
    void OpenDoor();
    void LevelComplete(const engine::Vector3& norixPos);

  private:
    void SetAnimatorOpen(bool isOpen);
};

} // namespace Game
