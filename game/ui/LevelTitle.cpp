/*
 * Builds the title from a zero-based index; two digits are a minimum, so index 99 gives LEVEL 100.
 */
#include "game/ui/LevelTitle.h"

#include <fmt/format.h>

namespace UIs {

std::string LevelTitle::Text(int levelIndex) {
    return fmt::format("LEVEL {:02d}", levelIndex + 1);
}

} // namespace UIs
