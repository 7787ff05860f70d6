/*
 * Converts points between world, viewport and screen space for an orthographic view. The
 * conversions share ViewMatrix and the same half extents as ProjectionMatrix, so visibility agrees
 * with the projection sideways and vertically. Unless aspect is set, results follow the current
 * Screen size.
 */
#include "engine/core/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& b) {
    b.Field("orthographicSize", &Camera::orthographicSize)
        .Field("aspect", &Camera::aspect)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth);
}

// The first match in object order wins; depth plays no part. Null when there is no runtime or no
// match.
Camera* Camera::main() {
    if (!Runtime::HasCurrent()) return nullptr;
    // Asked many times a frame: walk the objects without collecting them.
    for (auto& go : Runtime::Current().objects())
        if (go->activeInHierarchy() && go->tag == "MainCamera")
            if (Camera* c = go->GetComponent<Camera>(); c && c->enabled()) return c;
    return nullptr;
}

float Camera::EffectiveAspect() const {
    if (aspect > 0) return aspect;
    // A 1600 by 800 screen gives 2; a height of 0 gives 1 and avoids the division.
    return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
    // Looks along +z with y up: flip x so that +x stays to the right on screen.
    Matrix4 world =
        glm::translate(Matrix4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    // The scale is applied after the inverse and negates z, so points ahead of the camera get a
    // negative view z. The viewport conversions negate it again to give a positive distance.
    return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4 Camera::ProjectionMatrix() const {
    float h = orthographicSize, w = orthographicSize * EffectiveAspect();
    return glm::ortho(-w, w, -h, h, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 v = ViewMatrix() * Vector4(world, 1);
    // These are half extents: size 5 and aspect 2 give w = 10, so a point 5 units right of the
    // camera lands at 5 / 20 + 0.5 = 0.75.
    float h = orthographicSize, w = orthographicSize * EffectiveAspect();
    return {v.x / (2 * w) + 0.5f, v.y / (2 * h) + 0.5f, -v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float h = orthographicSize, w = orthographicSize * EffectiveAspect();
    // Undoes WorldToViewportPoint step by step: 0.75 becomes 0.25 * 2 * 10 = 5 units right.
    Vector4 v((viewport.x - 0.5f) * 2 * w, (viewport.y - 0.5f) * 2 * h, -viewport.z, 1);
    return Vector3(glm::inverse(ViewMatrix()) * v);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width), v.y * static_cast<float>(Screen::height), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // A screen without size counts as 1 pixel, to avoid dividing by zero.
    float w = Screen::width > 0 ? static_cast<float>(Screen::width) : 1.0f;
    float h = Screen::height > 0 ? static_cast<float>(Screen::height) : 1.0f;
    return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

bool Camera::IsVisible(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    // Tests a single point, edges included. Depth is ignored, so a point behind the camera can
    // pass.
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

} // namespace engine
