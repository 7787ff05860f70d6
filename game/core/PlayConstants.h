// Prices of play.
#pragma once

namespace Constants {

class PlayConstants {
  public:
    static constexpr int GOLD_AMOUNT_FOR_DEATH_CONTINUE = 10; // gold price of one continue after death
};

} // namespace Constants
