// Registers every component type the content may name: engine modules first, then the game's folders.
#pragma once

namespace Game {
// Safe to call more than once.
void RegisterGameTypes();
} // namespace Game
