#include "tests/game/player/NorixFixture.h"

#include "game/traps/StakeGenerator.h"

#include <algorithm>

using namespace playertest;

namespace {

struct RowCase {
    float lenght;
    std::vector<float> partOffsets; // along the generator's right axis, sorted
    float groundWidth;
};

class StakeGeneratorTest : public NorixFixture {
  protected:
    // A generator with an empty strip of ground, turned so that its right axis points up.
    Game::StakeGenerator* Generator(const engine::Vector3& at, float degrees = 0) {
        engine::GameObject* go = rt->CreateObject("Stake Row");
        go->transform().SetPosition(at);
        go->transform().SetEulerAngles({0, 0, degrees});
        auto* generator = go->AddComponent<Game::StakeGenerator>();
        generator->prefabSteakPart.path = "traps/StakePart";
        generator->gorundBody = rt->CreateObject("Strip", &go->transform());
        return generator;
    }
};

} // namespace

TEST_F(StakeGeneratorTest, RowsAreOddCountsOfPartsHalfAUnitApart) {
    const RowCase cases[] = {
        {1, {0}, 0.5f},
        {2, {-0.5f, 0, 0.5f}, 1.5f},
        {2.5f, {-1, -0.5f, 0, 0.5f, 1}, 2.5f},
        {3, {-1, -0.5f, 0, 0.5f, 1}, 2.5f},
        // Shorter than half a unit: the middle part alone, on a strip that does not turn inside out.
        {0.2f, {0}, 0.5f},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.lenght);
        const engine::Vector3 at{10, 2, 0};
        Game::StakeGenerator* generator = Generator(at, 90);
        generator->SetStake(Game::StakeType::STATIC, c.lenght, 1, 1);
        ASSERT_TRUE(generator->stakesParent);
        engine::Transform& row = generator->stakesParent->transform();
        EXPECT_EQ(row.parent(), &generator->transform());
        EXPECT_EQ(row.gameObject().name, "Stakes Parent");
        std::vector<float> offsets;
        for (engine::Transform* part : row.children()) {
            engine::Vector3 p = part->position();
            // Turned by 90 degrees, the generator's right is world up.
            EXPECT_NEAR(p.x, at.x, 1e-5f);
            EXPECT_TRUE(engine::math::SameRotation(part->rotation(), generator->transform().rotation()));
            offsets.push_back(p.y - at.y);
        }
        std::sort(offsets.begin(), offsets.end());
        ASSERT_EQ(offsets.size(), c.partOffsets.size());
        for (size_t i = 0; i < offsets.size(); ++i)
            EXPECT_NEAR(offsets[i], c.partOffsets[i], 1e-5f);
        EXPECT_FLOAT_EQ(generator->gorundBody->transform().localScale().x, c.groundWidth);
        engine::Destroy(&generator->gameObject());
        Frames(1);
    }
}

TEST_F(StakeGeneratorTest, AHidingRowIsHarmlessFromItsFirstFrameInUntilItComesOut) {
    // The stored row of the content, pulling in after 1 s out and staying in for 1 s.
    engine::GameObject* row = Instance("traps/Stakes", {0, 0, 0});
    auto* generator = row->GetComponent<Game::StakeGenerator>();
    generator->stakeType = Game::StakeType::AUTO_HIDE;
    engine::GameObject* victimObject = rt->CreateObject("Victim");
    victimObject->transform().SetPosition({0, 5, 0});
    victimObject->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    victimObject->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    auto* victim = victimObject->AddComponent<DeathCounter>();
    auto scaleY = [&] { return generator->stakesParent->transform().localScale().y; };

    // Out for its first second.
    FramesUntil([&] { return scaleY() < 1; }, 120);
    double goingIn = engine::Time::time;
    EXPECT_NEAR(goingIn, 1, 0.05);
    // Dropped onto the row in the very frame it starts going in: nothing happens, nor while it is in.
    victimObject->transform().SetPosition({0, 0.2f, 0});
    FramesUntil([&] { return scaleY() == 0; });
    EXPECT_EQ(victim->deaths, 0);
    FramesUntil([&] { return engine::Time::time >= goingIn + 0.95; });
    EXPECT_EQ(victim->deaths, 0);
    EXPECT_EQ(scaleY(), 0);
    // Coming out again, the stakes are dangerous from the start.
    FramesUntil([&] { return victim->deaths > 0; }, 6);
    EXPECT_EQ(victim->deaths, 1);
    EXPECT_LT(scaleY(), 1);
}

TEST_F(StakeGeneratorTest, AStaticRowStands) {
    engine::GameObject* row = Instance("traps/Stakes", {0, 0, 0});
    auto* generator = row->GetComponent<Game::StakeGenerator>();
    Frames(240);
    EXPECT_EQ(generator->stakesParent->transform().localScale(), engine::Vector3(1, 1, 1));
}
