#include "game/enemies/Enemy.h"

namespace Game {

Enemy::~Enemy() = default;

} // namespace Game
