/*
 * Translates between an AnimatedProperty with its single float and the transform, colours or
 * active flag of an object. Read and Write first sort out positions and scales, which share one
 * branch each through Axis, and then handle rotation, alpha and the active flag. Nothing is kept
 * between calls, so Read gives whatever the object holds now, including changes made by other
 * code.
 */
#include "engine/anim/AnimatedValue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// The X properties fall to the default. So do rotation, alpha and active, so the result means
// something only after IsPosition or IsScale has said yes.
int Axis(AnimatedProperty p) {
    switch (p) {
    case AnimatedProperty::PositionY:
    case AnimatedProperty::ScaleY:
        return 1;
    case AnimatedProperty::PositionZ:
    case AnimatedProperty::ScaleZ:
        return 2;
    default:
        return 0;
    }
}

bool IsPosition(AnimatedProperty p) {
    return p == AnimatedProperty::PositionX || p == AnimatedProperty::PositionY ||
           p == AnimatedProperty::PositionZ;
}

bool IsScale(AnimatedProperty p) {
    return p == AnimatedProperty::ScaleX || p == AnimatedProperty::ScaleY || p == AnimatedProperty::ScaleZ;
}

// A Graphic wins over a Renderer, and an object with neither reads as opaque.
float ReadAlpha(const GameObject& go) {
    if (auto* g = go.GetComponent<Graphic>()) return g->color.a;
    if (auto* r = go.GetComponent<Renderer>()) return r->material.color.a;
    return 1;
}

void WriteAlpha(GameObject& go, float a) {
    for (Graphic* g : go.GetComponents<Graphic>())
        g->color.a = a;
    for (Renderer* r : go.GetComponents<Renderer>())
        r->material.color.a = a;
}

} // namespace

float AnimatedValue::Read(const GameObject& go, AnimatedProperty p) {
    const Transform& t = go.transform();
    if (IsPosition(p)) return t.localPosition()[Axis(p)];
    if (IsScale(p)) return t.localScale()[Axis(p)];
    switch (p) {
    case AnimatedProperty::RotationZ:
        return t.localEulerAngles().z;
    case AnimatedProperty::Alpha:
        return ReadAlpha(go);
    default:
        // Active reads as 1 or 0, which Write turns back into the same flag.
        return go.activeSelf() ? 1.0f : 0.0f;
    }
}

void AnimatedValue::Write(GameObject& go, AnimatedProperty p, float v) {
    Transform& t = go.transform();
    if (IsPosition(p)) {
        Vector3 pos = t.localPosition();
        if (pos[Axis(p)] == v) return;
        pos[Axis(p)] = v;
        t.SetLocalPosition(pos);
    } else if (IsScale(p)) {
        Vector3 s = t.localScale();
        if (s[Axis(p)] == v) return;
        s[Axis(p)] = v;
        t.SetLocalScale(s);
    } else if (p == AnimatedProperty::RotationZ) {
        Vector3 e = t.localEulerAngles();
        // Compares the rotations and not the angles, since 370 and 10 degrees are different
        // numbers for the same turn.
        if (math::SameRotation(t.localRotation(), math::Euler({e.x, e.y, v}))) return;
        t.SetLocalEulerAngles({e.x, e.y, v});
    } else if (p == AnimatedProperty::Alpha) {
        WriteAlpha(go, v);
    } else {
        bool on = v >= 0.5f;
        if (go.activeSelf() != on) go.SetActive(on);
    }
}

} // namespace engine
