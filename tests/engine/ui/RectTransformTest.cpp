// Where anchored elements land on screens of different sizes, and how Transform offsets move them.
#include "UIWorld.h"

#include "engine/core/Transform.h"

using namespace engine;
using uitest::Placement;

namespace {

struct RectCase {
    const char* name;
    int width, height;
    float match;
    Placement placement;
    ScreenRect expected;
};

const Placement kBottomLeft{{0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}};
const Placement kTopRight{{1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -60}, {200, 120}};
const Placement kBottomStrip{{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 80}};

const RectCase kRectCases[] = {
    {"ReferenceBottomLeft", 1920, 1080, 0, kBottomLeft, {20, 30, 100, 50}},
    {"ReferenceTopRight", 1920, 1080, 0, kTopRight, {1720, 960, 200, 120}},
    {"ReferenceStrip", 1920, 1080, 0, kBottomStrip, {20, 10, 1880, 80}},
    // 1280×720 matched on width: two thirds of everything.
    {"SmallBottomLeft", 1280, 720, 0, kBottomLeft, {40.f / 3, 20, 200.f / 3, 100.f / 3}},
    {"SmallTopRight", 1280, 720, 0, kTopRight, {3440.f / 3, 640, 400.f / 3, 80}},
    {"SmallStrip", 1280, 720, 0, kBottomStrip, {40.f / 3, 20.f / 3, 3760.f / 3, 160.f / 3}},
    // A wide phone matched on height: scale 1, the canvas is wider than the reference.
    {"WideByHeightTopRight", 2400, 1080, 1, kTopRight, {2200, 960, 200, 120}},
    {"WideByHeightStrip", 2400, 1080, 1, kBottomStrip, {20, 10, 2360, 80}},
    // The same phone matched on width: scale 1.25, the canvas is 1920×864.
    {"WideByWidthBottomLeft", 2400, 1080, 0, kBottomLeft, {25, 37.5f, 125, 62.5f}},
    {"WideByWidthTopRight", 2400, 1080, 0, kTopRight, {2150, 930, 250, 150}},
};

class RectTransformRects : public uitest::UIWorld, public ::testing::WithParamInterface<RectCase> {};

void ExpectRect(const ScreenRect& r, const ScreenRect& e) {
    EXPECT_NEAR(r.x, e.x, 1e-3);
    EXPECT_NEAR(r.y, e.y, 1e-3);
    EXPECT_NEAR(r.width, e.width, 1e-3);
    EXPECT_NEAR(r.height, e.height, 1e-3);
}

} // namespace

TEST_P(RectTransformRects, LandsWhereItsAnchorsSay) {
    const RectCase& c = GetParam();
    SetScreen(c.width, c.height);
    GameObject* canvas = MakeCanvas(0, c.match);
    GameObject* e = MakeElement(canvas, "E", c.placement);
    auto* rect = e->GetComponent<RectTransform>();
    ExpectRect(rect->GetScreenRect(), c.expected);
    auto corners = rect->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, c.expected.x, 1e-3);
    EXPECT_NEAR(corners[2].y, c.expected.y + c.expected.height, 1e-3);
    // The screen position is the pivot; putting it back where it is changes nothing.
    Vector2 before = rect->anchoredPosition;
    rect->SetScreenPosition(rect->screenPosition());
    EXPECT_NEAR(rect->anchoredPosition.x, before.x, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition.y, before.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, RectTransformRects, ::testing::ValuesIn(kRectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A button centred in a panel that covers the left half of the screen.
class RectTransformNesting : public uitest::UIWorld {
  protected:
    void SetUp() override {
        UIWorld::SetUp();
        GameObject* canvas = MakeCanvas();
        panel = MakeElement(canvas, "Panel", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        button = MakeElement(panel, "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}});
    }
    ScreenRect ButtonRect() const { return button->GetComponent<RectTransform>()->GetScreenRect(); }
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
};

TEST_F(RectTransformNesting, ChildFollowsParentRectAndTransformOffsets) {
    ExpectRect(ButtonRect(), {430, 520, 100, 40});
    EXPECT_EQ(panel->GetComponent<RectTransform>()->rectSize(), Vector2(960, 1080));
    // A local position (canvas units) shifts the panel and everything in it: how panels slide.
    panel->transform().SetLocalPosition({-200, 0, 0});
    ExpectRect(ButtonRect(), {230, 520, 100, 40});
    // Scale works around the pivot: the button's centre stays on the panel's centre.
    panel->transform().SetLocalPosition({0, 0, 0});
    panel->transform().SetLocalScale({2, 2, 1});
    ExpectRect(ButtonRect(), {380, 500, 200, 80});
    // A quarter turn of the panel swaps the button's width and height on screen.
    panel->transform().SetLocalScale({1, 1, 1});
    panel->transform().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(ButtonRect(), {460, 490, 40, 100});
}

TEST_F(RectTransformNesting, ScreenPositionMovesByScreenPixelsAtAnyScale) {
    SetScreen(1280, 720); // 2/3 pixel per canvas unit
    auto* rect = button->GetComponent<RectTransform>();
    EXPECT_EQ(rect->rectSize(), Vector2(100, 40)); // canvas units do not change with the screen
    Vector2 p = rect->screenPosition();
    rect->SetScreenPosition(p + Vector2(20, -10));
    EXPECT_NEAR(rect->anchoredPosition.x, 30, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition.y, -15, 1e-3);
    EXPECT_NEAR(rect->screenPosition().x, p.x + 20, 1e-3);
}
