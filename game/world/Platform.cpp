#include "game/world/Platform.h"

namespace Game {

Platform::~Platform() = default;

} // namespace Game
