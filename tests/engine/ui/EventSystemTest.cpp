// Press, release, click, drag and drop as a finger produces them, through the input system.
#include "PointerRecorder.h"
#include "UIWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

using namespace engine;
using uitest::Placement;
using Events = std::vector<std::string>;

namespace {

// Plays finger gestures frame by frame through the scripted input source and compares the handler
// calls that come out with an expected list. Recorders on the elements append "<object>:<event>"
// to one shared log, so the log shows both who was called and in what order. Tables cover the drag
// threshold, overlapping elements and the places a drag can end; single tests cover cancelling,
// several fingers, bubbling, disabled elements and throwing handlers.
const Placement kCentre{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}};
// The centre of the screen and of a kCentre element, which spans x 860 to 1060 and y 440 to 640.
const Vector2 kMiddle{960, 540};

class EventSystemTest : public uitest::UIWorld {
  protected:
    void SetUp() override {
        UIWorld::SetUp();
        canvas = MakeCanvas();
        target = MakeElement(canvas, "Target", kCentre);
        // The recorder keeps this pointer, so the log is a member that stays in place for the
        // whole test.
        target->AddComponent<uitest::PointerRecorder>(&log);
    }
    GameObject* canvas = nullptr;
    GameObject* target = nullptr;
    Events log;
};

struct ThresholdCase {
    const char* name;
    int threshold;
    float move; // pixels to the right before the release
    Events expected;
};

// The threshold itself still counts as a click: with 10, a move of 10 clicks and one of 11 drags.
// The target also handles drops, so a drag released over itself logs a drop between up and end.
const ThresholdCase kThresholdCases[] = {
    {"StillIsAClick", 10, 0, {"Target:down", "Target:up", "Target:click"}},
    {"WithinThresholdIsAClick", 10, 9, {"Target:down", "Target:up", "Target:click"}},
    {"AtThresholdIsAClick", 10, 10, {"Target:down", "Target:up", "Target:click"}},
    {"PastThresholdIsADrag",
     10,
     11,
     {"Target:down", "Target:begin", "Target:drag", "Target:up", "Target:drop", "Target:end"}},
    {"ZeroThresholdDragsAtOnce",
     0,
     1,
     {"Target:down", "Target:begin", "Target:drag", "Target:up", "Target:drop", "Target:end"}},
    {"DpiScaledThresholdStillClicks", 30, 25, {"Target:down", "Target:up", "Target:click"}},
};

class ClickOrDrag : public EventSystemTest, public ::testing::WithParamInterface<ThresholdCase> {};

} // namespace

TEST_P(ClickOrDrag, ThresholdDecides) {
    const ThresholdCase& c = GetParam();
    EventSystem::Get().pixelDragThreshold = c.threshold;
    EXPECT_EQ(EventSystem::Get().pixelDragThreshold, c.threshold);
    Down(kMiddle);
    // The move gets a frame of its own and the release repeats its position, so a drag shows up as
    // exactly one "drag" entry.
    MoveTo(kMiddle + Vector2(c.move, 0));
    Up(kMiddle + Vector2(c.move, 0));
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Threshold, ClickOrDrag, ::testing::ValuesIn(kThresholdCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, ComingBackAfterExceedingTheThresholdIsNoClick) {
    Down(kMiddle);
    MoveTo(kMiddle + Vector2(0, 30));
    // Returning to the press point does not turn the gesture back into a click. It adds a second
    // drag, and the release over the target counts as a drop.
    MoveTo(kMiddle);
    Up(kMiddle);
    EXPECT_EQ(log, (Events{"Target:down", "Target:begin", "Target:drag", "Target:drag", "Target:up",
                           "Target:drop", "Target:end"}));
}

TEST_F(EventSystemTest, CancelledTouchReleasesWithoutClickOrDrop) {
    Down(kMiddle);
    MoveTo(kMiddle + Vector2(50, 0));
    // A cancel still closes what was opened, with up and end, but gives neither click nor drop.
    Frame({InputEvent::FingerCancel(0)});
    EXPECT_EQ(log, (Events{"Target:down", "Target:begin", "Target:drag", "Target:up", "Target:end"}));
}

TEST_F(EventSystemTest, PressOutsideAnyElementReachesNothing) {
    // The press decides who receives the gesture. This one hits nothing, so moving onto the target
    // and releasing there stays silent.
    Down({10, 10});
    MoveTo(kMiddle);
    Up(kMiddle);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, IsPointerOverUIPerFinger) {
    Frame({InputEvent::FingerDown(0, kMiddle), InputEvent::FingerDown(1, {10, 10})});
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI(0));
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI(1));
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI(2)); // no such finger
    // The fingers swap places in one frame, so both answers must flip.
    Frame({InputEvent::FingerMove(0, {10, 10}), InputEvent::FingerMove(1, kMiddle)});
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI(0));
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI(1));
}

namespace {

// Which of two overlapping elements a press reaches.
struct OrderCase {
    const char* name;
    int sortA, sortB;     // canvas sort orders (equal: both on canvas A, B the later sibling)
    bool bCatchesPointer; // B's raycastTarget
    const char* expected;
};

const OrderCase kOrderCases[] = {
    {"HigherSortOrderWins", 5, 0, true, "A:down"},
    {"LowerSortOrderLoses", 0, 5, true, "B:down"},
    {"LaterSiblingIsOnTop", 0, 0, true, "B:down"},
    {"NonTargetLetsThrough", 0, 0, false, "A:down"},
};

class HitOrder : public uitest::UIWorld, public ::testing::WithParamInterface<OrderCase> {};

} // namespace

TEST_P(HitOrder, TopMostTargetTakesThePress) {
    const OrderCase& c = GetParam();
    Events log;
    GameObject* canvasA = MakeCanvas(c.sortA);
    // Equal sort orders share one canvas, which leaves sibling order to decide. Different ones get
    // a canvas each.
    GameObject* canvasB = c.sortA == c.sortB ? canvasA : MakeCanvas(c.sortB);
    GameObject* a = MakeElement(canvasA, "A", kCentre);
    GameObject* b = MakeElement(canvasB, "B", kCentre);
    a->AddComponent<uitest::PointerRecorder>(&log);
    b->AddComponent<uitest::PointerRecorder>(&log);
    // B keeps its recorder and stays on top; with the flag off only its image stops catching the
    // pointer, so the press goes through to A.
    b->GetComponent<Image>()->raycastTarget = c.bCatchesPointer;
    Down(kMiddle);
    // Comparing the whole log also proves that the other element heard nothing.
    EXPECT_EQ(log, Events{c.expected});
}

INSTANTIATE_TEST_SUITE_P(Order, HitOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentWithAHandler) {
    // A label inside the target catches the pointer but has no handler: the target gets the press.
    MakeElement(target, "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Down(kMiddle);
    Up(kMiddle);
    EXPECT_EQ(log, (Events{"Target:down", "Target:up", "Target:click"}));
}

TEST_F(EventSystemTest, InactiveOrDisabledElementsAreSkipped) {
    target->GetComponent<uitest::PointerRecorder>()->SetEnabled(false);
    Down(kMiddle);
    Up(kMiddle);
    // Enabled again, so in the second half only the inactive object can explain the silence.
    target->GetComponent<uitest::PointerRecorder>()->SetEnabled(true);
    target->SetActive(false);
    Down(kMiddle);
    Up(kMiddle);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI(0));
}

namespace {

// A drag from a source element, ended in different places.
struct DropCase {
    const char* name;
    Vector2 end;
    bool cancel;
    Events drops;
};

// Centres of two 200×200 elements, x 300 to 500 and x 1400 to 1600, so a point can never be over
// both.
const Vector2 kSource{400, 540}, kBin{1500, 540};

// The source carries a PointerRecorder, which handles drops too, so it can receive its own.
const DropCase kDropCases[] = {
    {"EndsOverTheBin", kBin, false, {"Bin:drop"}},
    {"EndsOverEmptyScreen", {960, 100}, false, {}},
    {"EndsBackOverTheSource", kSource, false, {"Source:drop"}},
    {"CancelledOverTheBin", kBin, true, {}},
};

class DropTarget : public uitest::UIWorld, public ::testing::WithParamInterface<DropCase> {};

} // namespace

TEST_P(DropTarget, DropOnlyWhereTheDragEnds) {
    const DropCase& c = GetParam();
    // The recorders point at this local, so no frame may run once the test body has ended.
    Events log;
    GameObject* canvas = MakeCanvas();
    // With anchors at the bottom left, the position is the centre in screen pixels.
    GameObject* source = MakeElement(canvas, "Source", {{0, 0}, {0, 0}, {0.5f, 0.5f}, kSource, {200, 200}});
    GameObject* bin = MakeElement(canvas, "Bin", {{0, 0}, {0, 0}, {0.5f, 0.5f}, kBin, {200, 200}});
    source->AddComponent<uitest::PointerRecorder>(&log);
    bin->AddComponent<uitest::DropRecorder>(&log);
    Down(kSource);
    // Moves far enough to start the drag before going to the end point. Without this step the case
    // that ends at the source would have no movement at all and be a click.
    MoveTo(kSource + Vector2(300, 0));
    MoveTo(c.end);
    if (c.cancel)
        Frame({InputEvent::FingerCancel(0)});
    else
        Up(c.end);
    Events drops;
    // Only the drops are compared here; the rest of the gesture is covered by the tests above.
    for (auto& entry : log)
        if (entry.ends_with(":drop")) drops.push_back(entry);
    EXPECT_EQ(drops, c.drops);
    // End is the last event and goes to the dragged source, whether the drag was dropped or
    // cancelled.
    EXPECT_EQ(log.back(), "Source:end");
}

INSTANTIATE_TEST_SUITE_P(Drops, DropTarget, ::testing::ValuesIn(kDropCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, HandlerExceptionIsContainedAndTheGestureGoesOn) {
    struct Throwing : Behaviour, IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { throw MissingReference("gone"); }
    };
    // Sits on the same object as the recorder, so one press reaches both handlers and the
    // recorder's "down" must survive the exception.
    target->AddComponent<Throwing>();
    std::vector<std::string> errors;
    engine::Log::SetListener([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    Down(kMiddle);
    Up(kMiddle);
    engine::Log::SetListener(nullptr);
    // Only the press handler throws, so the whole gesture logs a single error.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(log, (Events{"Target:down", "Target:up", "Target:click"}));
}
