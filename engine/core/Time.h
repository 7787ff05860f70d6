// Frame clock. Written by the runtime only; read everywhere.
#pragma once

namespace engine {

struct Time {
    static inline float deltaTime = 0;          // scaled and capped; the fixed step inside FixedUpdate
    static inline float unscaledDeltaTime = 0;  // real frame time
    static inline float timeScale = 1;          // 0 pauses game time
    static inline float fixedDeltaTime = 0.02f; // seconds of game time per physics step
    static inline float maximumDeltaTime = 0.333f;
    static inline double time = 0; // game time since start
    static inline double fixedTime = 0;
    static inline double realtimeSinceStartup = 0;
    static inline long frameCount = 0;
    static inline bool inFixedStep = false;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        fixedDeltaTime = 0.02f;
        time = fixedTime = realtimeSinceStartup = 0;
        frameCount = 0;
        inFixedStep = false;
    }
};

} // namespace engine
