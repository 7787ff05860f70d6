/*
 * Resolves a UI object's rectangle and its mapping to screen pixels by recursion. Of climbs the
 * parents until it meets a root canvas or runs out of parents, then Child is applied level by
 * level on the way back down. The rectangle stays in unscaled canvas units, while canvas scale,
 * local position, scale and rotation gather in the matrix. Nothing is cached, so a query walks the
 * chain again and sees the current fields.
 */
#include "engine/ui/ElementLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// glm matrices are indexed by column, so m[2] is the translation column.
glm::mat3 Translation(Vector2 t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1);
    return m;
}

// The Transform's part: turn and scale around the pivot, then shift by the local position.
glm::mat3 TransformOffset(const Transform& t, Vector2 pivot) {
    Vector3 p = t.localPosition();
    Vector3 s = t.localScale();
    Quaternion q = t.localRotation();
    bool turned = !math::SameRotation(q, math::kIdentity);
    if (p.x == 0 && p.y == 0 && s.x == 1 && s.y == 1 && !turned) return glm::mat3(1.0f);
    glm::mat3 m(1.0f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    if (turned) {
        float a = glm::radians(math::EulerAngles(q).z);
        glm::mat3 r(1.0f);
        r[0] = {std::cos(a), std::sin(a), 0};
        r[1] = {-std::sin(a), std::cos(a), 0};
        m = r * m;
    }
    // Reads right to left: the pivot goes to the origin, scale then rotation apply, and the result
    // returns to the pivot plus the local position. With pivot (50,20), scale 2 and position
    // (5,0), point (60,20) becomes (10,0), (20,0), then (75,20).
    return Translation(pivot + Vector2(p.x, p.y)) * m * Translation(-pivot);
}

} // namespace

ElementLayout ElementLayout::ForCanvas(const Canvas& canvas) {
    ElementLayout l;
    float s = canvas.scaleFactor();
    l.size = canvas.size();
    l.toScreen = glm::mat3(1.0f);
    l.toScreen[0][0] = s;
    l.toScreen[1][1] = s;
    return l;
}

ElementLayout ElementLayout::Child(const GameObject& child) const {
    ElementLayout l;
    l.toScreen = toScreen;
    const RectTransform* rt = child.GetComponent<RectTransform>();
    if (!rt) {
        l.min = min;
        l.size = size;
        l.pivot = {0.5f, 0.5f};
    } else {
        // With a parent 200 wide at min 0, anchors 0 and 1, sizeDelta -20, pivot 0.5 and no
        // anchoredPosition, the width is 180, the pivot lands at 100 and min at 10.
        Vector2 aMin = min + rt->anchorMin * size;
        Vector2 aMax = min + rt->anchorMax * size;
        l.size = aMax - aMin + rt->sizeDelta;
        l.pivot = rt->pivot;
        Vector2 pivotPos = aMin + (aMax - aMin) * rt->pivot + rt->anchoredPosition;
        l.min = pivotPos - l.size * rt->pivot;
    }
    // The child's offset stands on the right so that it acts first, in layout units; the parent's
    // mapping then carries it to pixels.
    l.toScreen = toScreen * TransformOffset(child.transform(), l.pivotPoint());
    return l;
}

ElementLayout ElementLayout::Of(const GameObject& object) {
    // A root canvas ends the climb, so Transforms above it and its own offsets have no effect.
    if (const Canvas* c = object.GetComponent<Canvas>(); c && c->isRootCanvas()) return ForCanvas(*c);
    return ParentOf(object).Child(object);
}

ElementLayout ElementLayout::ParentOf(const GameObject& object) {
    if (Transform* parent = object.transform().parent()) return Of(parent->gameObject());
    ElementLayout screen;
    screen.size = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    return screen;
}

Vector2 ElementLayout::ToScreen(Vector2 p) const {
    glm::vec3 s = toScreen * glm::vec3(p, 1);
    return {s.x, s.y};
}

Vector2 ElementLayout::FromScreen(Vector2 p) const {
    glm::vec3 l = glm::inverse(toScreen) * glm::vec3(p, 1);
    return {l.x, l.y};
}

std::array<Vector2, 4> ElementLayout::ScreenCorners() const {
    Vector2 max = min + size;
    return {ToScreen(min), ToScreen({min.x, max.y}), ToScreen(max), ToScreen({max.x, min.y})};
}

ScreenRect ElementLayout::ScreenBounds() const {
    auto c = ScreenCorners();
    Vector2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool ElementLayout::Contains(Vector2 screenPoint) const {
    // A zero scale leaves the matrix without an inverse, so this must come before FromScreen.
    if (size.x <= 0 || size.y <= 0 || glm::determinant(toScreen) == 0) return false;
    Vector2 p = FromScreen(screenPoint);
    // Testing in layout space respects rotation, unlike ScreenBounds. The upper edges are
    // excluded, so neighbours sharing an edge do not both claim a point on it.
    return p.x >= min.x && p.x < min.x + size.x && p.y >= min.y && p.y < min.y + size.y;
}

float ElementLayout::verticalScale() const {
    // The length of the y column ignores rotation and is positive even for a mirrored element.
    return glm::length(glm::vec2(toScreen[1]));
}

float ElementLayout::rotationDegrees() const {
    return glm::degrees(std::atan2(toScreen[0][1], toScreen[0][0]));
}

} // namespace engine
