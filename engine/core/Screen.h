// Screen size in pixels and pixel density; set by the window, or by headless runs and tests.
#pragma once

namespace engine {

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpi = 160;
};

} // namespace engine
