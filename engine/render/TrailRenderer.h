// A fading ribbon behind a moving object: records the object's position every frame (in LateUpdate,
// so headless runs keep the same trail) and forgets points older than `time` seconds of game time.
#pragma once
#include "engine/core/Gradient.h"
#include "engine/render/Renderer.h"

#include <deque>

namespace engine {

class TrailRenderer : public Renderer {
  public:
    TrailRenderer() : Renderer(Kind::Trail) {}
    float time = 0.5f;                                 // seconds a point stays
    float startWidth = 0.2f, endWidth = 0;             // at the object, at the oldest point
    Gradient colorGradient = Gradient::Solid(Color{}); // 0 = at the object, 1 = oldest
    float minVertexDistance = 0.1f;                    // a new point needs at least this much movement
    bool emitting = true;                              // false: no new points; old ones still fade

    struct Point {
        Vector3 position;
        double time;
    };

    static void Describe(TypeBuilder<TrailRenderer>& b);

    void LateUpdate() override;
    void OnDisable() override;
    void Clear() { points_.clear(); }
    // Oldest first; the object's current position is not included.
    const std::deque<Point>& points() const { return points_; }

  private:
    std::deque<Point> points_;
};

} // namespace engine
