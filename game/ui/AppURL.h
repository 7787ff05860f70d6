// The store links of the promoted titles, read from content/config/storelinks.json (configuration,
// not code). Titles without a link give an empty one.
#pragma once
#include "game/core/OtherGames.h"

#include <string>

namespace UIs {

class AppURL {
  public:
    static std::string Link(Constants::OtherGames game);
    // The link the rating prompt opens: that of the first promoted title.
    static std::string RateLink() { return Link(Constants::OtherGames::TITLE_1); }
    // Forgets the loaded table (the content folder changed).
    static void Reload();
};

} // namespace UIs
