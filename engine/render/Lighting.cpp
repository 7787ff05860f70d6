/*
 * Computes on the CPU the colour of a vertex under one directional light plus ambient. A Vertex
 * captures an object's normal matrix, colours and lit flag once, and Shade then applies them to
 * each vertex.
 */
#include "engine/render/Lighting.h"

#include <algorithm>

namespace engine {

const Vector3 Lighting::kToLight = glm::normalize(Vector3(0.32f, 0.77f, -0.56f));
const Vector3 Lighting::kLightColor{0.7f, 0.7f, 0.7f};
const Vector3 Lighting::kAmbient{0.45f, 0.45f, 0.45f};

glm::mat3 Lighting::NormalMatrix(const Matrix4& model) {
    glm::mat3 linear(model);
    // The determinant is the product of the axis scales: a uniform 0.01 gives 1e-6 and is
    // inverted, while a zero axis gives 0 and keeps the plain matrix.
    return std::abs(glm::determinant(linear)) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
}

Lighting::Vertex::Vertex(const Matrix4& model, const Material& material, bool lit)
    : normal_(NormalMatrix(model)), color_(material.color),
      emission_(material.emission ? material.emissionColor : Color{0, 0, 0, 0}),
      lit_(lit && !material.unlit) {}

Vector3 Lighting::Vertex::Normal(const Vector3& normal) const {
    const Vector3 n = normal_ * normal;
    const float length = glm::length(n);
    return length > 0 ? n / length : Vector3(0, 0, -1);
}

Color Lighting::Vertex::Shade(const Vector3& normal, const Color& vertexColor) const {
    Vector3 light(1);
    // Faces turned away clamp to the ambient 0.45; one facing the light squarely reaches 0.45 +
    // 0.7 = 1.15.
    if (lit_) light = kAmbient + kLightColor * std::max(glm::dot(Normal(normal), kToLight), 0.0f);
    return {color_.r * vertexColor.r * light.x + emission_.r,
            color_.g * vertexColor.g * light.y + emission_.g,
            color_.b * vertexColor.b * light.z + emission_.b, color_.a * vertexColor.a};
}

} // namespace engine
