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
    return camera && camera->IsVisible(position);
}

} // namespace Game
