// Base of everything drawn in the world: its material and its place among transparent objects.
// While enabled on an active object it is listed in the runtime's RenderList.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
  public:
    enum class Kind { Mesh, Sprite, Particles, Line, Trail, Text };

    Material material;
    // Transparent objects draw by ascending sortingOrder, then back to front.
    int sortingOrder = 0;

    template <class T> static void DescribeRenderer(TypeBuilder<T>& b) {
        b.Field("material", &Renderer::material).Field("sortingOrder", &Renderer::sortingOrder);
    }

    Kind kind() const { return kind_; }
    // Subclasses that override these call them too.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    explicit Renderer(Kind kind) : kind_(kind) {}

  private:
    const Kind kind_;
    bool listed_ = false;
};

} // namespace engine
