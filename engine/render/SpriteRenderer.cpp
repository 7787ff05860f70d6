/*
 * Describes a sprite's fields to the registry by name, adding its own after the material and
 * sorting order all renderers share.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& b) {
    DescribeRenderer(b);
    b.Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

} // namespace engine
