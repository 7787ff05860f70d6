// Passes the window's input through and keeps every event with its frame, for --record.
#pragma once
#include "ReplayScript.h"

#include "engine/input/InputSource.h"

#include <memory>

class RecordingInputSource : public engine::InputSource {
  public:
    RecordingInputSource(std::shared_ptr<engine::InputSource> inner, ReplayScript& script)
        : inner_(std::move(inner)), script_(script) {}

    void Poll(std::vector<engine::InputEvent>& out) override;

  private:
    std::shared_ptr<engine::InputSource> inner_;
    ReplayScript& script_;
    long frame_ = 0;
};
