// The stone map of the menu: the 60 levels as three worlds of 20 stone icons. Levels up to the
// player's progress are lit and selectable, the newest one pulses and its world fills in icon by
// icon; the play button starts the selected level.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/SceneInstance.h"

#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace UIs {

class PanelStones : public engine::Behaviour, public Game::SceneInstance<PanelStones> {
  public:
    static constexpr float PULSE_SCALE = 1.2f;

    engine::Ref<engine::GameObject> background; // the map screen
    // 20 icons each, for levels 0-19, 20-39 and 40-59; each is a button with an animator ("IsShow")
    // and a label among its children.
    std::vector<engine::Ref<engine::Image>> imageBlueStoneIcons;
    std::vector<engine::Ref<engine::Image>> imageGreenStoneIcons;
    std::vector<engine::Ref<engine::Image>> imageRedStoneIcons;
    // The lit blue, green and red stone: reached icons take their picture and colour.
    std::vector<engine::Ref<engine::Image>> spStoneIcons;
    float animationDelay = 0.1f;                  // seconds between icons filling in
    float currentLevelIconAnimateSpeed = 1;       // scale units per second of the pulse
    engine::Ref<engine::GameObject> TMPPlayLevel; // the hint until a level is selected
    engine::Ref<engine::GameObject> buttonPlay;
    engine::Ref<engine::Text> TMPSelectedLevelIndex;
    engine::Ref<engine::GameObject> currentLevelIcon; // the icon that pulses
    int currentLevel = 0;
    int selectedLevel = -1; // none yet

    static void Describe(engine::TypeBuilder<PanelStones>& b);

    void Awake() override;
    // Escape closes the map, as its home button does.
    void Update() override;

    void ShowPanelStones(bool isShow);
    void SetIcons();
    void SelectStone(int levelIndex);
    void PlayLevel();

    // The icon of a level, or null outside 0-59.
    engine::Image* LevelIcon(int levelIndex) const;

  private:
    const std::vector<engine::Ref<engine::Image>>& WorldIcons(int world) const;
    void SetIcon(engine::Image& icon, int levelIndex, int world);
    // Stops the pulse and any world still filling in; the pulsing icon goes back to its size.
    void StopAnimations();
    engine::Routine AnimateStoneIcons(int world);
    engine::Routine CurrentLevelIconAnimate();
};

} // namespace UIs
