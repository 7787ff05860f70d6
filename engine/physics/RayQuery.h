// Ray casts over the Bullet world, filtered by layer mask and trigger inclusion. A collider that
// contains the ray's origin is not hit (the ray starts inside it and only leaves it).
#pragma once
#include "engine/core/MathTypes.h"

#include <cstdint>
#include <vector>

namespace engine {

class BulletScene;
struct ColliderEntry;

class RayQuery {
  public:
    struct Ray {
        Vector3 origin{0, 0, 0};
        Vector3 direction{0, 0, 1}; // unit
        float length = 0;           // finite
        uint32_t layerMask = 0xFFFFFFFFu;
        bool hitTriggers = true;
    };
    struct Hit {
        ColliderEntry* entry = nullptr;
        float distance = 0;
        Vector3 point{0, 0, 0};
        Vector3 normal{0, 0, 0};
    };

    static bool Closest(BulletScene& scene, const Ray& ray, Hit& hit);
    // Every collider hit, nearest first.
    static std::vector<Hit> All(BulletScene& scene, const Ray& ray);
};

} // namespace engine
