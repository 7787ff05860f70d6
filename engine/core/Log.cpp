#include "engine/core/Log.h"

#include <memory>
#include <mutex>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> console;
    std::shared_ptr<spdlog::sinks::sink> file;
    Log::Listener listener;
    bool consoleOn = true;

    LogState() {
        console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        logger = std::make_shared<spdlog::logger>("norix", console);
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger->set_level(spdlog::level::info);
        logger->flush_on(spdlog::level::warn);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    default:
        return spdlog::level::err;
    }
}
} // namespace

void Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    try {
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
        file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        // One log file at a time: a new data folder takes over from the old one.
        auto& sinks = s.logger->sinks();
        if (s.file) std::erase(sinks, s.file);
        s.file = file;
        sinks.push_back(file);
    } catch (const spdlog::spdlog_ex& e) {
        s.logger->warn("Cannot open log file {}: {}", path, e.what());
    }
}

void Log::SetConsole(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (on == s.consoleOn) return;
    s.consoleOn = on;
    auto& sinks = s.logger->sinks();
    if (on)
        sinks.insert(sinks.begin(), s.console);
    else
        std::erase(sinks, s.console);
}

void Log::SetListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listener = std::move(listener);
}

void Log::Write(LogLevel level, const std::string& text) {
    auto& s = State();
    Listener listener;
    {
        std::lock_guard lock(s.mutex);
        s.logger->log(ToSpd(level), text);
        listener = s.listener;
    }
    if (listener) listener(level, text);
}

} // namespace engine
