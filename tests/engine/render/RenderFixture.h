// Offscreen drawing of scenes built in code; skips (with the reason) where EGL / GL ES 3 is missing.
#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace engine::test {

struct Rgb {
    int r, g, b;
};

inline bool Near(const std::array<std::uint8_t, 4>& p, Rgb want, int tolerance) {
    return std::abs(p[0] - want.r) <= tolerance && std::abs(p[1] - want.g) <= tolerance &&
           std::abs(p[2] - want.b) <= tolerance;
}

class RenderFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 320, kHeight = 180;
    static constexpr Color kBlue{0, 0, 1, 1};

    void SetUp() override {
        display_ = std::make_unique<Display>();
        if (!display_->OpenOffscreen(kWidth, kHeight))
            GTEST_SKIP() << "offscreen OpenGL ES 3 is not available here: " << display_->error();
        GameObject* go = rt_.CreateObject("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition({0, 0, -10});
        camera_ = go->AddComponent<Camera>();
        camera_->orthographicSize = 5; // 18 pixels per unit at 180 pixels high
        camera_->backgroundColor = kBlue;
    }

    GameObject* Object(const char* name, Vector3 position, Vector3 scale = {1, 1, 1}) {
        GameObject* go = rt_.CreateObject(name);
        go->transform().SetPosition(position);
        go->transform().SetLocalScale(scale);
        return go;
    }

    Picture Frame() { return display_->Capture(); }

    // Pixels of the image that differ from the background by more than a little.
    static int CountNotBackground(const Picture& image, int x0 = 0, int y0 = 0, int x1 = kWidth,
                                  int y1 = kHeight) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!Near(image.Pixel(x, y), {0, 0, 255}, 8)) ++n;
        return n;
    }

    Runtime rt_;
    std::unique_ptr<Display> display_;
    Camera* camera_ = nullptr;
};

} // namespace engine::test
