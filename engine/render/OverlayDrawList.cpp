/*
 * Point test and overlap of screen rectangles; the left and bottom edges belong to a rectangle,
 * the right and top ones do not, so one of zero size contains no point.
 */
#include "engine/render/OverlayDrawList.h"

#include <algorithm>

namespace engine {

bool ScreenRect::Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
}

ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
    float left = std::max(x, o.x), bottom = std::max(y, o.y);
    float right = std::min(x + width, o.x + o.width), top = std::min(y + height, o.y + o.height);
    // Touching edges are no overlap: x ranges 0–10 and 10–20 give left = right = 10.
    if (right <= left || top <= bottom) return {left, bottom, 0, 0};
    return {left, bottom, right - left, top - bottom};
}

} // namespace engine
