/*
 * Holds a line's points, widths and colour gradient, and produces the world-space path from them.
 * Writes outside the point range are logged and dropped, while reads outside it quietly give zero,
 * so SetPositionCount has to make room before SetPosition.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& b) {
    DescribeRenderer(b);
    b.Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("colorGradient", &LineRenderer::colorGradient)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line instead of wrapping to a huge size.
    positions.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("{}: LineRenderer.SetPosition index {} out of range (count {})", name(), index,
                     positionCount());
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0);
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    // Colour and alpha have separate keys, so each end's alpha is passed again at times 0 and 1.
    colorGradient = Gradient{{{0, start}, {1, end}}, {{0, start.a}, {1, end.a}}};
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points = positions;
    // Closing repeats the first point, so 4 corners give 5 points; two points would only retrace
    // the same segment.
    if (loop && points.size() > 2) points.push_back(points.front());
    if (!useWorldSpace)
        for (Vector3& p : points)
            p = transform().TransformPoint(p);
    return points;
}

} // namespace engine
