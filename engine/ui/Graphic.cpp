/*
 * Multiplies color by tint per channel, so a white tint changes nothing.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::drawColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

} // namespace engine
