// The difficulty names the command line and replays accept: the game's own (HARD) and the menu's (Hard).
#pragma once
#include "game/core/DifficultyLevel.h"

#include <optional>
#include <string>
#include <vector>

class DifficultyNames {
  public:
    static std::optional<Constants::DifficultyLevel> Find(const std::string& name);
    static const std::vector<std::string>& All();
};
