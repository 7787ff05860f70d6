// The world's one light: a sun from above, to the right and in front of the scene, plus ambient, so
// cube tops are brightest, fronts a little darker, sides darker still. The mesh shader evaluates it per
// vertex; scenery baked into static buffers evaluates the same on the CPU.
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/render/Material.h"

namespace engine {

class Lighting {
  public:
    static const Vector3 kToLight, kLightColor, kAmbient;

    // Inverse-transpose of the model's 3×3 part; a flattened object (zero scale) has no inverse and
    // its normals do not matter.
    static glm::mat3 NormalMatrix(const Matrix4& model);

    // What the mesh shader does to one vertex of an object with this placement and material.
    class Vertex {
      public:
        Vertex(const Matrix4& model, const Material& material, bool lit);
        Color Shade(const Vector3& normal, const Color& vertexColor) const;
        // The normal in world space, unit length (facing the camera where the object is flat).
        Vector3 Normal(const Vector3& normal) const;

      private:
        glm::mat3 normal_;
        Color color_, emission_;
        bool lit_;
    };
};

} // namespace engine
