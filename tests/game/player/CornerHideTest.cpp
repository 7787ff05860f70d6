#include "tests/game/player/NorixFixture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelCreator.h"
#include "game/player/NorixGrassEnableSwitcher.h"

using namespace playertest;

namespace {

class CornerHideTest : public NorixFixture {
  protected:
    // A floor, and a wall whose face stands at x = 1.
    void SetUp() override {
        NorixFixture::SetUp();
        Block(-10, 10, 0);
        wall = Block(1, 3, 4, 4);
    }
    Game::CornerHideControl& Corner() const { return *norix->cornerHideControl; }
    float BoxAlpha() const { return Corner().hideBox->material.color.a; }

    engine::GameObject* wall = nullptr;
    Game::Norix* norix = nullptr;
};

} // namespace

TEST_F(CornerHideTest, HiddenAfterAQuarterSecondOfRealTimeAndSeenAgainAtOnce) {
    norix = SpawnNorix({-3, 0.5f, 0});
    Frames(30);
    // The floor alone is one contact: no hiding.
    EXPECT_EQ(Corner().contactCount, 1);
    EXPECT_FALSE(Corner().IsHiding);

    // Wedged against the wall: the fade runs in real time, even with the game slowed to a quarter.
    norix->transform().SetPosition({0.48f, 0.5f, 0});
    FramesUntil([&] { return Corner().contactCount == 2; }, 10);
    ASSERT_EQ(Corner().contactCount, 2);
    engine::Time::timeScale = 0.25f;
    int frames = FramesUntil([&] { return Corner().IsHiding; }, 60);
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 16);
    EXPECT_FLOAT_EQ(BoxAlpha(), 1);
    // Without grass the tuft stays transparent.
    EXPECT_FLOAT_EQ(Corner().spGrass->color.a, 0);

    // Stepping away from the wall ends hiding in the physics step that notices it.
    engine::Time::timeScale = 1;
    norix->transform().SetPosition({-3, 0.5f, 0});
    FramesUntil([&] { return Corner().contactCount == 1; }, 10);
    EXPECT_FALSE(Corner().IsHiding);
    EXPECT_FLOAT_EQ(BoxAlpha(), 0);
}

TEST_F(CornerHideTest, GrassLevelsShowTheTuftAndSafeAreasNeverCount) {
    norix = SpawnNorix({0.48f, 0.5f, 0}, false);
    norix->SetGrassEnable(true);
    FramesUntil([&] { return Corner().IsHiding; }, 60);
    EXPECT_TRUE(Corner().IsHiding);
    EXPECT_FLOAT_EQ(Corner().spGrass->color.a, 1);

    // The same corner made of a safe area hides nothing.
    norix->transform().SetPosition({-3, 0.5f, 0});
    Frames(3);
    wall->tag = "Ground Safe Area";
    norix->transform().SetPosition({0.48f, 0.5f, 0});
    Frames(30);
    EXPECT_EQ(Corner().contactCount, 1);
    EXPECT_FALSE(Corner().IsHiding);
}

TEST_F(CornerHideTest, AGrassSwitcherSetsHidingInGrassForThisPlayerAndLaterOnes) {
    auto* creator = rt->CreateObject("Level Creator")->AddComponent<Game::LevelCreator>();
    auto* switcher = Volume<Game::NorixGrassEnableSwitcher>("Grass On", {-6, 1, 0}, {1, 2, 2});
    switcher->isGrassEnable = true;
    norix = SpawnNorix({-3, 0.5f, 0});
    EXPECT_FALSE(Corner().IsGrassEnable);
    norix->inputControl->MoveLeft();
    FramesUntil([&] { return Corner().IsGrassEnable; }, 60);
    EXPECT_TRUE(Corner().IsGrassEnable);
    EXPECT_TRUE(creator->IsGrassEnable);
}
