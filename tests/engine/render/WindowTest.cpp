// The window path; needs a display (CI runs it under a virtual X server), skipped without one.
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The display's window: its context is current on the display's render thread, not here.
SDL_Window* TheWindow() {
    for (std::uint32_t id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

TEST(WindowTest, ResizingDownToOnePixelKeepsRendering) {
    Display display;
    if (!display.OpenWindow(320, 200)) GTEST_SKIP() << "no window here: " << display.error();
    Runtime rt;
    GameObject* cam = rt.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = {1, 0, 0, 1};
    SDL_Window* window = TheWindow();
    ASSERT_NE(window, nullptr);
    for (auto [w, h] : {std::pair{1, 1}, {240, 120}}) {
        SDL_SetWindowSize(window, w, h);
        // The server applies the size asynchronously; give it a few rounds.
        for (int i = 0; i < 50 && Screen::width != w; ++i) {
            ASSERT_TRUE(display.PumpEvents());
            SDL_Delay(10);
        }
        ASSERT_EQ(Screen::width, w);
        ASSERT_EQ(Screen::height, h);
        rt.Step(1.0f / 60);
        display.RenderFrame();
        Picture image = display.Capture();
        ASSERT_EQ(image.width, w);
        EXPECT_EQ(image.Pixel(w / 2, h / 2)[0], 255);
    }
}

} // namespace
} // namespace engine
