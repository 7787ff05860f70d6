// The game's analytics events under their exact names, sent by the real level flow, player and
// panels, and dropped while the service is not up.
#include "game/services/FirebaseEvents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/Prefs.h"
#include "game/level/GameControl.h"
#include "game/services/FacebookManager.h"
#include "game/services/FirebaseControl.h"
#include "game/services/FirebaseSpecialEventTrigger.h"
#include "game/ui/PanelDeath.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/sdk/LocalConfigServer.h"

namespace servicestest {
namespace {

using Names = std::vector<std::string>;

// These tests bring the services up, drive the game or call the reporter directly, and compare
// Events() with a full list of names. That list is read back from the analytics log on disk, so a
// missing, extra or misplaced event fails the test, whichever object sent it.
class FirebaseEventsTest : public ServicesFixture {
  protected:
    FirebaseGame::FirebaseEvents& Reporter() { return *FirebaseGame::FirebaseEvents::Instance(); }
    // Needs StartLevel first. The two x values are those of the stone and the exit in LevelJson,
    // and MovePlayerTo runs three frames after each move, so the stone has taken effect before the
    // player reaches the door. Changing the fixture level means changing these numbers too.
    void CompleteLevel() {
        MovePlayerTo(6); // the stone opens the door
        MovePlayerTo(12);
        Frames(5);
    }
};

TEST_F(FirebaseEventsTest, APlayADeathAndAFirstCompletionOnHard) {
    StartServices();
    ASSERT_TRUE(FirebaseGame::FirebaseControl::Instance()->isInitialize);
    // The difficulty goes into the names that begin with t_, so HARD here yields t_death_HARD_00;
    // the names that begin with c_ do not carry it.
    Settings().RemoteConfigs().DIFFICULTY = Constants::DifficultyLevel::HARD;
    Progress().SetSelectedLevel(0);
    StartLevel();
    Player()->Death();
    Frames(30);
    UIs::PanelDeath::Instance()->ShowPanelDeath(false);
    // Continuing puts the same run back in play, so the level can be completed after the death
    // without a second c_play_level_00.
    rt->FindObjectOfType<Game::GameControl>()->Continue();
    Frames(30);
    CompleteLevel();
    // One death gives three events and a first completion two. No c_continue is expected:
    // continuing through GameControl does not report it, unlike the reporter's own Continue.
    EXPECT_EQ(Events(), (Names{"c_play_level_00", "c_death", "c_death_00", "t_death_HARD_00",
                               "c_level_complete_00", "t_level_complete_HARD_00"}));
}

TEST_F(FirebaseEventsTest, CompletionsNameTheNewLevelOrTheReplay) {
    // A completion counts as new when the selected level equals CURRENT_LEVEL. With 9 reached and
    // 4 selected it is a replay, which sends a single "again" name and no t_ event. Level numbers
    // are padded to two digits.
    struct Case {
        const char* name;
        int currentLevel, selectedLevel;
        Names expected;
    } cases[] = {
        {"a new level", 4, 4, {"c_level_complete_04", "t_level_complete_NORMAL_04"}},
        {"a replay", 9, 4, {"c_level_complete_again_04"}},
        {"two digits", 42, 42, {"c_level_complete_42", "t_level_complete_NORMAL_42"}},
    };
    StartServices();
    Settings().RemoteConfigs().DIFFICULTY = Constants::DifficultyLevel::NORMAL;
    // The services keep running through all the cases, so the log grows. This holds the number of
    // events already checked: after the first case it is 2, and the second case is compared from
    // index 2 on.
    size_t before = 0;
    for (const Case& c : cases) {
        Progress().Data().CURRENT_LEVEL = c.currentLevel;
        Progress().SelectedLevel = c.selectedLevel;
        Reporter().LevelComplete();
        Names all = Events();
        EXPECT_EQ(Names(all.begin() + before, all.end()), c.expected) << c.name;
        before = all.size();
    }
}

TEST_F(FirebaseEventsTest, AGoldMilestoneIsSentOnceAcrossRestarts) {
    // The total is rounded down to a multiple of 50: 1234 gives 1200, 4949 gives 4900, 4950 stays
    // as it is and 49 gives 0. The total of 5003 is sent exactly, so the rounding no longer
    // applies there.
    struct Case {
        int totalGolds;
        const char* expected;
    } cases[] = {
        {1234, "c_collected_golds_level_20_1200"}, {5003, "c_collected_golds_level_20_5003"},
        {4949, "c_collected_golds_level_20_4900"}, {4950, "c_collected_golds_level_20_4950"},
        {49, "c_collected_golds_level_20_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Running the fixture's own pair by hand gives each case a fresh start. Otherwise the mark
        // stored by the first case for level 20 would silence the later ones. The calls stay
        // balanced, because the framework has already run SetUp and runs TearDown after the body.
        TearDown();
        SetUp();
        StartServices();
        Progress().Data().CURRENT_LEVEL = 20;
        Progress().Data().TOTAL_GOLDS = c.totalGolds;
        Reporter().CollectedGolds();
        // The second call must add nothing, since the first one has stored the mark under
        // "collectedGolds" followed by the level number.
        Reporter().CollectedGolds();
        EXPECT_EQ(Events(), (Names{c.expected}));
        EXPECT_EQ(engine::Prefs::GetInt("collectedGolds20"), 1);

        // The next launch on the same data folder: the milestone is remembered.
        rt.reset();
        // The static state of the services outlives the runtime, so it is reset by hand to imitate
        // a new process. TearDown and SetUp must not be used here, as the stored mark and the
        // event log have to survive.
        ResetServices();
        rt = std::make_unique<engine::Runtime>();
        rt->project().scenes.clear();
        StartServices();
        Progress().Data().CURRENT_LEVEL = 20;
        Reporter().CollectedGolds();
        // The log still holds the event of the first launch, so a count of one means that this
        // launch added none.
        EXPECT_EQ(Events().size(), 1u);
    }
}

TEST_F(FirebaseEventsTest, MilestonesBelongToTheirLevels) {
    StartServices();
    Progress().Data().TOTAL_GOLDS = 777;
    // Levels 20, 40 and 60 are milestones, and their neighbours 19, 21 and 61 must send nothing.
    // The three share one total, 777, which is rounded down to 750, so a mark on one level must
    // not block the next.
    for (int level : {19, 20, 21, 40, 60, 61}) {
        Progress().Data().CURRENT_LEVEL = level;
        Reporter().CollectedGolds();
    }
    EXPECT_EQ(Events(), (Names{"c_collected_golds_level_20_750", "c_collected_golds_level_40_750",
                               "c_collected_golds_level_60_750"}));
}

TEST_F(FirebaseEventsTest, EachOperationSendsItsNames) {
    StartServices();
    // EasterEgg takes no level, so its "_07" comes from this selection, while Continue is given
    // its level as an argument.
    Progress().SelectedLevel = 7;
    auto& r = Reporter();
    r.Continue(7, false);
    // A rating of -1 stands for closing the panel and is sent as c_rate_us_close; 4 is sent as the
    // number itself.
    r.Rate(-1);
    r.Rate(4);
    r.OpenOtherGames(Constants::OtherGames::TITLE_3);
    r.SetControlType(true, Constants::ControlType::SWIPE);
    r.SetControlType(false, Constants::ControlType::BUTTONS);
    r.EasterEgg();
    r.InterstitialAdsShow();
    // One rewarded advertisement gives two events, the general c_rewarded_show and one that names
    // the reward.
    r.RewardedAdsShow(Constants::RewardType::DOUBLE_GOLD_LEVEL_END);
    r.SpecialEvent("boss_room");
    EXPECT_EQ(Events(),
              (Names{"c_continue", "c_continue_with_golds_07", "c_rate_us_close", "c_rate_us_4",
                     "c_open_other_game_TITLE_3", "c_controlType_first_SWIPE", "c_controlType_BUTTONS",
                     "c_easter_egg_07", "c_interstitial_show", "c_rewarded_show",
                     "c_reward_ads_DOUBLE_GOLD_LEVEL_END", "c_special_boss_room"}));
}

TEST_F(FirebaseEventsTest, NothingIsSentOrQueuedBeforeTheServiceIsUp) {
    std::ofstream(content + "/config/build.json") << R"({"analytics": {"enabled": false}})";
    // SetUp did its last reload before this file was written, so the new setting needs a reload of
    // its own before the Firebase object is loaded.
    ADS::ServicesConfig::Reload();
    rt->CreateObject("Save Load")->AddComponent<Tarn::SaveLoad>();
    Load("services/Firebase");
    // Reported before the first frame, this event would show up after the ten frames if it were
    // queued. The Death below checks that a later one is dropped as well.
    Reporter().PlayLevel(0);
    Frames(10);
    EXPECT_FALSE(FirebaseGame::FirebaseControl::Instance()->isInitialize);
    EXPECT_FALSE(Reporter().IsInitialize);
    Reporter().Death(0);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(FirebaseGame::FirebaseRemote::Instance()->isRemoteConfigReady)
        << "no remote configuration either";
}

TEST_F(FirebaseEventsTest, ASpecialTriggerSendsItsTextWithUnderscores) {
    // The entries field is the number of times something enters the trigger. Three entries with a
    // single trigger give one event, two without it give two, and an empty text gives none at all.
    struct Case {
        const char* text;
        bool single;
        int entries;
        Names expected;
    } cases[] = {
        {"boss room", false, 2, {"c_special_boss_room", "c_special_boss_room"}},
        {"boss room", true, 3, {"c_special_boss_room"}},
        {"", false, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TearDown();
        SetUp();
        StartServices();
        auto* trigger =
            rt->CreateObject("Trigger")->AddComponent<FirebaseGame::FirebaseSpecialEventTrigger>();
        trigger->eventText = c.text;
        trigger->isSingleTrigger = c.single;
        engine::GameObject* other = rt->CreateObject("Anything");
        auto* collider = other->AddComponent<engine::BoxCollider>();
        // The callback is called directly, so no physics step is needed. The entering object has
        // nothing but a collider, which shows that the trigger does not ask for the player.
        for (int i = 0; i < c.entries; ++i)
            trigger->OnTriggerEnter(*collider);
        EXPECT_EQ(Events(), c.expected);
    }
}

TEST_F(FirebaseEventsTest, TheSocialStartActivatesTheAppAndItsCoverStopsGameTime) {
    StartServices();
    EXPECT_TRUE(sdk::Social::IsInitialized());
    EXPECT_EQ(engine::Prefs::GetInt(sdk::Social::ACTIVATIONS_KEY), 1);
    sdk::Social::CoverGame(true);
    // The cover reaches the time scale during a frame, so one has to run before the check.
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale, 0);
    sdk::Social::CoverGame(false);
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale, 1);
    Load("services/Facebook"); // a second copy goes away
    Frames(2);
    EXPECT_EQ(rt->FindObjectsOfType<FacebookManager>().size(), 1u);
    // The second copy must not activate the app again, so the stored count is still 1.
    EXPECT_EQ(engine::Prefs::GetInt(sdk::Social::ACTIVATIONS_KEY), 1);
}

TEST_F(FirebaseEventsTest, WithACollectorConfiguredTheEventsAreUploadedInBatches) {
    norix_test::LocalConfigServer collector("{}");
    // This must be set before StartServices, which writes it into build.json. With a batch size of
    // 3, the four events of a play and a death are enough to fill the first batch.
    analytics = {{"collectorUrl", collector.Url("/collect")}, {"batchSize", 3}};
    StartServices();
    StartLevel();
    Player()->Death();
    // The upload takes real time rather than game time, so the loop is bounded by the wall clock
    // and sleeps a little between frames.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (collector.Posted().empty() && std::chrono::steady_clock::now() < giveUp) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // More events follow the first batch: a second one may already be on its way.
    ASSERT_GE(collector.Posted().size(), 1u);
    // The log on disk keeps the events that were uploaded too, so the first batch can be compared
    // with its first three entries.
    auto batch = nlohmann::json::parse(collector.Posted()[0]).at("events");
    auto logged = sdk::Analytics::ReadEvents(engine::DataPath::Get());
    ASSERT_EQ(batch.size(), 3u);
    ASSERT_GE(logged.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(batch[i].at("name"), logged[i].name) << "the oldest first";
    EXPECT_GE(logged.size(), 6u) << "a play, a death's three events and the banner's two";
}

} // namespace
} // namespace servicestest
