// Owns the frame's overlay draw lists: cleared at FrameBegin, filled by the UI, drawn by the renderer
// (the background list before the world, the overlay list over it).
#pragma once
#include "engine/core/System.h"
#include "engine/render/OverlayDrawList.h"

namespace engine {

class OverlaySystem : public System {
  public:
    // The list of the current runtime (creates the system on first use).
    static OverlayDrawList& List();
    static OverlayDrawList& BackgroundList();

    void FrameBegin() override {
        list_.Clear();
        background_.Clear();
    }
    OverlayDrawList& list() { return list_; }
    OverlayDrawList& background() { return background_; }

  private:
    OverlayDrawList list_;
    OverlayDrawList background_;
};

} // namespace engine
