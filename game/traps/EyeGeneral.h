// The eye every Norix wears.
#pragma once
#include "game/traps/Eye.h"

namespace Game {

class EyeGeneral : public Eye {};

} // namespace Game
