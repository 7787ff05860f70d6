// A runtime with a scripted finger and helpers to build UI trees in code, for the UI tests.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

namespace uitest {

// Gives each UI test its own runtime, fed by a scripted input source in place of a real finger.
// Tests build a canvas, hang elements on it with a Placement, and then call Down, MoveTo and Up,
// each of which queues one event and runs one frame. Screen size and component registry are
// global, so SetUp prepares them and TearDown sets the size again.
struct Placement {
    // Tests fill this by position in braces, so the member order matters. The size is added to the
    // span between the anchors: {0, 0} with anchors from 0 to 1 fills the parent.
    engine::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0}, size{100, 100};
};

class UIWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& registry = engine::ComponentRegistry::Global();
        // The registry outlives a single test; "Canvas" stands for the whole set of UI types.
        if (!registry.Has("Canvas")) engine::RegisterUITypes(registry);
        SetScreen(1920, 1080);
        input = std::make_shared<engine::ScriptedInputSource>();
        // The source is shared, so the test can go on adding events while the system reads them.
        rt.GetSystem<engine::InputSystem>().SetSource(input);
    }
    void TearDown() override { SetScreen(1280, 720); }

    static void SetScreen(int w, int h) {
        engine::Screen::width = w;
        engine::Screen::height = h;
    }

    engine::GameObject* MakeCanvas(int sortOrder = 0, float match = 0) {
        engine::GameObject* go = rt.CreateObject("Canvas");
        go->AddComponent<engine::RectTransform>();
        auto* c = go->AddComponent<engine::Canvas>();
        c->sortOrder = sortOrder;
        // 0 scales by width and 1 by height: 2400×1080 gives 1.25 pixels per unit at 0 and 1 at 1.
        c->matchWidthOrHeight = match;
        return go;
    }

    // An element with a RectTransform and, when `image`, a plain Image that catches the pointer.
    engine::GameObject* MakeElement(engine::GameObject* parent, const std::string& name, const Placement& p,
                                    bool image = true) {
        engine::GameObject* go = rt.CreateObject(name, &parent->transform());
        auto* rt2 = go->AddComponent<engine::RectTransform>();
        rt2->anchorMin = p.anchorMin;
        rt2->anchorMax = p.anchorMax;
        rt2->pivot = p.pivot;
        rt2->anchoredPosition = p.position;
        rt2->sizeDelta = p.size;
        if (image) go->AddComponent<engine::Image>();
        return go;
    }

    // Runs one frame with these finger events.
    void Frame(std::initializer_list<engine::InputEvent> events = {}) {
        // Events are filed under the source's current frame before the step that reads them. With
        // none given, time just moves on by 1/60 second.
        for (auto& e : events)
            input->Add(input->frame(), e);
        rt.Step(1.0f / 60);
    }
    void Down(engine::Vector2 p, int finger = 0) { Frame({engine::InputEvent::FingerDown(finger, p)}); }
    void MoveTo(engine::Vector2 p, int finger = 0) { Frame({engine::InputEvent::FingerMove(finger, p)}); }
    void Up(engine::Vector2 p, int finger = 0) { Frame({engine::InputEvent::FingerUp(finger, p)}); }

    engine::Runtime rt;
    std::shared_ptr<engine::ScriptedInputSource> input;
};

} // namespace uitest
