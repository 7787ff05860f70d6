/*
 * Makes one attack by playing the blop at the boss and launching a square from the same spot, with
 * force, speed and life time drawn from the configured ranges.
 */
#include "game/enemies/BossBigSquare.h"

#include "engine/core/ComponentRegistry.h"
#include "game/audio/NorixSounds.h"
#include "game/core/RND.h"
#include "game/enemies/DeathSquareFollow.h"

namespace Game {

void BossBigSquare::Describe(engine::TypeBuilder<BossBigSquare>& b) {
    DescribeBoss(b);
    b.Field("prefabDeathSquareFollow", &BossBigSquare::prefabDeathSquareFollow)
        .Field("forceMin", &BossBigSquare::forceMin)
        .Field("forceMax", &BossBigSquare::forceMax)
        .Field("squareMoveSpeedMin", &BossBigSquare::squareMoveSpeedMin)
        .Field("squareMoveSpeedMax", &BossBigSquare::squareMoveSpeedMax)
        .Field("lifeTimeMin", &BossBigSquare::lifeTimeMin)
        .Field("lifeTimeMax", &BossBigSquare::lifeTimeMax)
        .Field("clipBlop", &BossBigSquare::clipBlop);
}

bool BossBigSquare::CreateBullet() {
    // Played before the square is created, so it is heard even when creation fails.
    Sounds::NorixSounds::Instance()->PlaySound3D(transform().position(), clipBlop, 1, 0.7f);
    // The three draws are independent: a hard launch of 48 can go with a slow crawl of 6.
    float force = RND::GetFloat(forceMin, forceMax);
    float speed = RND::GetFloat(squareMoveSpeedMin, squareMoveSpeedMax);
    float life = RND::GetFloat(lifeTimeMin, lifeTimeMax);
    // A null square becomes false, which ends the attack loop in Boss.
    return DeathSquareFollow::Create(prefabDeathSquareFollow, transform().position(), force, speed, life,
                                     gameObject().name) != nullptr;
}

} // namespace Game
