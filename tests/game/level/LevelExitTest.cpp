/*
 * Plays a small level through the game scene's control object and follows a level exit from the
 * opening of its door to the completed level. Open decides at once whether the trigger lets a
 * visitor through, while the animator flag and the door effect follow after a delay counted in
 * frames. SetUp writes the content, builds the scene and keeps pointers into it, so the tests work
 * on live objects and use Frames to let time pass.
 */
#include "game/level/LevelExit.h"
#include "engine/anim/Animator.h"
#include "game/level/LevelExitTrigger.h"
#include "tests/game/level/LevelFixture.h"

using namespace gametest;
using engine::Vector3;

namespace {

class LevelExitTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // One bool drives both directions, so setting IsOpen back to false is enough to close the
        // door again.
        Write("animators/Door", R"({"parameters": [{"name": "IsOpen", "type": "bool"}],
            "states": [{"name": "Closed"}, {"name": "Open"}],
            "transitions": [{"from": "Closed", "to": "Open", "conditions": [{"parameter": "IsOpen", "equals": true}]},
                            {"from": "Open", "to": "Closed", "conditions": [{"parameter": "IsOpen", "equals": false}]}]})");
        Write("testfx/Complete", R"({"name": "Complete Effect"})");
        Write("world/Exit", R"({"name": "Exit", "components": [
                {"type": "Animator", "controller": "animators/Door"},
                {"type": "LevelExit", "doorEffect": {"ref": "Effect"}, "prefabLevelCompleteEffect": "testfx/Complete"}],
            "children": [
                {"name": "Effect", "active": false},
                {"name": "Trigger", "components": [{"type": "BoxCollider", "isTrigger": true},
                                                   {"type": "LevelExitTrigger", "levelExit": {"ref": ""}}]}]})");
        // The level content has to be on disk before BuildScene and the frames below, because the
        // level is loaded while they run.
        WriteLevel("levels/Normal/Level 00", "Level",
                   R"({"template": "world/Exit", "position": [30, 0, 0]})");
        BuildScene();
        panels = AddPanels();
        Frames(2);
        exit = engine::FindObjectOfType<Game::LevelExit>();
        ASSERT_NE(exit, nullptr);
        trigger = exit->levelExitTrigger.get();
        ASSERT_NE(trigger, nullptr);
        animator = exit->GetComponent<engine::Animator>();
        effect = exit->doorEffect.get();
    }
    // Reads the recording panels' journal, so a repeated completion shows up as 2 rather than
    // being hidden.
    int Completions() const { return panels->Count("ShowLevelCompleteScreen"); }

    RecordingPanels* panels = nullptr;
    Game::LevelExit* exit = nullptr;
    Game::LevelExitTrigger* trigger = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* effect = nullptr;
};

TEST_F(LevelExitTest, TheDoorRegistersWithTheStonePanel) {
    EXPECT_EQ(panels->levelExit, exit);
}

TEST_F(LevelExitTest, AShutDoorCompletesNothing) {
    // The handler is called directly, so the result does not depend on the physics step finding an
    // overlap.
    trigger->OnTriggerEnter(*Visitor("Player", {30, 0, 0}));
    Frames(1);
    EXPECT_EQ(Completions(), 0);
    EXPECT_FALSE(trigger->isTriggered);
    EXPECT_NE(creator->NorixDark(), nullptr);
}

TEST_F(LevelExitTest, TheOpenDoorIsPassableAtOnceAndCompletesOnceForTwoColliders) {
    int level = Progress().SelectedLevel;
    exit->Open(true);
    EXPECT_TRUE(trigger->IsDoorOpen);
    trigger->OnTriggerEnter(*Visitor("Body", {29, 1, 0}));
    // The second collider arrives before any frame has run, so the exit cannot rely on the player
    // already being gone to ignore it.
    trigger->OnTriggerEnter(*Visitor("Foot", {29, 0, 0}));
    Frames(1);
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(Progress().SelectedLevel, level + 1);
    EXPECT_EQ(creator->NorixDark(), nullptr); // the player is removed
    EXPECT_TRUE(Settings().IsLevelFirstStart);
    engine::GameObject* burst = rt->Find("Complete Effect");
    ASSERT_NE(burst, nullptr);
    // The burst appears where the first collider stood, at (29, 1, 0), not at the exit's (30, 0,
    // 0) or the second collider's (29, 0, 0).
    EXPECT_EQ(burst->transform().position(), Vector3(29, 1, 0));
}

TEST_F(LevelExitTest, TheOpeningPlaysPointSevenSecondsAfterTheDoorOpens) {
    exit->Open(true);
    Frames(41); // 0.683 s
    EXPECT_FALSE(animator->GetBool("IsOpen"));
    EXPECT_FALSE(effect->activeSelf());
    // 43 frames at 60 per second are about 0.717 s, just past the 0.7 s delay that 41 frames had
    // not reached.
    Frames(2);
    EXPECT_TRUE(animator->GetBool("IsOpen"));
    EXPECT_TRUE(effect->activeSelf());
}

TEST_F(LevelExitTest, AStoneGivenBackBeforeTheOpeningKeepsTheDoorShut) {
    exit->Open(true);
    Frames(20);
    exit->Open(false);
    EXPECT_FALSE(trigger->IsDoorOpen);
    // Together with the 20 frames before, this makes a full second, well past the moment at which
    // the cancelled opening would have played.
    Frames(40);
    EXPECT_FALSE(animator->GetBool("IsOpen"));
    EXPECT_FALSE(effect->activeSelf());
}

} // namespace
