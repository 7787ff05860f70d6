// The top bar of the game HUD: one slot per stone of the level (a collected stone flies into the next
// free one, and the last one opens the exit door; a stone given back by a continue empties its slot
// and closes the door), the pause button and, in test builds, the difficulty.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "game/core/IStoneSlots.h"
#include "game/core/SceneInstance.h"
#include "game/core/StoneType.h"

#include <vector>

namespace engine {
class Animator;
class HorizontalLayoutGroup;
class Image;
class Text;
} // namespace engine

namespace Game {
class LevelExit;
}

namespace UIs {

class CollectStoneEffect;

class PanelUp : public engine::Behaviour, public Game::SceneInstance<PanelUp>, public Game::IStoneSlots {
  public:
    static constexpr float FREEZE_DELAY = 0.5f; // seconds of game time for the menus to come in

    engine::Ref<engine::GameObject> collectedStoneIcon;         // the first slot; the others copy it
    std::vector<engine::TemplateRef> prefabCollectStoneEffects; // flying stones: blue, green, red
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    engine::Ref<engine::Text> TMPDifficulty;
    engine::Ref<Game::LevelExit> LevelExit; // the door registers itself
    bool isGamePaused = false;
    engine::Ref<engine::Animator> anim; // "IsShow"
    std::vector<engine::Ref<engine::Image>> imageStoneIcons;
    std::vector<engine::Ref<CollectStoneEffect>> collectedStones; // by slot
    engine::Ref<engine::Transform> trStoneIconsParent;
    int totalStones = 0;
    int collectedStoneCount = 0;
    bool isLevelExitOpened = false;

    static void Describe(engine::TypeBuilder<PanelUp>& b);

    void Awake() override;
    // Desktop convenience: Escape presses the pause button while it is on screen.
    void Update() override;

    void ShowPanelUp(bool isShow);
    void SetStoneIcons(int totalStones);
    // Returns the slot the stone flies into, or -1 when every slot is already full.
    int CollectStone(const engine::Vector3& stonePos, Constants::StoneType stoneType) override;
    void RemoveFromCollectedStones(int stoneIndex) override;
    // Toggles the pause. A resume before the pending freeze cancels it.
    void PauseGame();
    // Pauses a running level (the window lost the focus); a paused or finished one stays as it is.
    void PauseIfPlaying();
    void ShowDifficulty();

  private:
    engine::Routine Pause();

    engine::RoutineHandle pauseRoutine;
};

} // namespace UIs
