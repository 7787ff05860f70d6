#include "engine/core/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

void FramePacer::SetRate(int framesPerSecond) {
    rate_ = std::max(0, framesPerSecond);
    next_ = {};
}

// Frames are due on a fixed schedule, so a sleep that runs late is made up by the next one instead of
// stretching every frame; a frame far behind (a hitch, a drag of the window) starts the schedule again
// rather than rushing to catch up.
void FramePacer::Wait() {
    if (rate_ <= 0) return;
    auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate_));
    auto now = Clock::now();
    if (next_ == Clock::time_point{} || now - next_ > frame) next_ = now;
    if (now < next_) std::this_thread::sleep_until(next_);
    next_ += frame;
}

} // namespace engine
