// Engine log: information, warning and error, to the console and to norix.log in the data folder.
#pragma once
#include <functional>
#include <spdlog/fmt/fmt.h>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    // Logs into this file as well as the console, instead of any file opened before.
    static void OpenFile(const std::string& path);
    static void SetConsole(bool on);
    // Tests hook in here to read what was logged; pass nullptr to remove.
    static void SetListener(Listener listener);

    static void Write(LogLevel level, const std::string& text);

    template <class... A> static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
};

} // namespace engine
