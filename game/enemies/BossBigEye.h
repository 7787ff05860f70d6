// The boss that attacks with homing missiles.
#pragma once
#include "engine/core/TemplateRef.h"
#include "game/enemies/Boss.h"

namespace Game {

class BossBigEye : public Boss {
  public:
    engine::TemplateRef prefabBulletMissile;
    float bulletMoveSpeedMin = 6;
    float bulletMoveSpeedMax = 12;
    float bulletRotateSpeedMin = 3;
    float bulletRotateSpeedMax = 7.5f;

    static void Describe(engine::TypeBuilder<BossBigEye>& b);

    bool CreateBullet() override;
};

} // namespace Game
