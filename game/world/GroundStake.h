// Ground carrying stake rows; each entry of stakeLenghts is the length of one row. Authoring ranges (Min/Max,
// Count) are kept for regenerating the level; nothing reads them at run time.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/traps/StakeType.h"
#include "game/world/Platform.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class GroundStake : public Platform {
  public:
    engine::TemplateRef prefabStake; // one stake group
    StakeType stakeType = StakeType::STATIC;
    int stakeCount = 0;
    engine::Ref<engine::GameObject> parentStakes;
    std::vector<int> stakeLenghts{0, 0, 0};
    int staticTypeLenghtMin = 1;
    int staticTypeLenghtMax = 4;
    int autoHideTypeLenghtMin = 5;
    int autoHideTypeLenghtMax = 8;

    static void Describe(engine::TypeBuilder<GroundStake>& b);
};

} // namespace Game
