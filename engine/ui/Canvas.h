// Root of a screen-space UI tree. Its rectangle is the whole screen, measured in canvas units: the
// screen size divided by a scale factor that maps the 1920×1080 reference onto the actual screen.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas : public Behaviour {
  public:
    Vector2 referenceResolution{1920, 1080};
    // 0 scales with the screen width, 1 with the height; values between blend logarithmically.
    float matchWidthOrHeight = 0;
    // Higher draws on top and receives pointer events first.
    int sortOrder = 0;
    // Set: the canvas is this camera's backdrop, drawn behind the world instead of over it.
    Ref<Camera> worldCamera;

    static void Describe(TypeBuilder<Canvas>& b);

    // Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    // The screen in canvas units.
    Vector2 size() const;
    // A canvas below another canvas is laid out and drawn as part of the outer one.
    bool isRootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace engine
