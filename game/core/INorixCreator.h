// What a grass switch in the level tells the level creator: whether the players it creates from now
// on (after a continue) can hide in grass.
#pragma once
#include "game/core/SceneInterface.h"

namespace Game {

class INorixCreator : public SceneInterface<INorixCreator> {
  public:
    static constexpr const char* PROVIDER = "level creator";
    virtual ~INorixCreator() = default;
    virtual void SetGrassEnable(bool isGrassEnable) = 0;
};

} // namespace Game
