// The boss that spits out crawling death squares, with a blop.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/core/TemplateRef.h"
#include "game/enemies/Boss.h"

namespace Game {

class BossBigSquare : public Boss {
  public:
    engine::TemplateRef prefabDeathSquareFollow;
    float forceMin = 20; // launch impulse
    float forceMax = 50;
    float squareMoveSpeedMin = 5; // crawling speed, units per second
    float squareMoveSpeedMax = 15;
    float lifeTimeMin = 10; // seconds
    float lifeTimeMax = 20;
    engine::AudioClipRef clipBlop;

    static void Describe(engine::TypeBuilder<BossBigSquare>& b);

    bool CreateBullet() override;
};

} // namespace Game
