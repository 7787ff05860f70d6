/*
 * Converts a laid-out element into a single overlay rectangle, with size and pivot in screen
 * pixels and the rotation passed separately.
 */
#include "engine/ui/Image.h"

#include "engine/ui/ElementLayout.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {

void Image::Describe(TypeBuilder<Image>& b) {
    b.Field("color", &Image::color)
        .Field("sprite", &Image::sprite)
        .Field("border", &Image::border)
        .Field("raycastTarget", &Image::raycastTarget);
}

void Image::Draw(OverlayDrawList& list, const ElementLayout& layout) const {
    OverlayRect r;
    // The overlay rotates an axis-aligned rectangle about its pivot; scale comes from the mapping.
    float sx = glm::length(glm::vec2(layout.toScreen[0]));
    float sy = layout.verticalScale();
    Vector2 pivotScreen = layout.ToScreen(layout.pivotPoint());
    r.rect.width = layout.size.x * sx;
    r.rect.height = layout.size.y * sy;
    // Puts the unrotated rectangle's pivot on pivotScreen: pivot at 300, width 100 and fraction
    // 0.5 give x 250.
    r.rect.x = pivotScreen.x - r.rect.width * layout.pivot.x;
    r.rect.y = pivotScreen.y - r.rect.height * layout.pivot.y;
    r.pivot = layout.pivot;
    r.rotation = layout.rotationDegrees();
    r.color = drawColor();
    // A named sprite that does not exist becomes a plain rectangle in the missing colour, keeping
    // the graphic's alpha so that fades still work.
    if (!sprite.empty() && !SpriteCatalog::Exists(sprite)) {
        Color m = SpriteCatalog::MissingColor();
        r.color = {m.r, m.g, m.b, r.color.a};
    } else {
        r.sprite = sprite;
        // One scale serves all four borders, so they keep their proportions under uneven scaling.
        r.border = border * sy;
    }
    list.AddRect(r);
}

} // namespace engine
