// Base of everything drawn in the world: its material and its place among transparent objects.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
  public:
    Material material;
    // Transparent objects draw by ascending sortingOrder, then back to front.
    int sortingOrder = 0;

    template <class T> static void DescribeRenderer(TypeBuilder<T>& b) {
        b.Field("material", &Renderer::material).Field("sortingOrder", &Renderer::sortingOrder);
    }
};

} // namespace engine
