// Which sprite names the UI can draw: PNG files under content/ (named without extension) and the
// renderer's built-in shapes. An unknown name is reported once, naming it.
#pragma once
#include "engine/core/MathTypes.h"

#include <string>

namespace engine {

class SpriteCatalog {
  public:
    static bool Exists(const std::string& sprite);
    // Drawn instead of a sprite or font that cannot be found, so the fault is seen.
    static Color MissingColor() { return {1, 0, 1, 1}; }
    static void ClearCache();
};

} // namespace engine
