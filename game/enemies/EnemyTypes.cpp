/*
 * Ties the enemy component classes to the names under which the registry knows them.
 * RegisterEnemyTypes makes one Register call per class, and here the name equals the class name.
 * The headers are included because the template call needs the full class, not just a declaration.
 * Field names are not given here; they stand in the Describe function of classes such as
 * DeathSquare.
 */
#include "game/enemies/EnemyTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/BossBigEye.h"
#include "game/enemies/BossBigSquare.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/BulletCube.h"
#include "game/enemies/BulletMissile.h"
#include "game/enemies/BulletPowerBall.h"
#include "game/enemies/BulletSaliva.h"
#include "game/enemies/BulletSpearGun.h"
#include "game/enemies/BulletThing.h"
#include "game/enemies/DeathSquare.h"
#include "game/enemies/DeathSquareFollow.h"
#include "game/enemies/DeathSquareFollowThrow.h"
#include "game/enemies/DeathSquareFollowTrigger.h"
#include "game/enemies/DeathSquareTrigger.h"
#include "game/enemies/LaserGun.h"
#include "game/enemies/LaserHead.h"
#include "game/enemies/RobotThorn.h"
#include "game/enemies/RobotThornTrigger.h"
#include "game/enemies/Saliva.h"
#include "game/enemies/SalivaMouth.h"
#include "game/enemies/SpearGun.h"
#include "game/enemies/Thing.h"
#include "game/enemies/ThingDeath.h"
#include "game/enemies/ThingFOW.h"
#include "game/enemies/WallGun.h"

namespace Game {

// A new enemy component needs its header above and a line here. Keep each name unique, and treat a
// change of name as a change to whatever refers to the component by it.
void RegisterEnemyTypes(engine::ComponentRegistry& registry) {
    // The shared bases AreaChaser and AreaChaserTrigger get no entry, nor does the abstract Enemy.
    registry.Register<DeathSquare>("DeathSquare");
    registry.Register<DeathSquareTrigger>("DeathSquareTrigger");
    registry.Register<DeathSquareFollow>("DeathSquareFollow");
    registry.Register<DeathSquareFollowThrow>("DeathSquareFollowThrow");
    registry.Register<DeathSquareFollowTrigger>("DeathSquareFollowTrigger");
    registry.Register<BossBigEye>("BossBigEye");
    registry.Register<BossBigSquare>("BossBigSquare");
    registry.Register<RobotThorn>("RobotThorn");
    registry.Register<RobotThornTrigger>("RobotThornTrigger");
    registry.Register<Saliva>("Saliva");
    registry.Register<SalivaMouth>("SalivaMouth");
    registry.Register<Thing>("Thing");
    registry.Register<ThingFOW>("ThingFOW");
    registry.Register<ThingDeath>("ThingDeath");
    // Bullet is entered in its own right, and derived classes such as BulletSpearGun and
    // BulletThing still have their own lines.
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
