/*
 * Draws the stone map and turns taps on stones into a level choice. Showing the map reads the
 * player's progress, numbers and lights the icons, then starts the fill-in of the current world
 * and the pulse of its newest icon; hiding it stops both and brings back the home menu. A tap
 * reaches SelectStone, which moves the pulse to the chosen icon, and PlayLevel stores the choice
 * before the home menu starts the game. StopAnimations has to run before currentLevelIcon changes,
 * because it resets the icon held there.
 */
#include "game/ui/PanelStones.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/ui/LevelTitle.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/PanelMenuHome.h"

#include <string>

namespace UIs {

namespace {
using Constants::GameConstants;

constexpr int kWorldCount = 3;
// The first level of each world.
constexpr int kWorldStart[kWorldCount] = {0, GameConstants::TOTAL_BLUE_STONES,
                                          GameConstants::TOTAL_BLUE_STONES +
                                              GameConstants::TOTAL_GREEN_STONES};
constexpr int kLevelCount =
    GameConstants::TOTAL_BLUE_STONES + GameConstants::TOTAL_GREEN_STONES + GameConstants::TOTAL_RED_STONES;
constexpr float AT_SIZE = 0.00001f;

// Finds the last world that starts at or before the level: 19 gives 0, 20 gives 1, 45 gives 2. The
// bound keeps world + 1 inside the table, so a level past the end still gives 2 and callers must
// check the range themselves.
int WorldOf(int levelIndex) {
    int world = 0;
    while (world + 1 < kWorldCount && levelIndex >= kWorldStart[world + 1])
        ++world;
    return world;
}
} // namespace

void PanelStones::Describe(engine::TypeBuilder<PanelStones>& b) {
    b.Field("background", &PanelStones::background)
        .Field("imageBlueStoneIcons", &PanelStones::imageBlueStoneIcons)
        .Field("imageGreenStoneIcons", &PanelStones::imageGreenStoneIcons)
        .Field("imageRedStoneIcons", &PanelStones::imageRedStoneIcons)
        .Field("spStoneIcons", &PanelStones::spStoneIcons)
        .Field("animationDelay", &PanelStones::animationDelay)
        .Field("currentLevelIconAnimateSpeed", &PanelStones::currentLevelIconAnimateSpeed)
        .Field("TMPPlayLevel", &PanelStones::TMPPlayLevel)
        .Field("buttonPlay", &PanelStones::buttonPlay)
        .Field("TMPSelectedLevelIndex", &PanelStones::TMPSelectedLevelIndex)
        .Op("ShowPanelStones", &PanelStones::ShowPanelStones)
        .Op("SelectStone", &PanelStones::SelectStone)
        .Op("PlayLevel", &PanelStones::PlayLevel);
}

void PanelStones::Awake() {
    RegisterInstance(*this);
}

const std::vector<engine::Ref<engine::Image>>& PanelStones::WorldIcons(int world) const {
    switch (world) {
    case 0:
        return imageBlueStoneIcons;
    case 1:
        return imageGreenStoneIcons;
    default:
        return imageRedStoneIcons;
    }
}

engine::Image* PanelStones::LevelIcon(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= kLevelCount) return nullptr;
    int world = WorldOf(levelIndex);
    const auto& icons = WorldIcons(world);
    size_t i = static_cast<size_t>(levelIndex - kWorldStart[world]);
    // Null as well when the scene's list is shorter than its world or the entry is empty.
    return i < icons.size() ? icons[i].get() : nullptr;
}

void PanelStones::Update() {
    if (MenuScreen::IsBackPressed(background)) ShowPanelStones(false);
}

void PanelStones::ShowPanelStones(bool isShow) {
    if (background) background->SetActive(isShow);
    if (isShow) {
        // Comes first because it sets currentLevelIcon, which the pulse started next works on.
        SetIcons();
        StartRoutine(CurrentLevelIconAnimate());
    } else {
        StopAnimations();
        if (PanelMenuHome* menu = PanelMenuHome::Instance()) menu->ShowPanelMenuHome(true);
    }
}

void PanelStones::SetIcons() {
    currentLevel = Tarn::PlayerDataControl::Instance()->CurrentLevel();
    // With every level completed no icon is the newest one.
    StopAnimations();
    // Cleared after StopAnimations, which needs the old icon to put its scale back.
    currentLevelIcon = nullptr;
    for (int world = 0; world < kWorldCount; ++world) {
        const auto& icons = WorldIcons(world);
        for (size_t i = 0; i < icons.size(); ++i)
            if (icons[i]) SetIcon(*icons[i], kWorldStart[world] + static_cast<int>(i), world);
    }
}

void PanelStones::SetIcon(engine::Image& icon, int levelIndex, int world) {
    if (auto* label = icon.GetComponentInChildren<engine::Text>())
        label->text = std::to_string(levelIndex + 1);
    if (auto* button = icon.GetComponent<engine::Button>()) {
        // The icons are set up again on each showing; without this the listeners would pile up and
        // one tap would select several times.
        button->onClick.RemoveAllListeners();
        engine::Ref<PanelStones> self = this;
        button->onClick.AddListener([self, levelIndex] {
            // The button may outlive the panel, so the listener checks its reference before the
            // call.
            if (self) self->SelectStone(levelIndex);
        });
    }
    // With currentLevel 25, levels 0 to 25 take the lit look and later icons keep the one they
    // have.
    if (levelIndex <= currentLevel && static_cast<size_t>(world) < spStoneIcons.size() &&
        spStoneIcons[world]) {
        icon.sprite = spStoneIcons[world]->sprite;
        icon.color = spStoneIcons[world]->color;
    }
    // Matches one level at most, so a single world fills in: level 25 starts the green one.
    if (levelIndex == currentLevel) {
        currentLevelIcon = &icon.gameObject();
        StartRoutine(AnimateStoneIcons(world));
    }
}

void PanelStones::SelectStone(int levelIndex) {
    // Locked levels are refused here. LevelIcon also refuses negative indexes and index 60, which
    // passes the first test once all 60 levels are completed.
    if (levelIndex > currentLevel || !LevelIcon(levelIndex)) return;
    if (TMPPlayLevel) TMPPlayLevel->SetActive(false);
    if (buttonPlay) buttonPlay->SetActive(true);
    if (TMPSelectedLevelIndex) TMPSelectedLevelIndex->text = LevelTitle::Text(levelIndex);
    selectedLevel = levelIndex;
    // Runs while currentLevelIcon is still the previous icon, so that one returns to scale 1
    // before the pulse moves on.
    StopAnimations();
    currentLevelIcon = &LevelIcon(levelIndex)->gameObject();
    StartRoutine(CurrentLevelIconAnimate());
}

void PanelStones::PlayLevel() {
    if (selectedLevel < 0) return;
    Tarn::PlayerDataControl::Instance()->SelectedLevel = selectedLevel;
    if (PanelMenuHome* menu = PanelMenuHome::Instance()) menu->PlayGame();
}

void PanelStones::StopAnimations() {
    StopAllRoutines();
    // A stopped pulse may have left the icon at any scale between 1 and PULSE_SCALE.
    if (currentLevelIcon) currentLevelIcon->transform().SetLocalScale({1, 1, 1});
}

engine::Routine PanelStones::AnimateStoneIcons(int world) {
    // A copy, as the lists may change while the routine waits.
    std::vector<engine::Ref<engine::Image>> icons = WorldIcons(world);
    for (auto& icon : icons) {
        if (!icon) continue;
        if (auto* animator = icon->GetComponent<engine::Animator>()) animator->SetBool("IsShow", true);
        // At the default delay of 0.1 the twentieth icon starts about 1.9 seconds after the first;
        // empty entries are skipped without a wait.
        co_await engine::Seconds(animationDelay);
    }
}

engine::Routine PanelStones::CurrentLevelIconAnimate() {
    // The routine keeps its own reference, and the loop ends by itself once the icon is destroyed.
    engine::Ref<engine::GameObject> icon = currentLevelIcon;
    if (!icon) co_return;
    if (auto* animator = icon->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    float target = PULSE_SCALE;
    while (icon) {
        engine::Transform& t = icon->transform();
        engine::Vector3 goal(target, target, target);
        t.SetLocalScale(engine::math::MoveTowards(t.localScale(), goal,
                                                  engine::Time::deltaTime * currentLevelIconAnimateSpeed));
        // Turns round within a small tolerance, since float rounding could keep the scale from
        // ever equalling the goal exactly.
        if (glm::distance(t.localScale(), goal) <= AT_SIZE)
            target = target == PULSE_SCALE ? 1.0f : PULSE_SCALE;
        co_await engine::NextFrame();
    }
}

} // namespace UIs
