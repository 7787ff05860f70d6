// Three-part tile with a sunken middle whose wall carries a wall gun. Authoring ranges (Min/Max, Count) are
// kept for regenerating the level; nothing reads them at run time.
#pragma once
#include "engine/core/Ref.h"
#include "game/core/Directions.h"
#include "game/world/Platform.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class GroundWallGun : public Platform {
  public:
    engine::Ref<engine::GameObject> wallGun;
    engine::Ref<engine::GameObject> wallGunTargetBoard;
    engine::Ref<engine::GameObject> wallGunBodyHead;
    engine::Ref<engine::GameObject> wallGunBodyBack;
    engine::Ref<engine::GameObject> groundIn;
    engine::Ref<engine::GameObject> groundCenter;
    engine::Ref<engine::GameObject> groundOut;
    int inLenght = 1;
    int outLenght = 1;
    int inOutLenghtMin = 1;
    int inOutLenghtMax = 5;
    int centerLenght = 2;
    int centerLenghtMin = 2;
    int centerLenghtMax = 12;
    int centerDepth = 3; // depth of the middle part
    float wallGunBulletSpeed = 5.0f;
    float wallGunRepeatTime = 2.0f; // seconds
    Constants::Directions wallGunTargetDirection = Constants::Directions::LEFT;

    static void Describe(engine::TypeBuilder<GroundWallGun>& b);
};

} // namespace Game
