// Owns the frame's overlay draw list: cleared at FrameBegin, filled by the UI, drawn by the renderer.
#pragma once
#include "engine/core/System.h"
#include "engine/render/OverlayDrawList.h"

namespace engine {

class OverlaySystem : public System {
  public:
    // The list of the current runtime (creates the system on first use).
    static OverlayDrawList& List();

    void FrameBegin() override { list_.Clear(); }
    OverlayDrawList& list() { return list_; }

  private:
    OverlayDrawList list_;
};

} // namespace engine
