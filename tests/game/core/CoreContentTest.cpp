#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "game/camera/CameraTracker.h"
#include "game/core/LevelCreator.h"
#include "game/core/LevelExit.h"
#include "game/core/LevelExitTrigger.h"
#include "game/core/SavePoint.h"
#include "tests/game/core/GameFixture.h"

using namespace gametest;

namespace {

// The shipped templates of the level flow, loaded from the game's own content folder.
class CoreContentTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::ContentPaths::SetContentDir(std::string(NORIX_TEST_DATA) + "/../../content");
        Start();
    }
    engine::GameObject* Make(const std::string& path) {
        const engine::Template& t = engine::Resources::Load(path);
        EXPECT_TRUE(t) << path;
        return t ? engine::Instantiate(t, {0, 0, 0}, engine::math::kIdentity) : nullptr;
    }
};

TEST_F(CoreContentTest, EveryTemplateLoadsAndInstantiatesCleanly) {
    for (const char* path :
         {"game/CameraRig", "world/SavePoint", "world/LevelExit", "effects/LevelCompleteEffect"})
        EXPECT_NE(Make(path), nullptr) << path;
    Frames(2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CoreContentTest, TheRigCarriesTheMainCameraAndAHiddenDarkArea) {
    engine::GameObject* rig = Make("game/CameraRig");
    ASSERT_NE(rig, nullptr);
    auto* tracker = rig->GetComponent<CameraControl::CameraTracker>();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(engine::Camera::main(), tracker->cam.get());
    ASSERT_TRUE(tracker->darkArea);
    EXPECT_FALSE(tracker->darkArea->activeSelf());
}

TEST_F(CoreContentTest, TheDoorFindsItsTriggerAndAnimatorAndTheSavePointIsATrigger) {
    engine::GameObject* door = Make("world/LevelExit");
    ASSERT_NE(door, nullptr);
    auto* exit = door->GetComponent<Game::LevelExit>();
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(exit->levelExitTrigger);
    EXPECT_EQ(exit->levelExitTrigger->levelExit.get(), exit);
    EXPECT_TRUE(exit->levelExitTrigger->GetComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_TRUE(exit->animator);
    ASSERT_TRUE(exit->doorEffect);
    EXPECT_FALSE(exit->doorEffect->activeSelf());
    engine::GameObject* save = Make("world/SavePoint");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->GetComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_NE(save->GetComponent<Game::SavePoint>(), nullptr);
}

// Not stepped: the control object would play the selected level at once.
TEST_F(CoreContentTest, TheControlObjectNamesTheShippedPlayerTemplate) {
    engine::GameObject* control = Make("game/GameControl");
    ASSERT_NE(control, nullptr);
    auto* creator = control->GetComponent<Game::LevelCreator>();
    ASSERT_NE(creator, nullptr);
    EXPECT_TRUE(engine::Resources::Load(creator->prefabNorixDark.path)) << creator->prefabNorixDark.path;
}

} // namespace
