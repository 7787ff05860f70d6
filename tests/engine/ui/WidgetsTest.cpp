// Buttons and sliders driven by a finger: what they call, how they look, what values they take.
#include "UIWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

using namespace engine;
using uitest::Placement;
using Events = std::vector<std::string>;

namespace {

// Centre of the button and of the slider track. The 300 by 100 button covers x 810 to 1110 and y
// 490 to 590 around it.
const Vector2 kMiddle{960, 540};

class ButtonTest : public uitest::UIWorld {
  protected:
    // Each listener appends its own word to one shared list, so a test can check the order of the
    // calls as well as which ones came.
    void SetUp() override {
        UIWorld::SetUp();
        GameObject* canvas = MakeCanvas();
        GameObject* go =
            MakeElement(canvas, "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100}});
        button = go->AddComponent<Button>();
        button->onPress.AddListener([this] { events.push_back("press"); });
        button->onRelease.AddListener([this] { events.push_back("release"); });
        button->onClick.AddListener([this] { events.push_back("click"); });
    }
    Button* button = nullptr;
    Events events;
};

} // namespace

TEST_F(ButtonTest, TapPressesReleasesAndClicks) {
    Down(kMiddle);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->targetGraphic->tint, button->pressedColor);
    Up(kMiddle);
    EXPECT_EQ(events, (Events{"press", "release", "click"}));
    EXPECT_EQ(button->targetGraphic->tint, button->normalColor);
}

// The point (100, 100) lies far outside the button's 810 to 1110 span. A press is still paired
// with a release there, but a click needs the finger to lift over the button.
TEST_F(ButtonTest, SlidingOffReleasesWithoutClick) {
    Down(kMiddle);
    MoveTo({100, 100});
    Up({100, 100});
    EXPECT_EQ(events, (Events{"press", "release"}));
}

// Both ways to a click are tried, the finger and a direct Click(), and neither may reach a
// listener. The pointer must still count as over the UI, so a disabled button does not let touches
// through to what lies behind it.
TEST_F(ButtonTest, NotInteractableCallsNothingButStillCatchesThePointer) {
    button->interactable = false;
    Frame();
    EXPECT_EQ(button->targetGraphic->tint, button->disabledColor);
    Down(kMiddle);
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI(0));
    Up(kMiddle);
    button->Click();
    EXPECT_TRUE(events.empty());
}

// AddListener returns the id that RemoveListener needs. The first Click reaches both listeners in
// the order they were added, the second only the one from SetUp.
TEST_F(ButtonTest, ListenersCanBeRemoved) {
    int id = button->onClick.AddListener([this] { events.push_back("second"); });
    button->Click();
    button->onClick.RemoveListener(id);
    button->Click();
    EXPECT_EQ(events, (Events{"click", "second", "click"}));
}

namespace {

// A horizontal slider whose handle moves in a slide area 800 units wide, centred on the screen.
class SliderTest : public uitest::UIWorld {
  protected:
    // The area has stretched anchors and no size of its own, so it fills the 800 unit slider from
    // x 560 to 1360. The handle's two x anchors are equal, and the slider places the handle by
    // moving them: value 0.75 puts it at 560 + 600 = 1160.
    void SetUp() override {
        UIWorld::SetUp();
        GameObject* canvas = MakeCanvas();
        GameObject* go =
            MakeElement(canvas, "Slider", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 60}});
        GameObject* area = MakeElement(go, "Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, false);
        GameObject* handle = MakeElement(area, "Handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {40, 0}});
        slider = go->AddComponent<Slider>();
        slider->handleRect = handle->GetComponent<RectTransform>();
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        handleRect = handle->GetComponent<RectTransform>();
    }
    // Screen x of a slider value.
    static float At(float value) { return 560 + 800 * value; }
    Slider* slider = nullptr;
    RectTransform* handleRect = nullptr;
    std::vector<float> values;
};

// One drag along the track. The ends may lie outside 0 to 1, which puts the finger beyond the
// track, while the expected value stays inside that range.
struct SliderDragCase {
    const char* name;
    float from, to; // slider values where the finger goes down and where it is released
    float expected;
};

const SliderDragCase kSliderDrags[] = {
    {"ToThreeQuarters", 0.1f, 0.75f, 0.75f},
    {"BackToZero", 0.5f, 0.0f, 0.0f},
    {"PastTheEndClamps", 0.5f, 1.4f, 1.0f},
    {"BeforeTheStartClamps", 0.5f, -0.3f, 0.0f},
    // Five pixels is inside the drag threshold, yet a slider follows at once.
    {"TinyMoveFollowsAtOnce", 0.5f, 0.5f + 5.0f / 800, 0.5f + 5.0f / 800},
};

class SliderDrag : public SliderTest, public ::testing::WithParamInterface<SliderDragCase> {};

} // namespace

// Touching the track already moves the value to the finger, before any drag. The later points are
// 5 pixels higher to show that only x counts. In the smallest case the finger goes from x 960 to
// 965 and the value from 0.5 to 0.50625.
TEST_P(SliderDrag, ValueFollowsTheFinger) {
    const SliderDragCase& c = GetParam();
    Down({At(c.from), 540});
    EXPECT_NEAR(slider->value(), c.from, 1e-4);
    MoveTo({At(c.to), 545});
    EXPECT_NEAR(slider->value(), c.expected, 1e-4);
    Up({At(c.to), 545});
    EXPECT_NEAR(slider->value(), c.expected, 1e-4);
    EXPECT_NEAR(handleRect->anchorMin.x, c.expected, 1e-4);
    EXPECT_NEAR(handleRect->screenPosition().x, At(c.expected), 1e-2);
    // Has to stop the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), c.expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Drags, SliderDrag, ::testing::ValuesIn(kSliderDrags),
                         [](const auto& info) { return std::string(info.param.name); });

// 2.5 clamps to 1 and notifies, and setting 1 again changes nothing. The silent 0.25 leaves no
// entry but does change the value, so -1, clamped to 0, is a real change and notifies.
TEST_F(SliderTest, SetValueClampsAndNotifiesOnlyOnChange) {
    slider->SetValue(2.5f);
    slider->SetValue(1.0f);
    slider->SetValueWithoutNotify(0.25f);
    slider->SetValue(-1);
    EXPECT_EQ(values, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(handleRect->anchorMax.x, 0.0f);
}

// The value starts at 0 and the finger goes down at 0.8, so a slider that reacted to the touch or
// to the drag would show it.
TEST_F(SliderTest, NotInteractableIgnoresTheFinger) {
    slider->interactable = false;
    Down({At(0.8f), 540});
    MoveTo({At(0.2f), 540});
    Up({At(0.2f), 540});
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(values.empty());
}
