// Hands a link to the desktop's (or phone's) default handler. No checking happens here: callers
// go through sdk::UrlOpener, which decides what may be opened.
#pragma once
#include <string>

namespace engine {

class UrlLauncher {
  public:
    // False when the platform could not take the link.
    static bool Launch(const std::string& url);
};

} // namespace engine
