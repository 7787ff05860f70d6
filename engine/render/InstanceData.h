// Per-instance attributes of the mesh program, laid out as the vertex shader reads them.
#pragma once

namespace engine {

struct InstanceData {
    float model[16]; // column-major model matrix
    float normal[9]; // column-major inverse-transpose of the model's 3×3 part
    float color[4];
    float emission[4]; // rgb added after lighting; a = 1 lit, 0 unlit
    float uv[4];       // tiling xy, offset zw

    // Draws vertices as they are: identity matrices, white, unlit, untiled.
    static InstanceData Identity() {
        return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
                {1, 0, 0, 0, 1, 0, 0, 0, 1},
                {1, 1, 1, 1},
                {0, 0, 0, 0},
                {1, 1, 0, 0}};
    }
};

} // namespace engine
