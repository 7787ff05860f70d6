#include "game/ui/PanelUp.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/level/LevelExit.h"
#include "game/level/LevelExitTrigger.h"
#include "game/ui/CollectStoneEffect.h"
#include "game/ui/PanelPause.h"
#include "game/world/Stone.h"
#include "tests/game/ui/HudFixture.h"

#include <glm/gtx/norm.hpp>

namespace uitest {
namespace {

using Constants::StoneType;

class PanelUpTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        engine::GameObject* camera = rt->CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->orthographicSize = 7;
        ShowHUD();
        bar = UIs::PanelUp::Instance();
    }
    // A level with these stones (children of a level root) and an exit door.
    std::vector<Game::Stone*> BuildLevel(int stoneCount) {
        engine::GameObject* door = rt->CreateObject("Level Exit");
        exit = door->AddComponent<Game::LevelExit>();
        trigger = rt->CreateObject("Trigger", &door->transform())->AddComponent<Game::LevelExitTrigger>();
        exit->levelExitTrigger = trigger;
        std::vector<Game::Stone*> stones;
        std::vector<engine::Component*> given;
        for (int i = 0; i < stoneCount; ++i) {
            engine::GameObject* go = rt->CreateObject("Stone " + std::to_string(i));
            go->transform().SetPosition({3.0f * i, 1, 0});
            auto* stone = go->AddComponent<Game::Stone>();
            stone->SetRemoveDepth(-100.0f - 10 * i);
            stones.push_back(stone);
            given.push_back(stone);
        }
        hud->GetComponent<UIs::PanelHUD>()->SetStones(given);
        Frames(1); // the door registers itself before its first frame
        return stones;
    }
    // Something entering the stone's volume.
    void Pick(Game::Stone& stone) {
        if (!visitor) visitor = rt->CreateObject("Visitor")->AddComponent<engine::BoxCollider>();
        stone.OnTriggerEnter(*visitor);
    }
    bool DoorOpen() const { return trigger->IsDoorOpen; }
    bool HudShown() const {
        return Get<engine::Animator>("Top Bar")->GetBool("IsShow") &&
               Get<engine::Animator>("Buttons")->GetBool("IsShow");
    }

    UIs::PanelUp* bar = nullptr;
    Game::LevelExit* exit = nullptr;
    Game::LevelExitTrigger* trigger = nullptr;
    engine::BoxCollider* visitor = nullptr;
};

TEST_F(PanelUpTest, TheLastOfThreeStonesOpensTheDoorAndARestoredStoneClosesIt) {
    auto stones = BuildLevel(3);
    EXPECT_EQ(bar->imageStoneIcons.size(), 3u);
    Pick(*stones[0]);
    Pick(*stones[1]);
    EXPECT_FALSE(DoorOpen());
    Pick(*stones[2]);
    EXPECT_TRUE(DoorOpen());
    EXPECT_EQ(stones[2]->PanelUpCollectIndex(), 2);
    // A continue gives the third stone back: its slot empties and the door shuts.
    engine::Ref<UIs::CollectStoneEffect> third = bar->collectedStones[2];
    stones[2]->LoadObject();
    Frames(1);
    EXPECT_FALSE(third);
    EXPECT_EQ(bar->collectedStoneCount, 2);
    EXPECT_FALSE(DoorOpen());
    EXPECT_EQ(stones[2]->PanelUpCollectIndex(), -1);
    Pick(*stones[2]);
    EXPECT_TRUE(DoorOpen());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PanelUpTest, AStoneIsCollectedOnceBetweenRestores) {
    auto stones = BuildLevel(2);
    Pick(*stones[0]);
    Pick(*stones[0]);
    EXPECT_EQ(bar->collectedStoneCount, 1);
    EXPECT_FALSE(DoorOpen());
}

TEST_F(PanelUpTest, ALevelWithOneStoneHasOneSlotAndOneWithNoneNeverOpens) {
    auto stones = BuildLevel(1);
    EXPECT_EQ(bar->imageStoneIcons.size(), 1u);
    EXPECT_EQ(Find("Top Bar/Stones")->transform().childCount(), 1);
    Pick(*stones[0]);
    EXPECT_TRUE(DoorOpen());

    bar->SetStoneIcons(0);
    bar->LevelExit->Open(false);
    EXPECT_EQ(Find("Top Bar/Stones")->transform().childCount(), 1); // the designer's slot stays
    EXPECT_EQ(bar->CollectStone({0, 0, 0}, StoneType::BLUE), -1);
    EXPECT_FALSE(DoorOpen());
}

TEST_F(PanelUpTest, AFlyingStoneStartsAtTenUnitsPerSecondAndSpeedsUpByTwentyUntilItSitsInItsSlot) {
    auto stones = BuildLevel(1);
    stones[0]->transform().SetPosition({-30, -20, 0}); // far from the slot
    Pick(*stones[0]);
    UIs::CollectStoneEffect* stone = bar->collectedStones[0].get();
    ASSERT_NE(stone, nullptr);
    engine::Vector3 start(-30, -20, -1);
    // The first step runs at the pick-up with the frame time of that moment; follow it per frame.
    engine::Vector3 last = stone->transform().position();
    float expectedSpeed = 10 + 20 * kFrame;
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        engine::Vector3 now = stone->transform().position();
        EXPECT_NEAR(glm::distance(now, last), expectedSpeed * kFrame, 1e-3f) << "frame " << frame;
        expectedSpeed += 20 * kFrame;
        last = now;
    }
    EXPECT_GT(glm::distance(last, start), 0);
    Frames(240);
    EXPECT_TRUE(stone->IsArrived());
    EXPECT_LT(glm::distance(stone->transform().position(), stone->TargetPosition()), 1e-4f);
    // In front of the slot, where the camera shows it.
    engine::Vector3 onScreen = engine::Camera::main()->WorldToScreenPoint(stone->transform().position());
    engine::Vector2 slot = Centre(bar->imageStoneIcons[0]->gameObject());
    EXPECT_NEAR(onScreen.x, slot.x, 0.5f);
    EXPECT_NEAR(onScreen.y, slot.y, 0.5f);
    EXPECT_FLOAT_EQ(stone->transform().position().z, -1);
}

TEST_F(PanelUpTest, PausingHidesTheHudAtOnceAndFreezesHalfASecondLater) {
    BuildLevel(1);
    bar->PauseGame();
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(Get<engine::Animator>("Pause")->GetBool("IsShow"));
    Frames(28);
    EXPECT_EQ(engine::Time::timeScale, 1);
    Frames(4);
    EXPECT_EQ(engine::Time::timeScale, 0);
    // The pause menu still comes in while the game stands still.
    Frames(20);
    EXPECT_TRUE(Find("Pause/Content")->activeSelf());
    EXPECT_FLOAT_EQ(Find("Pause/Content/Card")->transform().localScale().x, 1);
    // Resume: at once.
    Tap(*Find("Pause/Content/Card/Resume"));
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(Get<engine::Animator>("Pause")->GetBool("IsShow"));
}

TEST_F(PanelUpTest, AResumeWithinTheHalfSecondCancelsThePendingFreeze) {
    BuildLevel(1);
    bar->PauseGame();
    Frames(10);
    bar->PauseGame();
    Frames(60);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(HudShown());
    // Pause, resume and pause again quickly: one freeze, half a second after the last pause.
    bar->PauseGame();
    Frames(5);
    bar->PauseGame();
    bar->PauseGame();
    Frames(28);
    EXPECT_EQ(engine::Time::timeScale, 1);
    Frames(4);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(bar->isGamePaused);
}

TEST_F(PanelUpTest, LosingTheWindowFocusPausesARunningLevelOnlyOnce) {
    BuildLevel(1);
    bar->PauseIfPlaying();
    bar->PauseIfPlaying(); // a second focus loss keeps the pause, it does not resume
    Frames(40);
    EXPECT_TRUE(bar->isGamePaused);
    EXPECT_EQ(engine::Time::timeScale, 0);
    bar->PauseGame();
    EXPECT_EQ(engine::Time::timeScale, 1);
    // With the bar away (death, completion) nothing pauses.
    hud->GetComponent<UIs::PanelHUD>()->ShowPanelButtons(false);
    Frames(40);
    bar->PauseIfPlaying();
    EXPECT_FALSE(bar->isGamePaused);
}

TEST_F(PanelUpTest, EscapePressesThePauseButtonWhileItIsOnScreen) {
    BuildLevel(1);
    auto key = [&] {
        Frame({engine::InputEvent::KeyDown(engine::Key::Escape)});
        Frame({engine::InputEvent::KeyUp(engine::Key::Escape)});
    };
    key();
    Frames(40);
    EXPECT_EQ(engine::Time::timeScale, 0);
    key(); // the game stands still, the key still resumes
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(bar->isGamePaused);
    // With the bar away (death, completion) the key does nothing.
    hud->GetComponent<UIs::PanelHUD>()->ShowPanelButtons(false);
    key();
    Frames(40);
    EXPECT_FALSE(bar->isGamePaused);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

} // namespace
} // namespace uitest
