/*
 * Drives the contact tracker by hand, without a physics world. A round is Begin, a Touch per
 * contact point, then Finish, which returns what changed since the round before: exits for pairs
 * no longer touched and enters for new ones. Pairs are the same whichever id comes first.
 */
#include "engine/physics/ContactTracker.h"

#include <gtest/gtest.h>

using engine::ContactTracker;
using engine::Vector3;

namespace {

// The sides differ in y, 0 for the first and 1 for the second, so a swap can be seen; x tells the
// points apart.
ContactTracker::Contact At(float x) {
    return {Vector3(x, 0, 0), Vector3(x, 1, 0), Vector3(0, 1, 0), -0.1f};
}

// "a-b:enter:trigger" per event.
std::vector<std::string> Describe(const std::vector<ContactTracker::Event>& events) {
    std::vector<std::string> out;
    for (auto& e : events)
        out.push_back(std::to_string(e.a) + "-" + std::to_string(e.b) + (e.enter ? ":enter" : ":exit") +
                      (e.trigger ? ":trigger" : ":collision"));
    return out;
}

using Strings = std::vector<std::string>;

} // namespace

TEST(ContactTracker, ExitsComeBeforeEntersEachInPairOrder) {
    ContactTracker t;
    t.Begin();
    t.Touch(5, 2, true, At(0));
    t.Touch(1, 9, false, At(0));
    EXPECT_EQ(Describe(t.Finish()), (Strings{"1-9:enter:collision", "2-5:enter:trigger"}));
    t.Begin();
    t.Touch(3, 4, false, At(0));
    t.Touch(1, 9, false, At(0));
    EXPECT_EQ(Describe(t.Finish()), (Strings{"2-5:exit:trigger", "3-4:enter:collision"}));
    t.Begin();
    t.Touch(4, 3, false, At(0));
    t.Touch(9, 1, false, At(0));
    EXPECT_TRUE(t.Finish().empty()) << "the same pairs, whichever way round";
}

TEST(ContactTracker, PointsOfAPairStayTogetherAndFaceTheLowerId) {
    ContactTracker t;
    t.Begin();
    t.Touch(7, 3, false, At(1));
    t.Touch(1, 2, false, At(5));
    t.Touch(3, 7, false, At(2));
    const auto& events = t.Finish();
    ASSERT_EQ(events.size(), 2u);
    // Events are sorted by pair, so 1-2 comes first although 7-3 was touched earlier.
    const auto& e = events[1];
    ASSERT_EQ(e.a, 3u);
    ASSERT_EQ(e.contactCount, 2u);
    const auto& flipped = t.contacts()[e.firstContact];
    EXPECT_EQ(flipped.onA, Vector3(1, 1, 0)) << "reported as (7, 3): sides swapped";
    EXPECT_EQ(flipped.normalTowardsA, Vector3(0, -1, 0));
    EXPECT_EQ(t.contacts()[e.firstContact + 1].onA, Vector3(2, 0, 0));
}

TEST(ContactTracker, ChangingKindEndsOnePairAndStartsTheOther) {
    ContactTracker t;
    t.Begin();
    t.Touch(1, 2, false, At(0));
    t.Finish();
    t.Begin();
    t.Touch(1, 2, true, At(0));
    EXPECT_EQ(Describe(t.Finish()), (Strings{"1-2:exit:collision", "1-2:enter:trigger"}));
}

TEST(ContactTracker, ForgottenCollidersEndSilently) {
    ContactTracker t;
    t.Begin();
    t.Touch(1, 2, true, At(0));
    t.Touch(2, 3, true, At(0));
    t.Finish();
    // Both pairs contain 2, so none is left, and the next round has nothing to send an exit for.
    t.Forget(2);
    EXPECT_EQ(t.pairCount(), 0u);
    t.Begin();
    EXPECT_TRUE(t.Finish().empty());
}
