/*
 * Tests coroutines that belong to a component. StartRoutine runs the body at once up to its first
 * co_await, and the runtime then resumes it in the phase of a later frame that fits the awaited
 * object. The helper components leave traces, such as a step count or a row of digits, from which
 * the tests read how far a routine got and when. Ending a routine early, from outside or by an
 * exception, is covered as well.
 */
#include "CoreFixture.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using namespace coretest;
using engine::Routine;

namespace {

struct Waiter : Recorder {
    float wait = 1;
    bool real = false;
    // Negative means not resumed yet; the frame loop below uses this as its stop condition.
    double resumedAt = -1;
    // Reads 1 while the routine waits and 2 once it has run to its end.
    int steps = 0;
    Routine Run() {
        ++steps;
        if (real)
            co_await engine::RealSeconds(wait);
        else
            co_await engine::Seconds(wait);
        // Real time is noted for both kinds of wait, so that a scaled wait shows up as a longer
        // one.
        resumedAt = engine::Time::realtimeSinceStartup;
        ++steps;
    }
};

// Each stage appends a digit, so 1234 proves the order of parent, child, child, parent. The
// reference is used again after the suspension, so the int must outlive the routine; Nester passes
// its own field.
Routine Child(int& log) {
    log = log * 10 + 2;
    co_await engine::NextFrame();
    log = log * 10 + 3;
}

struct Nester : Recorder {
    int log = 0;
    Routine Run() {
        log = 1;
        co_await Child(log);
        log = log * 10 + 4;
    }
};

} // namespace

TEST_F(CoreTest, WaitsFollowTimeScaleInGameTimeOnly) {
    struct Case {
        bool real;
        float timeScale;
        // A wait of 1 s of game time at scale 0.5 needs 20 frames of 0.1 s, which is 2 real
        // seconds. At scale 0 game time stands still and only the real wait ends.
        double expectResume; // real seconds; < 0 means never within 5 s
    };
    const Case cases[] = {
        {false, 1.0f, 1.0}, {false, 0.5f, 2.0}, {false, 0.0f, -1},
        {true, 1.0f, 1.0},  {true, 0.5f, 1.0},  {true, 0.0f, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "real=" << c.real << " scale=" << c.timeScale);
        // Resume times are compared as absolute clock readings, so each case needs a runtime of
        // its own that starts from zero.
        engine::Runtime local;
        engine::Time::timeScale = c.timeScale;
        auto* w = local.CreateObject("w")->AddComponent<Waiter>();
        w->real = c.real;
        w->StartRoutine(w->Run());
        EXPECT_EQ(w->steps, 1); // ran to its first wait at once
        for (int i = 0; i < 50 && w->resumedAt < 0; ++i)
            local.Step(0.1f);
        if (c.expectResume < 0)
            EXPECT_LT(w->resumedAt, 0);
        else
            EXPECT_NEAR(w->resumedAt, c.expectResume, 1e-6);
    }
}

TEST_F(CoreTest, AwaitingARoutineRunsItInside) {
    auto* n = rt->CreateObject("n")->AddComponent<Nester>();
    n->StartRoutine(n->Run());
    // The child has already run to its own wait before any frame has passed.
    EXPECT_EQ(n->log, 12);
    Frame();
    // One frame finishes both: the parent goes on in the frame in which the child ends, without
    // waiting for another.
    EXPECT_EQ(n->log, 1234);
    EXPECT_EQ(rt->routines().count(), 0u);
}

TEST_F(CoreTest, RoutineEndsWithItsComponentOrObject) {
    struct Case {
        const char* how;
    };
    for (Case c : {Case{"destroy"}, Case{"deactivate"}, Case{"stop"}, Case{"stopAll"}}) {
        SCOPED_TRACE(c.how);
        auto* w = rt->CreateObject("w")->AddComponent<Waiter>();
        engine::RoutineHandle h = w->StartRoutine(w->Run());
        std::string how = c.how;
        if (how == "destroy") engine::Destroy(&w->gameObject());
        if (how == "deactivate") w->gameObject().SetActive(false);
        if (how == "stop") w->StopRoutine(h);
        if (how == "stopAll") w->StopAllRoutines();
        // Half a second is shorter than the 1 s wait, so a count of zero means the routine was
        // ended and did not simply finish. The frame also carries out the deferred destroy, after
        // which the component must not be touched.
        Frame(0.5f);
        EXPECT_EQ(rt->routines().count(), 0u);
        if (how != "destroy") {
            w->gameObject().SetActive(true);
            // Ten frames of 0.2 s go well past the original wait, so a routine that came back to
            // life with its object would show here.
            rt->Run(10, 0.2f);
            EXPECT_EQ(w->steps, 1); // never resumed
            engine::Destroy(&w->gameObject());
            Frame();
        }
    }
}

TEST_F(CoreTest, DisablingABehaviourKeepsItsRoutines) {
    auto* w = rt->CreateObject("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Run());
    w->SetEnabled(false);
    // The 12 frames add up to 1.2 s, enough for the 1 s wait to end although the component is
    // disabled.
    rt->Run(12, 0.1f);
    EXPECT_EQ(w->steps, 2);
}

TEST_F(CoreTest, WaitPhasesResumeAtTheirPointOfTheFrame) {
    struct Phased : Recorder {
        Routine Fixed() {
            co_await engine::FixedStep();
            Note("fixed");
        }
        Routine End() {
            co_await engine::EndOfFrame();
            Note("end");
        }
        Routine Next() {
            co_await engine::NextFrame();
            Note("next");
        }
        Routine When(bool& flag) {
            // The lambda reads the caller's flag on later checks, so that variable must live as
            // long as the routine waits.
            co_await engine::Until([&flag] { return flag; });
            Note("until");
        }
    };
    bool flag = false;
    auto* p = rt->CreateObject("p")->AddComponent<Phased>();
    Frame(0.001f); // Start first
    journal.clear();
    p->StartRoutine(p->Fixed());
    p->StartRoutine(p->End());
    p->StartRoutine(p->Next());
    p->StartRoutine(p->When(flag));
    // Set only after the routine has started, so that it really suspends on a false condition
    // first.
    flag = true;
    Frame(0.02f);
    // The routines were started in the order fixed, end, next, until. The result follows the
    // phases of the frame instead, each routine resuming after the matching callback.
    std::vector<std::string> expected{"p:FixedUpdate", "p:fixed",      "p:Update", "p:next",
                                      "p:until",       "p:LateUpdate", "p:end"};
    EXPECT_EQ(journal, expected);
}

TEST_F(CoreTest, ExceptionInARoutineEndsOnlyThatRoutine) {
    struct Thrower : Recorder {
        Routine Bad() {
            co_await engine::NextFrame();
            throw std::runtime_error("routine broke");
        }
    };
    auto* t = rt->CreateObject("t")->AddComponent<Thrower>();
    auto* w = rt->CreateObject("w")->AddComponent<Waiter>();
    t->StartRoutine(t->Bad());
    w->StartRoutine(w->Run());
    rt->Run(20, 0.1f);
    // The failed routine is logged once and never resumed, while the other one finishes its 1 s
    // wait within the 2 s run.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine broke"), std::string::npos);
    EXPECT_EQ(w->steps, 2);
}
