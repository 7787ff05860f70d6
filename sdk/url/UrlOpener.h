// The URL opener the game uses for store links: only well-formed https links are passed on, and
// never through a shell. Headless runs and tests open nothing; a test can watch the links instead.
#pragma once
#include <functional>
#include <string>

namespace sdk {

class UrlOpener {
  public:
    // Called instead of the platform for each accepted link; empty restores the platform.
    using Handler = std::function<void(const std::string& url)>;

    // False (with one warning naming the reason) when the link is refused or cannot be opened.
    static bool Open(const std::string& url);
    // https, a plain host name, no user part, no spaces or control characters, at most 2048 bytes.
    static bool IsAllowed(const std::string& url);
    static void SetHandler(Handler handler);
};

} // namespace sdk
