// Holds frames to a fixed rate by sleeping off what is left of each one, for displays without working
// vsync (virtual displays, some drivers) and for runs that keep a window's pace without a window.
#pragma once
#include <chrono>

namespace engine {

class FramePacer {
  public:
    explicit FramePacer(int framesPerSecond = 60) { SetRate(framesPerSecond); }

    // 0 or less: no pacing. Starts the schedule again.
    void SetRate(int framesPerSecond);
    int rate() const { return rate_; }
    // Sleeps until the current frame is due to end.
    void Wait();

  private:
    using Clock = std::chrono::steady_clock;
    int rate_ = 0;
    Clock::time_point next_{};
};

} // namespace engine
