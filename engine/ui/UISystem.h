// Keeps the enabled canvases and, once a frame after LateUpdate, turns every visible graphic into the
// overlay draw list that the renderer paints over the world. Headless runtimes fill the list too, so
// tests and screenshots see what would be drawn; only a runtime marked as never drawn skips it.
#pragma once
#include "engine/core/System.h"
#include "engine/ui/ElementLayout.h"

#include <vector>

namespace engine {

class Canvas;
class Graphic;

class UISystem : public System {
  public:
    struct DrawnGraphic {
        Graphic* graphic;
        ElementLayout layout;
    };

    // The current runtime's UI system.
    static UISystem& Get();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Root canvases back to front: ascending sort order, equal orders in the order they were enabled.
    std::vector<Canvas*> rootCanvases() const;
    // Every enabled graphic on an active object, back to front (canvas order, then depth-first
    // hierarchy order: a later sibling and a child cover what comes before them).
    std::vector<DrawnGraphic> CollectGraphics() const;

    void FrameEnd() override;

  private:
    std::vector<Canvas*> canvases_;
};

} // namespace engine
