// The sandbox's drag handle moved by a finger, through the engine's event system.
#include "tests/engine/ui/PointerRecorder.h"
#include "tests/engine/ui/UIWorld.h"

#include "engine/core/Transform.h"
#include "sandbox/DragMover.h"

#include <algorithm>

using namespace engine;
using uitest::Placement;

namespace {

const Placement kCentre{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}};
const Vector2 kMiddle{960, 540};

class DragMoverTest : public uitest::UIWorld {
  protected:
    void SetUp() override {
        UIWorld::SetUp();
        canvas = MakeCanvas();
        target = MakeElement(canvas, "Target", kCentre);
        target->AddComponent<uitest::PointerRecorder>(&log);
    }
    GameObject* canvas = nullptr;
    GameObject* target = nullptr;
    std::vector<std::string> log;
};

TEST_F(DragMoverTest, DraggedHandleFollowsTheFingerAndIsDroppedOn) {
    target->AddComponent<Sandbox::DragMover>();
    auto* rect = target->GetComponent<RectTransform>();
    Down(kMiddle);
    MoveTo(kMiddle + Vector2(100, 40));
    MoveTo(kMiddle + Vector2(300, -60));
    Up(kMiddle + Vector2(300, -60));
    EXPECT_NEAR(rect->anchoredPosition.x, 300, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition.y, -60, 1e-3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Target:drop"), 1);
}

TEST_F(DragMoverTest, KeptOnScreenTheHandleStopsAtTheEdgeWithoutJumpingBack) {
    target->AddComponent<Sandbox::DragMover>();
    auto* rect = target->GetComponent<RectTransform>();
    Down(kMiddle);
    MoveTo({1700, 540}); // the handle's right edge at 1800: still inside
    MoveTo({1900, 540}); // would reach 2000: refused
    EXPECT_NEAR(rect->anchoredPosition.x, 740, 1e-3);
    MoveTo({1800, 540}); // the finger came back 100 px: so does the handle, from where it stopped
    EXPECT_NEAR(rect->anchoredPosition.x, 640, 1e-3);
    Up({1800, 540});
}

} // namespace
