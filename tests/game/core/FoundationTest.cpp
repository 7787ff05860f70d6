/*
 * Checks the helpers other game code builds on: random draws, delayed destruction and the
 * single-instance base class. The random tests seed the generator first and need no runtime, so
 * they use plain TEST. The rest run on GameFixture, where content is written before Start() and
 * frames are then stepped to let destruction and scene loads happen. The two singleton types at
 * the end cover an instance placed in a scene and one created on first request.
 */
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/core/Directions.h"
#include "game/core/ExtMethods.h"
#include "game/core/RND.h"
#include "game/core/Singleton.h"
#include "game/level/LevelCreator.h"
#include "tests/game/core/GameFixture.h"

#include <set>

using namespace gametest;
using Game::RND;

namespace {

// The upper end is included by default: (3, 5) gives 3, 4 and 5, while a third argument of false
// leaves 3 and 4. With 300 draws, missing one of three equally likely values is practically
// impossible, and the fixed seed keeps the run repeatable.
TEST(RND, IntegersIncludeTheUpperEndOnlyWhenAsked) {
    engine::Random::Seed(7);
    std::set<int> inclusive, exclusive;
    for (int i = 0; i < 300; ++i) {
        inclusive.insert(RND::GetInt(3, 5));
        exclusive.insert(RND::GetInt(3, 5, false));
    }
    EXPECT_EQ(inclusive, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(exclusive, (std::set<int>{3, 4}));
}

TEST(RND, PointsLieInsideTheUnitCircleAndSphere) {
    engine::Random::Seed(11);
    for (int i = 0; i < 200; ++i) {
        EXPECT_LE(glm::length(RND::Vector2()), 1.0f);
        EXPECT_LE(glm::length(RND::V3()), 1.0f);
        engine::Vector3 flat = RND::V3(false);
        EXPECT_EQ(flat.z, 0);
        EXPECT_LE(glm::length(flat), 1.0f);
        float f = RND::GetFloat(-2, 3);
        EXPECT_TRUE(f >= -2 && f <= 3);
    }
}

// GetListIndex returns an element, not its position: the set collects 10, 20 and 30 rather than 0,
// 1 and 2.
TEST(RND, EnumsAndListElementsAreDrawnFromAllValues) {
    engine::Random::Seed(3);
    std::set<Constants::Directions> directions;
    std::set<int> picked;
    const std::vector<int> list{10, 20, 30};
    for (int i = 0; i < 200; ++i) {
        directions.insert(RND::GetEnum<Constants::Directions>());
        picked.insert(RND::GetListIndex(list));
    }
    EXPECT_EQ(directions.size(), 3u);
    EXPECT_EQ(picked, (std::set<int>{10, 20, 30}));
}

// The caller's own vector is cut down and returned by reference, so a list that must stay whole
// has to be copied first. Asking for more than there is, 5 out of 2, leaves it unchanged.
TEST(RND, GetListShrinksInPlaceKeepingTheOrder) {
    engine::Random::Seed(5);
    for (int i = 0; i < 20; ++i) {
        std::vector<int> five{1, 2, 3, 4, 5};
        std::vector<int>& same = RND::GetList(five, 2);
        EXPECT_EQ(&same, &five);
        ASSERT_EQ(five.size(), 2u);
        EXPECT_LT(five[0], five[1]);
    }
    std::vector<int> two{8, 9};
    EXPECT_EQ(RND::GetList(two, 5), (std::vector<int>{8, 9}));
}

class FoundationTest : public GameFixture {};

TEST_F(FoundationTest, ObjectsParkedInARowStepDownTenUnitsFarOutAlongDepth) {
    Start();
    // Read before anything is parked, because the expected places are relative to it: the three
    // objects land 0, 10 and 20 units below.
    engine::Vector3 first = Game::ExtMethods::LastDestroyPosition;
    EXPECT_EQ(first.z, -1000);
    std::vector<engine::GameObject*> parked;
    for (int i = 0; i < 3; ++i) {
        parked.push_back(rt->CreateObject("Parked"));
        Game::ExtMethods::TriggerSafeDestroy(*parked.back());
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(parked[i]->transform().position(), first + engine::Vector3(0, -10.0f * i, 0));
    // At 1/60 s a frame, the objects are still there after 20 frames (0.33 s) and gone after 35
    // (0.58 s). Find goes by their shared name, so null means all three are gone.
    Frames(20);
    EXPECT_NE(rt->Find("Parked"), nullptr);
    Frames(15);
    EXPECT_EQ(rt->Find("Parked"), nullptr);
}

TEST_F(FoundationTest, ASecondSceneInstanceDestroysItsOwnObject) {
    Start();
    auto* first = rt->CreateObject("First")->AddComponent<Game::LevelCreator>();
    rt->CreateObject("Second")->AddComponent<Game::LevelCreator>();
    Frames(1);
    EXPECT_EQ(Game::LevelCreator::Instance(), first);
    EXPECT_EQ(rt->Find("Second"), nullptr);
    EXPECT_NE(rt->Find("First"), nullptr);
}

} // namespace

// Outside the anonymous namespace: the object is named after the qualified type.
namespace foundationtest {

// A whole-run service nobody places: created on first use.
class FixtureCreated : public Game::Singleton<FixtureCreated> {
  public:
    // Points at an int owned by the test, which must outlive this object. While null, OnDestroy
    // records nothing.
    int* destroyedWithInstance = nullptr;
    void OnDestroy() override {
        // Asked for during the runtime's tear-down: refused, never created anew.
        if (destroyedWithInstance) *destroyedWithInstance = Instance() ? 1 : 0;
    }
};

} // namespace foundationtest

namespace {

using foundationtest::FixtureCreated;

// A whole-run service the designer places in a scene (as ads and music are).
class FixturePersistent : public Game::Singleton<FixturePersistent> {
  public:
    int setUps = 0;
    void Awake() override {
        // A later copy is refused here and leaves before any set-up, so its counter stays at 0.
        if (!RegisterInstance(*this)) return;
        ++setUps;
    }
};

TEST_F(FoundationTest, APlacedSingletonRegistersSurvivesSceneLoadsAndLaterCopiesGo) {
    auto& registry = engine::ComponentRegistry::Global();
    // The registry is global to the process, so a repeated run would find the type already
    // registered.
    if (!registry.Has("FixturePersistent")) registry.Register<FixturePersistent>("FixturePersistent");
    // Both scene entries name the same file, so loading the second brings in another "Ads" object
    // to compete with the first.
    Write("project", R"({"scenes": ["scenes/Home", "scenes/Home"]})");
    Write("scenes/Home",
          R"({"name": "Home", "objects": [{"name": "Ads", "components": [{"type": "FixturePersistent"}]}]})");
    Start();
    rt->LoadSceneNow(0);
    FixturePersistent* first = FixturePersistent::Instance();
    ASSERT_NE(first, nullptr);
    engine::SceneManager::LoadScene(1);
    Frames(2);
    EXPECT_EQ(FixturePersistent::Instance(), first);
    EXPECT_EQ(first->gameObject().sceneId(), 0);
    EXPECT_EQ(engine::FindObjectsOfType<FixturePersistent>().size(), 1u);
    EXPECT_EQ(first->setUps, 1) << "the copy skipped its set-up";
}

TEST_F(FoundationTest, ASingletonNobodyPlacedIsCreatedOnceAndKeptAcrossScenes) {
    Write("project", R"({"scenes": ["scenes/Empty", "scenes/Empty"]})");
    Write("scenes/Empty", R"({"name": "Empty", "objects": []})");
    Start();
    rt->LoadSceneNow(0);
    FixtureCreated* created = FixtureCreated::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject().name, "foundationtest.FixtureCreated (Singleton)");
    engine::SceneManager::LoadScene(1);
    Frames(2);
    EXPECT_EQ(FixtureCreated::Instance(), created);
    EXPECT_EQ(engine::FindObjectsOfType<FixtureCreated>().size(), 1u);

    // Stays -1 if OnDestroy never runs, which tells that case apart from 0 (refused) and 1 (an
    // instance was returned).
    int askedDuringTearDown = -1;
    created->destroyedWithInstance = &askedDuringTearDown;
    const size_t before = logged.size();
    // Destroys the runtime inside the test, while the fixture's log listener is still attached.
    // The refusal must be the last message of the tear-down.
    rt.reset();
    EXPECT_EQ(askedDuringTearDown, 0);
    ASSERT_GT(logged.size(), before);
    EXPECT_EQ(logged.back(),
              "[Singleton] Instance 'foundationtest.FixtureCreated' already destroyed. Returning null.");
}

} // namespace
