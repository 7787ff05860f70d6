// Padding inside a rectangle, in canvas units.
#pragma once
#include "engine/core/RecordBuilder.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    static void Describe(RecordBuilder<RectOffset>& b) {
        b.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
};

} // namespace engine
