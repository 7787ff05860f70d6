/*
 * Keeps a queue of timed positions that grows at the back and expires from the front.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& b) {
    DescribeRenderer(b);
    b.Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("colorGradient", &TrailRenderer::colorGradient)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Op("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // Without this, a re-enabled trail would join its old points to the new position.
    Clear();
}

void TrailRenderer::LateUpdate() {
    // The oldest point is in front, so the loop stops at the first one young enough.
    while (!points_.empty() && Time::time - points_.front().time > time)
        points_.pop_front();
    if (!emitting) return;
    Vector3 here = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, Time::time});
}

} // namespace engine
