/*
 * Helps other code remove, test and spawn scene objects; the only state it keeps between calls is
 * the next parking position.
 */
#include "game/core/ExtMethods.h"

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"

namespace Game {

// The position steps down only after use: the first object parks at y 0, the second at -10, both
// at z -1000.
void ExtMethods::TriggerSafeDestroy(engine::GameObject& go) {
    go.transform().SetPosition(LastDestroyPosition);
    engine::Destroy(&go, 0.5f);
    LastDestroyPosition += DestroyOffsetPosY;
}

bool ExtMethods::IsVisible(const engine::Vector3& position) {
    engine::Camera* camera = engine::Camera::main();
    return camera && camera->IsVisible(position);
}

engine::GameObject* ExtMethods::CreateEffect(const engine::TemplateRef& effect,
                                             const engine::Vector3& position, float lifetime) {
    if (!effect) return nullptr;
    engine::GameObject* created = engine::Instantiate(effect.Get(), position, engine::math::kIdentity);
    if (created) engine::Destroy(created, lifetime);
    return created;
}

} // namespace Game
