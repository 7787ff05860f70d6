// The one reader of the game's line scripts (scripted input, replays, routes): one command a line,
// words separated by blanks, '#' starts a comment. A fault is reported as "line N: what", and input
// echoed back in a message is cut to a short excerpt.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LineScript {
  public:
    // Script files are small; anything larger is refused unread.
    static constexpr std::uintmax_t MAX_FILE_SIZE = 16u << 20;
    static constexpr size_t EXCERPT_LENGTH = 40;

    struct Line {
        int number = 0;
        std::string_view text; // without its comment
        std::vector<std::string> words;
    };
    // Returns the fault of a line, empty when it is fine.
    using Handler = std::function<std::string(const Line&)>;

    // Hands every line with words to `handle`, in order; stops at the first fault and returns it as
    // "line N: fault". Returns nothing when every line was fine.
    static std::optional<std::string> Read(std::string_view text, const Handler& handle);
    // The text of a regular file of at most MAX_FILE_SIZE bytes, or nothing with `error` set.
    static std::optional<std::string> Load(const std::string& path, std::string& error);

    // Input quoted in a message: at most EXCERPT_LENGTH characters, "..." marking a cut.
    static std::string Excerpt(std::string_view text);
    // Whole-word numbers: no trailing characters; floats must be finite; both within [lo, hi].
    static bool ParseInt(const std::string& word, long long& out, long long lo, long long hi);
    static bool ParseFloat(const std::string& word, double& out, double lo, double hi);
};

} // namespace engine
