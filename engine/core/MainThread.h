// Calls posted from any thread, run on the main thread once per frame.
#pragma once
#include <functional>

namespace engine {

class MainThread {
  public:
    static void Post(std::function<void()> call);
    // Runs what was posted before this call; called by the runtime at the start of each frame.
    static void Drain();
    static void Clear();
};

} // namespace engine
