// A strip of grass along the top of a ground block, switched on by the level set-up in grass levels.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/core/IGrass.h"

namespace Game {

class GrassControl : public engine::Behaviour, public IGrass {
  public:
    static constexpr float GRASS_DEPTH = -0.49f; // just in front of the block's face
    static constexpr float GRASS_HEIGHT = 0.2f;  // sprite height

    engine::TemplateRef prefabGrass; // a grass sprite strip
    bool isDisableGrass = false;     // this block never gets grass

    static void Describe(engine::TypeBuilder<GrassControl>& b);

    bool IsDisableGrass() const override { return isDisableGrass; }
    void SetGrass(bool isGrassEnable) override;
    engine::GameObject* Grass() const { return grass.get(); }

  private:
    engine::Ref<engine::GameObject> grass;
};

} // namespace Game
