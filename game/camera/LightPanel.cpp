/*
 * Copies the red, green and blue of the parent's mesh material to this object's own material once
 * at start, with alpha as the opacity. Call SetColor again after the parent's colour or alpha
 * changes; without a parent or either renderer it changes nothing.
 */
#include "game/camera/LightPanel.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace CameraControl {

void LightPanel::Describe(engine::TypeBuilder<LightPanel>& b) {
    b.Field("alpha", &LightPanel::alpha).Op("SetColor", &LightPanel::SetColor);
}

void LightPanel::Start() {
    SetColor();
}

void LightPanel::SetColor() {
    engine::Transform* parent = transform().parent();
    auto* source = parent ? parent->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    auto* own = GetComponent<engine::MeshRenderer>();
    if (!source || !own) return;
    engine::Color c = source->material.color;
    own->material.color = {c.r, c.g, c.b, alpha};
    own->material.transparent = true;
}

} // namespace CameraControl
