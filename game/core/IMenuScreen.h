// A screen the home menu opens over itself: the rating prompt, the settings, other games, the shop.
// Each screen's panel implements it and says which screen it is; the menu hides itself before
// ShowScreen(true), and the screen shows the menu again when it closes.
#pragma once

#include <cstdint>

namespace Constants {

enum class MenuScreen : int32_t { RATE_US = 0, SETTINGS = 1, OTHER_GAMES = 2, SHOP = 3 };

} // namespace Constants

namespace Game {

class IMenuScreen {
  public:
    virtual ~IMenuScreen() = default;
    virtual Constants::MenuScreen Screen() const = 0;
    virtual void ShowScreen(bool isShow) = 0;
};

} // namespace Game
