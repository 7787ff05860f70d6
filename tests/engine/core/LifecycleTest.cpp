/*
 * Pins when the runtime calls a component during its life: waking, starting, updating, being
 * disabled and being destroyed. Recorder components write "name:Callback" lines into a shared
 * journal, Frame advances the runtime by one step, and the tests compare the journal with an exact
 * list, so order counts as much as presence. The journal grows until it is cleared, so tests clear
 * it after setup when only later calls matter. Exceptions thrown in callbacks turn up in the
 * errors list.
 */
#include "CoreFixture.h"

#include "engine/core/Time.h"

using namespace coretest;
using Strings = std::vector<std::string>;

TEST_F(CoreTest, FirstFrameRunsStartThenFixedThenUpdateThenLate) {
    Make("a");
    EXPECT_EQ(journal, (Strings{"a:Awake", "a:OnEnable"}));
    journal.clear();
    // A frame of 0.02 s is long enough for one fixed step. Tests that pass 0.001 s get none, which
    // keeps FixedUpdate out of their expected lists.
    Frame(0.02f);
    EXPECT_EQ(journal, (Strings{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(CoreTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Recorder {
        void Update() override {
            Recorder::Update();
            // Spawning in the second frame gives the spawner one ordinary frame first. The new
            // object must miss the rest of frame 2 and get its Start at the head of frame 3,
            // before the older object's Update.
            if (engine::Time::frameCount == 2) {
                auto* go = engine::Runtime::Current().CreateObject("late");
                go->AddComponent<Recorder>();
            }
        }
    };
    rt->CreateObject("s")->AddComponent<Spawner>();
    Frame(0.001f);
    Frame(0.001f);
    EXPECT_EQ(Only("Update"), (Strings{"s:Update", "s:Update"}));
    journal.clear();
    Frame(0.001f);
    EXPECT_EQ(journal, (Strings{"late:Start", "s:Update", "late:Update", "s:LateUpdate", "late:LateUpdate"}));
}

TEST_F(CoreTest, DestroyIsDeferredToTheEndOfTheFrame) {
    struct Killer : Recorder {
        engine::Ref<engine::GameObject> victim;
        void Update() override {
            Recorder::Update();
            engine::Destroy(victim.get());
        }
    };
    Recorder* victim = Make("victim");
    auto* killer = rt->CreateObject("killer")->AddComponent<Killer>();
    killer->victim = &victim->gameObject();
    // The raw pointer cannot be asked whether its object still exists, so a Ref is taken before
    // the frame. After the destruction it must test false and throw when used.
    engine::Ref<Recorder> ref(victim);
    journal.clear();
    Frame(0.001f);
    // The victim still gets its calls this frame; it is gone after it.
    EXPECT_EQ(journal,
              (Strings{"victim:Start", "killer:Start", "victim:Update", "killer:Update", "victim:LateUpdate",
                       "killer:LateUpdate", "victim:OnDisable", "victim:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Ping(), engine::MissingReference);
}

TEST_F(CoreTest, DelayedDestroyCountsGameTime) {
    struct Case {
        float delay, timeScale;
        int framesAlive; // at 0.1 s a frame
    };
    // At scale 1 a delay of 0.5 s runs out in the fifth frame of 0.1 s, so four frames end with
    // the object alive. At scale 0.5 each frame adds only 0.05 s of game time, so it goes in the
    // tenth. A delay of 0 ends it with the first frame.
    for (Case c : {Case{0.5f, 1, 4}, Case{0.5f, 0.5f, 9}, Case{0, 1, 0}}) {
        SCOPED_TRACE(c.delay);
        Recorder* r = Make("d");
        engine::Ref<Recorder> ref(r);
        engine::Time::timeScale = c.timeScale;
        engine::Destroy(&r->gameObject(), c.delay);
        int alive = 0;
        // The limit of 20 frames ends the loop even if the object is never destroyed.
        for (int i = 0; i < 20 && ref; ++i) {
            Frame(0.1f);
            if (ref) ++alive;
        }
        EXPECT_EQ(alive, c.framesAlive);
        // The time scale is a static value that outlives the case, so it is put back to 1.
        engine::Time::timeScale = 1;
    }
}

TEST_F(CoreTest, SetActiveCallsDisableAndEnableOnTheSubtree) {
    Recorder* parent = Make("p");
    Make("c", &parent->transform());
    Frame();
    journal.clear();
    parent->gameObject().SetActive(false);
    EXPECT_EQ(journal, (Strings{"p:OnDisable", "c:OnDisable"}));
    journal.clear();
    // A frame with the whole subtree inactive must call nothing at all, not even the update
    // callbacks.
    Frame();
    EXPECT_TRUE(journal.empty());
    parent->gameObject().SetActive(true);
    // Coming back brings OnEnable alone: Awake belongs to the first activation and is not
    // repeated.
    EXPECT_EQ(journal, (Strings{"p:OnEnable", "c:OnEnable"}));
}

TEST_F(CoreTest, InactiveObjectWakesOnFirstActivation) {
    auto* go = rt->CreateObject("sleeper");
    // The object must be inactive before the component is added, otherwise Awake and OnEnable
    // would run at once, as they do for an active object.
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    Frame(0.001f);
    EXPECT_EQ(journal, (Strings{"sleeper:Awake", "sleeper:OnEnable", "sleeper:Start", "sleeper:Update",
                                "sleeper:LateUpdate"}));
}

TEST_F(CoreTest, ExceptionInOneUpdateIsLoggedAndOthersGoOn) {
    Make("a");
    Make("b")->throwInUpdate = true;
    Make("c");
    Frame(0.001f);
    Frame(0.001f);
    // The journal has "b:Update" in both frames, so a component that threw is called again in the
    // next frame and is not switched off. That is also why two errors are expected, one for each
    // frame.
    EXPECT_EQ(Only("Update"),
              (Strings{"a:Update", "b:Update", "c:Update", "a:Update", "b:Update", "c:Update"}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("b"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(CoreTest, MissingReferenceIsCaughtAtTheCallback) {
    struct Follower : Recorder {
        void Update() override { target->SetActive(true); }
    };
    auto* f = rt->CreateObject("follower")->AddComponent<Follower>();
    Recorder* other = Make("other");
    f->target = &other->gameObject();
    // Destruction waits for the end of the frame, so the first Update still finds its target. The
    // second one goes through a dead reference, and the runtime logs the exception instead of
    // letting it escape from Frame.
    engine::Destroy(&other->gameObject());
    Frame();
    Frame();
    ASSERT_EQ(errors.size(), 1u); // the first frame still had the target
    EXPECT_NE(errors[0].find("missing reference"), std::string::npos);
}

TEST_F(CoreTest, SceneLoadKeepsPersistentObjectsAndDestroysTheRest) {
    rt->project().scenes = {"scenes/Empty", "scenes/Second"};
    Recorder* keep = Make("keep");
    Make("keepChild", &keep->transform());
    // Only the parent is marked. Its child has to survive the scene change with it.
    engine::DontDestroyOnLoad(keep->gameObject());
    Make("drop");
    Frame();
    journal.clear();
    // The argument is an index into the scene list above, so 1 means "scenes/Second". The request
    // is carried out by the following frame.
    rt->RequestScene(1);
    Frame(0.001f);
    EXPECT_NE(rt->Find("keep"), nullptr);
    EXPECT_NE(rt->Find("keepChild"), nullptr);
    EXPECT_EQ(rt->Find("drop"), nullptr);
    EXPECT_NE(rt->Find("fromScene"), nullptr);
    EXPECT_EQ(Only("OnDestroy"), (Strings{"drop:OnDestroy"}));
    EXPECT_EQ(engine::Runtime::Current().activeSceneIndex(), 1);
}

TEST_F(CoreTest, ScheduledCallsRunInGameTimeAndCanBeCancelled) {
    Recorder* r = Make("r");
    // One call is scheduled by name for 0.25 s and one by member pointer for 0.5 s. At 0.2 s
    // neither is due and at 0.3 s the first has run. The second is cancelled before its time, so
    // the count stays at 1 when the clock reaches 0.8 s.
    r->Invoke("Ping", 0.25f);
    r->Invoke(&Recorder::Ping, 0.5f);
    Frame(0.2f);
    EXPECT_TRUE(Only("Ping").empty());
    Frame(0.1f);
    EXPECT_EQ(Only("Ping").size(), 1u);
    r->CancelInvoke(&Recorder::Ping);
    EXPECT_FALSE(r->IsInvoking());
    Frame(0.5f);
    EXPECT_EQ(Only("Ping").size(), 1u);
}
