/*
 * Computes the scale between screen pixels and canvas units, and registers the canvas with the UI
 * system while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& b) {
    b.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("worldCamera", &Canvas::worldCamera);
}

float Canvas::scaleFactor() const {
    // Guards the divisions and logarithms below against zero or negative sizes.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width <= 0 || Screen::height <= 0)
        return 1.0f;
    float logWidth = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes doubling and halving cancel out. A 3840×1080 screen with a
    // 1920×1080 reference and match 0.5 has logs 1 and 0, giving 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent so that the canvas does not find itself.
    Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
    UISystem::Get().AddCanvas(*this);
    EventSystem::Get();
}

void Canvas::OnDisable() {
    // The UI system may already be gone here, so it is looked up and checked for null.
    if (auto* ui = Runtime::Current().FindSystem<UISystem>()) ui->RemoveCanvas(*this);
}

void Canvas::OnDestroy() {
    OnDisable();
}

} // namespace engine
