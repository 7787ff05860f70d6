/*
 * Sends log lines to a console sink and at most one file sink, both attached to a single spdlog
 * logger. The logger, its sinks and the listener live in one LogState, created on first use, and
 * the functions here touch them only under its mutex. Write logs under that lock and then calls
 * the listener after releasing it.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Appends to the log file, opened without following a link: a link planted at the log's name would
// otherwise have the game append to whatever file it points at.
class NoFollowFileSink : public spdlog::sinks::base_sink<std::mutex> {
  public:
    // O_NONBLOCK keeps the open from hanging when the path is a pipe with no reader; the
    // regular-file check below then refuses anything else that did open. The destructor does not
    // run when a constructor throws, so that path closes the descriptor itself.
    explicit NoFollowFileSink(const std::string& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                     0644)) {
        if (fd_ < 0) throw spdlog::spdlog_ex(std::strerror(errno));
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd_);
            throw spdlog::spdlog_ex("not a regular file");
        }
    }
    ~NoFollowFileSink() override { ::close(fd_); }

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        const char* p = line.data();
        size_t left = line.size();
        // write may take only part of the line, so the loop goes on from where it stopped, and a
        // call interrupted by a signal is repeated.
        while (left > 0) {
            ssize_t n = ::write(fd_, p, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return; // a full disk loses log lines, never the game
            p += n;
            left -= static_cast<size_t>(n);
        }
    }
    // Nothing to do: sink_it_ hands each line straight to the system and keeps no buffer of its
    // own.
    void flush_() override {}

  private:
    int fd_;
};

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
        // Opened before the old sink is dropped, so when this throws, logging carries on into the
        // previous file.
        auto file = std::make_shared<NoFollowFileSink>(path);
        file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        // One log file at a time: a new data folder takes over from the old one.
        auto& sinks = s.logger->sinks();
        if (s.file) std::erase(sinks, s.file);
        s.file = file;
        sinks.push_back(file);
    } catch (const spdlog::spdlog_ex& e) {
        // Goes to the logger directly, because Log::Warning would lock the mutex this function
        // already holds.
        s.logger->warn("Cannot open log file {}: {}", path, e.what());
    }
}

void Log::SetConsole(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Without this, switching on twice would insert the console sink twice and print each line
    // double.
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
        // Copied so it can be called outside the lock: a listener may then log or replace itself
        // without deadlocking.
        listener = s.listener;
    }
    if (listener) listener(level, text);
}

} // namespace engine
