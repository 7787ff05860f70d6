// Crawling squares laid in a level lie still until the player first enters their trigger; then each sets
// off once towards him.
#include "tests/game/player/NorixFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/DeathSquareFollow.h"
#include "game/enemies/DeathSquareFollowTrigger.h"

using namespace playertest;

namespace {

struct VisitorCase {
    const char* label;
    bool isPlayer;
};
void PrintTo(const VisitorCase& c, std::ostream* os) {
    *os << c.label;
}

// A step the square can climb, the square lying before it and its trigger further on, over the step.
class DeathSquareFollowTriggerTest : public NorixFixture, public ::testing::WithParamInterface<VisitorCase> {
  protected:
    void SetUp() override {
        NorixFixture::SetUp();
        Block(-8, 5, 0);
        Block(5, 20, 2);
        square =
            Instance("enemies/DeathSquareFollow", {1.5f, 0.5f, 0})->GetComponent<Game::DeathSquareFollow>();
        trigger = Instance("enemies/DeathSquareFollowTrigger", {12, 3, 0})
                      ->GetComponent<Game::DeathSquareFollowTrigger>();
        trigger->deathSquares.emplace_back(square);
        Frames(60);
    }
    // Puts the visitor into the trigger, then out again.
    void Visit(engine::GameObject& visitor) {
        visitor.transform().SetPosition({12, 2.5f, 0});
        Frames(5);
        visitor.transform().SetPosition({16, 2.5f, 0});
        Frames(5);
    }

    engine::Ref<Game::DeathSquareFollow> square;
    Game::DeathSquareFollowTrigger* trigger = nullptr;
};

TEST_P(DeathSquareFollowTriggerTest, OnlyThePlayerWakesItsSquaresAndOnlyOnce) {
    const VisitorCase& c = GetParam();
    engine::GameObject* visitor = nullptr;
    if (c.isPlayer) {
        visitor = &SpawnNorix({16, 2.6f, 0})->gameObject();
    } else {
        visitor = rt->CreateObject("Box");
        visitor->transform().SetPosition({16, 2.5f, 0});
        visitor->AddComponent<engine::BoxCollider>();
        visitor->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    }
    Visit(*visitor);
    Frames(60);
    ASSERT_TRUE(square);
    EXPECT_EQ(trigger->isTriggered, c.isPlayer);
    if (!c.isPlayer) {
        EXPECT_TRUE(square->wayPoints.empty());
        EXPECT_NEAR(square->transform().position().x, 1.5f, 0.05f);
        return;
    }
    // Towards the player: slide to the step and climb it.
    ASSERT_EQ(square->wayPoints.size(), 2u);
    EXPECT_EQ(square->moveDirection, Constants::Directions::RIGHT);
    EXPECT_GT(square->transform().position().x, 1.5f);
    // A second visit starts no second survey.
    Visit(*visitor);
    EXPECT_EQ(square->wayPoints.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Visitors, DeathSquareFollowTriggerTest,
                         ::testing::Values(VisitorCase{"AnotherBody", false}, VisitorCase{"ThePlayer", true}),
                         [](const testing::TestParamInfo<VisitorCase>& info) { return info.param.label; });

} // namespace
