/*
 * Files events under a count of polls, so Poll must run exactly once a frame.
 */
#include "RecordingInputSource.h"

void RecordingInputSource::Poll(std::vector<engine::InputEvent>& out) {
    size_t first = out.size();
    inner_->Poll(out);
    for (size_t i = first; i < out.size(); ++i)
        script_.Add(frame_, out[i]);
    // Idle polls lengthen the run too: three without events give lastFrame 3.
    script_.lastFrame = std::max(script_.lastFrame, frame_ + 1);
    ++frame_;
}
