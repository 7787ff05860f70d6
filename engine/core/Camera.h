// The orthographic camera, looking along +z. Projection lives here so visibility works headless.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"

namespace engine {

class Camera : public Behaviour {
  public:
    float orthographicSize = 5; // half the visible height in world units
    float aspect = 0;           // width / height; 0 follows the screen
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float nearClip = -1000, farClip = 1000;
    float depth = 0;

    static void Describe(TypeBuilder<Camera>& b);

    // The first enabled camera tagged "MainCamera".
    static Camera* main();

    float EffectiveAspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    // (0,0) bottom left to (1,1) top right; z is the distance along the view direction.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // On-screen test used for sounds, effects and shakes.
    bool IsVisible(const Vector3& world) const;
};

} // namespace engine
