// Told by switches and activators when the switch with the given index turns on or off.
#pragma once

namespace Game {

class ISwitch {
  public:
    virtual ~ISwitch() = default;
    virtual void SwitchOnOff(bool isOn, int switchIndex) = 0;
};

} // namespace Game
