/*
 * Checks how RenderThread hands work over. Run blocks its caller until the job calls release or
 * ends; what follows release goes on in parallel with the caller. The next Run and the destructor
 * wait for that rest, and the plain variables shared by reference rely on those waits instead of a
 * lock.
 */
#include "engine/render/RenderThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Release = std::function<void()>;

TEST(RenderThreadTest, JobsRunInOrderOnOneThreadOfTheirOwn) {
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    {
        RenderThread render;
        // The index is captured by value because the job still reads it after release, when the
        // loop may have moved on.
        for (int i = 0; i < 3; ++i)
            render.Run([&, i](const Release& release) {
                release();
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        // A job without the release argument holds its caller until it has finished.
        render.Run([&] { order.push_back(3); });
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    for (std::thread::id id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, threads.front());
    }
}

TEST(RenderThreadTest, TheCallerGoesOnAtReleaseAndTheNextJobWaitsForTheRest) {
    RenderThread render;
    std::promise<void> callerBack;
    bool tailSawCallerBack = false, tailDone = false, nextSawTail = false;
    render.Run([&](const Release& release) {
        release();
        // The rest of the job runs on only once the caller has come back from Run.
        tailSawCallerBack = callerBack.get_future().wait_for(10s) == std::future_status::ready;
        // Widens the gap, so that a next job started too early would find tailDone still false.
        std::this_thread::sleep_for(20ms);
        tailDone = true;
    });
    callerBack.set_value();
    render.Run([&] { nextSawTail = tailDone; });
    EXPECT_TRUE(tailSawCallerBack);
    EXPECT_TRUE(nextSawTail);
}

TEST(RenderThreadTest, FailuresReachTheCallerAndTheThreadGoesOn) {
    RenderThread render;
    // Before the caller is let go: thrown from that Run.
    EXPECT_THROW(render.Run([] { throw std::runtime_error("no context"); }), std::runtime_error);
    // After: thrown by the next Run, once that one's job has run.
    render.Run([](const Release& release) {
        release();
        throw std::runtime_error("lost the context");
    });
    int ran = 0;
    // The kept error does not stop this job: ran is already 1 when Run throws, and 2 after the
    // last.
    EXPECT_THROW(render.Run([&] { ++ran; }), std::runtime_error);
    render.Run([&] { ++ran; });
    EXPECT_EQ(ran, 2);
}

TEST(RenderThreadTest, EndingWaitsForTheLastJobsRest) {
    bool tailDone = false;
    {
        RenderThread render;
        render.Run([&](const Release& release) {
            release();
            std::this_thread::sleep_for(20ms);
            tailDone = true;
        });
    }
    EXPECT_TRUE(tailDone);
}

} // namespace
} // namespace engine
