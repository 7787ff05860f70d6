// Project settings from content/project.json: scenes by index, tags, layers and their collision matrix.
#pragma once
#include "engine/core/MathTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Project {
  public:
    // Shorter steps would take the frame's whole time budget in physics steps; longer ones tunnel.
    static constexpr float MIN_FIXED_TIMESTEP = 0.001f;
    static constexpr float MAX_FIXED_TIMESTEP = 0.1f;

    std::vector<std::string> scenes; // content paths, without ".json"
    std::vector<std::string> tags{"Untagged", "MainCamera"};
    std::array<std::string, 32> layers{"Default"};
    std::array<uint32_t, 32> collisionMatrix; // bit j of row i: layers i and j collide
    Vector3 gravity{0, -40, 0};
    float fixedTimestep = 0.02f; // seconds, MIN_FIXED_TIMESTEP ... MAX_FIXED_TIMESTEP
    bool queriesHitTriggers = true;

    Project();
    // Reads the file; on any problem logs an error naming it and keeps the defaults.
    bool Load(const std::string& path);

    int LayerIndex(const std::string& name) const;
    bool HasTag(const std::string& tag) const;
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
};

} // namespace engine
