/*
 * Creates and removes one grass strip for a block on request. SetGrass is the single entry point,
 * and the grass reference is its state: a set reference means a strip exists, so repeated calls
 * with the same argument change nothing.
 */
#include "game/world/GrassControl.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelConstants.h"

namespace Game {

void GrassControl::Describe(engine::TypeBuilder<GrassControl>& b) {
    b.Field("prefabGrass", &GrassControl::prefabGrass)
        .Field("isDisableGrass", &GrassControl::isDisableGrass)
        .Op("SetGrass", &GrassControl::SetGrass);
}

// isDisableGrass is not consulted here; the caller has to ask IsDisableGrass first.
void GrassControl::SetGrass(bool isGrassEnable) {
    if (!isGrassEnable) {
        if (grass) {
            // Switched off before Destroy, so the strip is already inactive whenever the removal
            // itself takes place.
            grass->SetActive(false);
            engine::Destroy(grass.get());
        }
        grass = nullptr;
        return;
    }
    if (grass || !prefabGrass) return;
    const engine::Vector3 block = transform().position();
    const float width = transform().localScale().x;
    // The block's position is taken as its left end: at x = 10 and width 6 the strip is centred on
    // x = 13.
    engine::GameObject* strip = engine::Instantiate(
        prefabGrass.Get(), {block.x + width * 0.5f, block.y, GRASS_DEPTH}, engine::math::kIdentity);
    if (!strip) return;
    // A child of the block that keeps its world placement and size.
    strip->transform().SetParent(&transform(), true);
    // A template without a SpriteRenderer keeps its own size, yet is still recorded as this
    // block's grass.
    if (auto* sprite = strip->GetComponent<engine::SpriteRenderer>())
        sprite->size = {width * Constants::LevelConstants::GRASS_SCALE_MULTIPLER_X, GRASS_HEIGHT};
    grass = strip;
}

} // namespace Game
