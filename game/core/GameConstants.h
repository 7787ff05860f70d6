// Tuning constants of the game, tuned here in one place.
#pragma once

namespace Constants {

class GameConstants {
  public:
    static constexpr float NORIX_BODY_ROTATE_SPEED = 500; // degrees per second of the rolling turn
    static constexpr float NORIX_SPEED = 7;               // world units per second
    static constexpr float NORIX_SPEED_FAST = 10;         // with the speed-up power-up
    static constexpr float NORIX_JUMP_FORCE = 16;
    static constexpr float NORIX_SPEED_ON_WATER = 5;
    static constexpr float CAMERA_TRACKING_SPEED = 2;
    static constexpr float CAMERA_ZOOM_MIN = 5; // camera sizes the user can choose
    static constexpr float CAMERA_ZOOM_MAX = 8;
    static constexpr float CAMERA_ZOOM_DEFAULT = 7;
    static constexpr float CAMERA_HEIGHT_OFFSET_MIN = -1.5f;
    static constexpr float CAMERA_HEIGHT_OFFSET_MAX = 1.5f;
    static constexpr int TOTAL_BLUE_STONES = 20; // levels per world; the three sum to the 60 levels
    static constexpr int TOTAL_GREEN_STONES = 20;
    static constexpr int TOTAL_RED_STONES = 20;
    static constexpr int LEVEL_COUNT = TOTAL_BLUE_STONES + TOTAL_GREEN_STONES + TOTAL_RED_STONES;
    static constexpr int CONTINUE_GAME_INVISIBLE_TIME = 8; // seconds
    static constexpr int RATE_SCREEN_SHOW_0 = 5;           // built-in play counts for the rating prompt
    static constexpr int RATE_SCREEN_SHOW_1 = 20;
    static constexpr int RATE_SCREEN_SHOW_2 = 35;
    static constexpr int SWIPE_SENSITIVITY_DEFAULT = 45;
    static constexpr int SWIPE_SENSITIVITY_HIGH_VALUE = 15; // a smaller threshold is more sensitive
    static constexpr int SWIPE_SENSITIVITY_LOW_VALUE = 75;
    static constexpr int NORIX_DEATH_POS_Z = -100; // the dying body leaves every trigger at this depth
    static constexpr int GAMEOBJECTS_DESTROY_POS_Z = -1000;
    static constexpr int GAMEOBJECTS_DESTROY_OFFSET_POS_Y = -10;
};

} // namespace Constants
