#include "game/enemies/EnemyTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/BulletCube.h"
#include "game/enemies/BulletMissile.h"
#include "game/enemies/BulletPowerBall.h"
#include "game/enemies/BulletSaliva.h"
#include "game/enemies/BulletSpearGun.h"
#include "game/enemies/BulletThing.h"
#include "game/enemies/DeathSquare.h"
#include "game/enemies/DeathSquareTrigger.h"
#include "game/enemies/LaserGun.h"
#include "game/enemies/LaserHead.h"
#include "game/enemies/SpearGun.h"
#include "game/enemies/WallGun.h"

namespace Game {

void RegisterEnemyTypes(engine::ComponentRegistry& registry) {
    registry.Register<DeathSquare>("DeathSquare");
    registry.Register<DeathSquareTrigger>("DeathSquareTrigger");
    registry.Register<Bullet>("Bullet");
    registry.Register<BulletCube>("BulletCube");
    registry.Register<BulletMissile>("BulletMissile");
    registry.Register<BulletPowerBall>("BulletPowerBall");
    registry.Register<BulletSaliva>("BulletSaliva");
    registry.Register<BulletSpearGun>("BulletSpearGun");
    registry.Register<BulletThing>("BulletThing");
    registry.Register<WallGun>("WallGun");
    registry.Register<SpearGun>("SpearGun");
    registry.Register<LaserGun>("LaserGun");
    registry.Register<LaserHead>("LaserHead");
}

} // namespace Game
