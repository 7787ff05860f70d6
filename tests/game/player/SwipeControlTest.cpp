/*
 * Feeds scripted finger events to Norix's swipe control and checks whether he runs, turns, stops
 * or jumps. Frame() queues events and runs a single frame, so the checks after it see the answer
 * to just those events; Running() and Jumped() read that answer from his movement and speed. The
 * screen is 1280 pixels wide, so touches left of 640 steer and those right of it jump. The last
 * test needs no player and checks the interface's drag threshold against the pixel density.
 */
#include "tests/game/player/NorixFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/MobileDragTreshold.h"

using namespace playertest;
using engine::InputEvent;

namespace {

enum class Cmd { None, Right, Left };

class SwipeTest : public NorixFixture {
  protected:
    void SetUp() override {
        NorixFixture::SetUp();
        Block(-20, 20, 0);
        norix = SpawnNorix({0, 0.5f, 0});
        norix->swipeControl->SWIPE_SENSITIVITY = 45;
        norix->swipeControl->SetEnabled(true);
    }
    // One frame with these finger events.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        Send(events);
        Frames(1);
    }
    Cmd Running() const {
        // isMove is asked first because moveSpeed keeps its sign after a stop.
        if (!norix->movement->isMove) return Cmd::None;
        return norix->movement->moveSpeed > 0 ? Cmd::Right : Cmd::Left;
    }
    // A plain jump leaves the ground at 16 units a second and gravity takes 40 / 60, about 0.67,
    // each frame, so this holds for only about nine frames and tells of a jump just made.
    bool Jumped() const { return Speed(norix).y > 10; }

    Game::Norix* norix = nullptr;
};

struct Step {
    InputEvent event;
    Cmd expected;
};

struct SwipeCase {
    const char* name;
    std::vector<Step> steps;
};

} // namespace

TEST_F(SwipeTest, SwipesPastTheThresholdSetTheRun) {
    const float y = 300;
    // Steps follow in consecutive frames, so the reference does not drift between them. In the
    // first case 150 is 50 from the start at 100 and turns him right; the reference is then 150,
    // and 104 lies 46 to its left, past the 45.
    const SwipeCase cases[] = {
        {"40 nothing, 10 more right, 46 back left",
         {{InputEvent::FingerDown(0, {100, y}), Cmd::None},
          {InputEvent::FingerMove(0, {140, y}), Cmd::None},
          {InputEvent::FingerMove(0, {150, y}), Cmd::Right},
          {InputEvent::FingerMove(0, {104, y}), Cmd::Left},
          {InputEvent::FingerUp(0, {104, y}), Cmd::None}}},
        {"exactly the threshold is not enough",
         {{InputEvent::FingerDown(0, {300, y}), Cmd::None},
          {InputEvent::FingerMove(0, {255, y}), Cmd::None},
          {InputEvent::FingerMove(0, {254, y}), Cmd::Left}}},
        {"the run holds until the finger is lifted",
         {{InputEvent::FingerDown(0, {100, y}), Cmd::None},
          {InputEvent::FingerMove(0, {200, y}), Cmd::Right},
          {InputEvent::FingerMove(0, {180, y}), Cmd::Right},
          {InputEvent::FingerMove(0, {170, y}), Cmd::Right},
          {InputEvent::FingerUp(0, {170, y}), Cmd::None}}},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            Frame({c.steps[i].event});
            EXPECT_EQ(Running(), c.steps[i].expected) << "step " << i;
        }
        // The second case ends with its finger still down; it has to be let go before the next
        // case touches with the same id 0.
        Frame({InputEvent::FingerCancel(0)});
        Frame();
    }
    EXPECT_FALSE(Jumped());
}

TEST_F(SwipeTest, AFingerResting_DriftsItsReference) {
    // Moves of 30 pixels with rests between them never add up to a swipe.
    Frame({InputEvent::FingerDown(0, {100, 300})});
    // The three moves come to 90 pixels, twice the threshold, but each rest frame brings the
    // reference up to the finger, so only 30 count at a time.
    for (float x : {130.0f, 160.0f, 190.0f}) {
        Frame({InputEvent::FingerMove(0, {x, 300})});
        Frame();
    }
    EXPECT_EQ(Running(), Cmd::None);
}

TEST_F(SwipeTest, ATouchInTheRightHalfJumpsAtOnce) {
    Frame({InputEvent::FingerDown(0, {1000, 300})});
    EXPECT_TRUE(Jumped());
    // Whatever it does afterwards, it never steers.
    Frame({InputEvent::FingerMove(0, {700, 300})});
    EXPECT_EQ(Running(), Cmd::None);
}

TEST_F(SwipeTest, TwoSteeringFingersAreBothFollowedAndEitherStops) {
    Frame({InputEvent::FingerDown(0, {100, 300}), InputEvent::FingerDown(1, {400, 200})});
    Frame({InputEvent::FingerMove(0, {200, 300})});
    EXPECT_EQ(Running(), Cmd::Right);
    Frame({InputEvent::FingerMove(1, {300, 200})});
    EXPECT_EQ(Running(), Cmd::Left);
    // A third finger finds no free slot: it neither jumps nor steers.
    Frame({InputEvent::FingerDown(2, {1000, 300})});
    EXPECT_FALSE(Jumped());
    // The run came from finger 1, yet lifting finger 0 ends it.
    Frame({InputEvent::FingerUp(0, {200, 300})});
    EXPECT_EQ(Running(), Cmd::None);
    // The freed slot takes the next finger.
    Frame({InputEvent::FingerUp(2, {1000, 300})});
    Frame({InputEvent::FingerDown(3, {1100, 300})});
    EXPECT_TRUE(Jumped());
}

TEST_F(SwipeTest, ATouchOverTheInterfaceIsLeftToIt) {
    engine::GameObject* canvas = rt->CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* pause = rt->CreateObject("Pause", &canvas->transform());
    auto* rect = pause->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {1, 1};
    rect->pivot = {1, 1};
    // The button covers x 980 to 1280 and y 420 to 720, so (1250, 700) hits it and (1000, 300)
    // passes below.
    rect->sizeDelta = {300, 300};
    pause->AddComponent<engine::Image>();
    Frames(1);

    Frame({InputEvent::FingerDown(0, {1250, 700})});
    EXPECT_FALSE(Jumped());
    EXPECT_TRUE(norix->swipeControl->touchData0.IS_EMPTY);
    // The same touch away from the button jumps.
    Frame({InputEvent::FingerUp(0, {1250, 700})});
    Frame({InputEvent::FingerDown(1, {1000, 300})});
    EXPECT_TRUE(Jumped());
}

namespace {
struct DensityCase {
    float dpi;
    int threshold;
};
} // namespace

TEST_F(NorixFixture, TheDragThresholdGrowsWithPixelDensityOnly) {
    const DensityCase cases[] = {{480, 30}, {160, 10}, {120, 10}};
    for (const DensityCase& c : cases) {
        engine::Screen::dpi = c.dpi;
        // Each case starts from 10, or the 30 of the first would carry over. The density is taken
        // relative to 160: 480 gives 3 * 10 = 30, while 120 would give 7.5 and stays at 10.
        engine::EventSystem::Get().pixelDragThreshold = 10;
        engine::GameObject* go = rt->CreateObject("Drag Threshold");
        go->AddComponent<Game::MobileDragTreshold>();
        Frames(1);
        EXPECT_EQ(engine::EventSystem::Get().pixelDragThreshold, c.threshold) << c.dpi << " dpi";
        engine::Destroy(go);
    }
}
