// The level title shown by the start title, the end screen and the stone map: "LEVEL " and the
// one-based level number with at least two digits (index 6 reads LEVEL 07).
#pragma once
#include <string>

namespace UIs {

class LevelTitle {
  public:
    static std::string Text(int levelIndex);
};

} // namespace UIs
