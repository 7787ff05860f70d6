// Grass along the top of a ground block, switched on by the level set-up in grass levels.
#pragma once

namespace Game {

class IGrass {
  public:
    virtual ~IGrass() = default;
    // This block never gets grass, whatever the level says.
    virtual bool IsDisableGrass() const = 0;
    virtual void SetGrass(bool isGrassEnable) = 0;
};

} // namespace Game
