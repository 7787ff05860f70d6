/*
 * Hands the main camera to a canvas as its worldCamera once, in Start; if the canvas or the camera
 * is missing, it logs a warning and leaves the canvas unchanged.
 */
#include "game/ui/CanvasBackground.h"

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace UIs {

void CanvasBackground::Describe(engine::TypeBuilder<CanvasBackground>& b) {
    b.Field("canvas", &CanvasBackground::canvas);
}

void CanvasBackground::Start() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    engine::Camera* camera = engine::Camera::main();
    if (!canvas || !camera) {
        engine::Log::Warning("CanvasBackground on \"{}\" has no canvas or no main camera", gameObject().name);
        return;
    }
    canvas->worldCamera = camera;
}

} // namespace UIs
