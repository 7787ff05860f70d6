/*
 * Builds a level and puts a player into it. CreateLevel has to come first: it finds or
 * instantiates the level, keeps its LevelInfo and LevelSaveControl, collects the chasers and
 * bosses, and passes the stones, continue switch and boss text to the panels. CreateNorix then
 * places a player, hands it what was collected and points the camera at it. On a continue this
 * waits until LevelSaveControl has put the objects back, which is spread over frames. A template
 * that cannot be used ends in LevelFailed, which calls the hook or loads the menu.
 */
#include "game/level/LevelCreator.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "game/camera/CameraTracker.h"
#include "game/camera/CameraZoom.h"
#include "game/core/ILevelPanels.h"
#include "game/core/LevelConstants.h"
#include "game/core/Scenes.h"
#include "game/enemies/Boss.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/Enemy.h"
#include "game/level/LevelInfo.h"
#include "game/level/LevelSaveControl.h"
#include "game/persistence/DefaultDataControl.h"

#include <fmt/format.h>
#include <utility>

namespace Game {

namespace {
constexpr float CAMERA_START_DELAY = 0.2f; // seconds after the player appears
constexpr float CAMERA_ZOOM_SPEED = 2.5f;  // size units per second
} // namespace

void LevelCreator::Describe(engine::TypeBuilder<LevelCreator>& b) {
    b.Field("prefabNorixDark", &LevelCreator::prefabNorixDark)
        .Field("startPoint", &LevelCreator::startPoint)
        .Field("isCreateAtStartPoint", &LevelCreator::isCreateAtStartPoint)
        .Field("isDisableCreateGround", &LevelCreator::isDisableCreateGround)
        .Field("isDisableEnemies", &LevelCreator::isDisableEnemies)
        .Op("DestroyCurrentLevel", &LevelCreator::DestroyCurrentLevel);
}

std::string LevelCreator::DifficultyFolder(Constants::DifficultyLevel difficulty) {
    switch (difficulty) {
    case Constants::DifficultyLevel::VERY_EASY:
        return "Very Easy";
    case Constants::DifficultyLevel::EASY:
        return "Easy";
    case Constants::DifficultyLevel::HARD:
        return "Hard";
    default:
        // NORMAL lands here, as does any value without a case of its own.
        return "Normal";
    }
}

std::string LevelCreator::TemplatePath(Constants::DifficultyLevel difficulty, int levelIndex) {
    // The index is padded to two digits: HARD with index 3 gives "levels/Hard/Level 03". The
    // number is the index itself, while the menu's failure text counts from one.
    return fmt::format("levels/{}/Level {:02d}", DifficultyFolder(difficulty), levelIndex);
}

void LevelCreator::Awake() {
    RegisterInstance(*this);
}

bool LevelCreator::CreateLevel(int levelIndex) {
    // With the test switch on, a scene without a LevelInfo makes this return false without going
    // through LevelFailed, so neither the hook nor the menu is involved.
    LevelInfo* level =
        isDisableCreateGround ? engine::FindObjectOfType<LevelInfo>() : InstantiateLevel(levelIndex);
    if (!level) return false;
    // Both references must be set before the steps below: FindSpecialObjects reads them, and
    // SetBossText depends on the boss list it fills.
    levelInfo = level;
    levelSaveControl = level->GetComponent<LevelSaveControl>();
    IsGrassEnable = level->isGrassOn;
    FindSpecialObjects();
    SetStones();
    SetGameContinue();
    SetDarkArea();
    SetBossText();
    if (isDisableEnemies) DisableEnemies();
    return true;
}

// A difficulty without its own version of the level plays the normal one; a version that is there but
// broken is an error, not a reason to play another.
std::string LevelCreator::LevelPath(int levelIndex) {
    // On HARD with index 7 this tries "levels/Hard/Level 07", then "levels/Normal/Level 07". On
    // NORMAL both tries give the same path.
    std::string path = TemplatePath(Tarn::DefaultDataControl::Instance()->Difficulty(), levelIndex);
    if (!engine::Resources::Exists(path)) path = TemplatePath(Constants::DifficultyLevel::NORMAL, levelIndex);
    return engine::Resources::Exists(path) ? path : std::string();
}

LevelInfo* LevelCreator::InstantiateLevel(int levelIndex) {
    const std::string path = LevelPath(levelIndex);
    // LevelPath returned nothing, so the error names the normal version, the last path tried.
    if (path.empty())
        return LevelFailed(TemplatePath(Constants::DifficultyLevel::NORMAL, levelIndex), levelIndex,
                           "is missing");
    const engine::Template& level = engine::Resources::Load(path);
    if (!level) return LevelFailed(path, levelIndex, "could not be loaded");
    if (level.isScene()) return LevelFailed(path, levelIndex, "is a scene, not a level");
    // A level has about 300 objects; thousands more would stall every frame.
    if (level.objectCount() > MAX_LEVEL_OBJECTS)
        return LevelFailed(path, levelIndex,
                           fmt::format("holds more than {} objects", MAX_LEVEL_OBJECTS).c_str());
    engine::GameObject* root = engine::Instantiate(level, {0, 0, 0}, engine::math::kIdentity);
    if (!root) return LevelFailed(path, levelIndex, "could not be built");
    LevelInfo* info = root->GetComponent<LevelInfo>();
    if (!info) return LevelFailed(path, levelIndex, "has no LevelInfo on its root");
    return info;
}

// Always returns null, so InstantiateLevel can report and leave in one statement. When the hook is
// set, the menu is not loaded and no failure text is stored.
LevelInfo* LevelCreator::LevelFailed(const std::string& path, int levelIndex, const char* what) {
    engine::Log::Error("Level template \"{}\" {}", path, what);
    if (onLevelFailed) {
        onLevelFailed(path);
    } else {
        // The text is static, so it outlives this scene and can be read from the menu. Index 0
        // reads "Level 01".
        failureMessage_ = fmt::format("Level {:02d} could not be loaded", levelIndex + 1);
        engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::MENU));
    }
    return nullptr;
}

std::string LevelCreator::TakeFailureMessage() {
    // Reading also empties the text, so one failure is reported once.
    return std::exchange(failureMessage_, {});
}

void LevelCreator::FindSpecialObjects() {
    // Takes the first component registered under the name. A level without one gives null
    // silently; one that does not implement IChaser is logged and also gives null. Either way the
    // assignment below replaces whatever an earlier level left there.
    auto first = [this](const char* typeName) -> IChaser* {
        std::vector<engine::Component*> found = levelInfo->ComponentsOfType(typeName);
        if (found.empty()) return nullptr;
        auto* chaser = dynamic_cast<IChaser*>(found.front());
        if (!chaser) engine::Log::Error("{} is no IChaser: the player cannot stop it", typeName);
        return chaser;
    };
    followDeath = first("FollowDeath");
    followDarkMud = first("FollowDarkMud");
    waterBig = first("WaterBig");
    // Cleared first so that bosses of a previously created level do not stay in the list.
    bosses.clear();
    if (levelSaveControl)
        for (Boss* boss : levelSaveControl->FindComponents<Boss>())
            bosses.emplace_back(boss);
}

void LevelCreator::SetBossText() {
    if (bosses.empty()) return;
    ILevelPanels::With("ShowBossTextAnimation", [](ILevelPanels& p) { p.ShowBossTextAnimation(); });
}

void LevelCreator::SetStones() {
    std::vector<engine::Component*> stones = levelInfo->GetStones();
    ILevelPanels::With("SetStones", [&stones](ILevelPanels& p) { p.SetStones(stones); });
}

void LevelCreator::SetGameContinue() {
    bool isContinueOn = levelInfo->isContinueOn;
    ILevelPanels::With("SetContinueOn", [isContinueOn](ILevelPanels& p) { p.SetContinueOn(isContinueOn); });
}

void LevelCreator::SetDarkArea() {
    if (levelInfo->isDarkAreaEnable) CameraControl::CameraTracker::Instance()->SetDarkArea();
}

void LevelCreator::DisableEnemies() {
    if (!levelSaveControl) return;
    for (Enemy* enemy : levelSaveControl->FindComponents<Enemy>())
        engine::Destroy(&enemy->gameObject());
}

// A fresh player exists when this returns. A recreated one does not: LoadObjects spends one frame
// per saveable entry, so with 40 entries the player appears about 40 frames later.
void LevelCreator::CreateNorix(bool isRecreate) {
    if (isRecreate) {
        if (!levelSaveControl) return;
        // The callback runs frames later, when this component or the level may be gone. A Ref
        // reads empty then, where a captured raw pointer would dangle.
        engine::Ref<LevelCreator> self = this;
        levelSaveControl->LoadObjects([self](bool isDone) {
            if (!isDone || !self || !self->levelSaveControl) return;
            // Shots fired at the old Norix would greet the new one at the checkpoint.
            Bullet::ClearAll();
            self->SetNorixDark(self->levelSaveControl->savedPosition);
        });
    } else if (isCreateAtStartPoint && startPoint) {
        SetNorixDark(startPoint->transform().position());
    } else {
        SetNorixDark(Constants::LevelConstants::NORIX_CREATE_POSITION);
    }
}

void LevelCreator::SetNorixDark(const engine::Vector3& createPos) {
    engine::GameObject* object =
        engine::Instantiate(prefabNorixDark.Get(), createPos, engine::math::kIdentity);
    INorix* norix = object ? object->GetComponent<INorix>() : nullptr;
    if (!norix) {
        engine::Log::Error("Player template \"{}\" has no Norix on its root", prefabNorixDark.path);
        return;
    }
    // Stored before SetCamera, which dereferences it to find the object to follow.
    norixDark_ = norix;
    norix->SetSwipeControl();
    // A continue before any save point returns the player to where it was created.
    if (levelSaveControl) levelSaveControl->savedPosition = object->transform().position();
    norix->SetGrassEnable(IsGrassEnable);
    norix->SetFollowDeath(followDeath.get());
    norix->SetFollowDarkMud(followDarkMud.get());
    norix->SetWaterBig(waterBig.get());
    std::vector<IChaser*> chasers;
    // Bosses destroyed since the level was created are left out, so a player recreated after a
    // continue receives just those that remain.
    for (auto& boss : bosses)
        if (boss) chasers.push_back(boss.get());
    norix->SetBosses(chasers);
    SetCamera();
}

void LevelCreator::SetCamera() {
    auto* tracker = CameraControl::CameraTracker::Instance();
    // INorix is a plain interface here, so the cast goes across to the component that implements
    // it to reach its game object. Tracking and zoom share the same delay and therefore start
    // together.
    tracker->SetTarget(dynamic_cast<engine::Component&>(*norixDark_).gameObject());
    tracker->StartTracking(CAMERA_START_DELAY);
    CameraControl::CameraZoom::Instance()->SetCameraSize(Tarn::DefaultDataControl::Instance()->CameraZoom(),
                                                         CAMERA_ZOOM_SPEED, CAMERA_START_DELAY, true);
}

void LevelCreator::DestroyCurrentLevel() {
    // LevelInfo sits on the level's root, so destroying its object takes the whole level with it.
    if (levelInfo) engine::Destroy(&levelInfo->gameObject());
}

} // namespace Game
