// A strip through a list of points, always facing the camera, with widths and colours along its length.
#pragma once
#include "engine/core/Gradient.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
  public:
    LineRenderer() : Renderer(Kind::Line) {}
    std::vector<Vector3> positions;
    float startWidth = 0.1f, endWidth = 0.1f;          // world units, interpolated along the length
    Gradient colorGradient = Gradient::Solid(Color{}); // 0 = first point, 1 = last, by length
    bool useWorldSpace = true;                         // false: points are in the object's space
    bool loop = false;                                 // joins the last point back to the first

    static void Describe(TypeBuilder<LineRenderer>& b);

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; existing ones are kept.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (and warned about).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    void SetWidth(float start, float end);
    void SetColors(const Color& start, const Color& end);

    // The points in world space.
    std::vector<Vector3> WorldPoints() const;
};

} // namespace engine
