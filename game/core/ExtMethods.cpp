#include "game/core/ExtMethods.h"

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"

namespace Game {

void ExtMethods::TriggerSafeDestroy(engine::GameObject& go) {
    go.transform().SetPosition(LastDestroyPosition);
    engine::Destroy(&go, 0.5f);
    LastDestroyPosition += DestroyOffsetPosY;
}

bool ExtMethods::IsVisible(const engine::Vector3& position) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    engine::Vector3 p = camera->WorldToViewportPoint(position);
    return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

} // namespace Game
