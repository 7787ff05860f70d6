// The level indices before which the first and the second help screen are shown once.
#pragma once

namespace Constants {

class HelpScreens {
  public:
    static constexpr int HELP_SCREEN_0_SHOW_LEVEL_INDEX = 0;
    static constexpr int HELP_SCREEN_1_SHOW_LEVEL_INDEX = 20;
};

} // namespace Constants
