/*
 * Serves configuration values, taking activated remote ones before defaults. FetchAsync fills only
 * the fetched object, through a worker thread and then Finish on the main thread; ActivateAsync
 * puts it into use. All state sits in one Service without a lock, so the worker gets copies and
 * hands its result back through MainThread::Post. Answers carry the generation they began in, and
 * Reset raises it to void those still queued.
 */
#include "sdk/remoteconfig/RemoteConfig.h"

#include "engine/core/MainThread.h"
#include "sdk/remoteconfig/ConfigFetcher.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>

namespace sdk {

namespace {

struct Service {
    std::string source;
    float timeout = RemoteConfig::DEFAULT_TIMEOUT;
    std::map<std::string, nlohmann::json> defaults;
    nlohmann::json fetched = nlohmann::json::object();
    nlohmann::json active = nlohmann::json::object();
    bool fetchedIsNewer = false;
    ConfigInfo info;
    std::optional<Task<bool>> running; // the fetch in flight
    std::thread worker;
    unsigned generation = 0; // answers of an earlier run are dropped

    ~Service() { Join(); }
    void Join() {
        if (worker.joinable()) worker.join();
    }
};

Service& TheService() {
    static Service service;
    return service;
}

// State is updated before the task ends because ending it runs the continuations at once: they see
// the new info and, with running already empty, may start the next fetch. A failure leaves the
// fetched values as they were.
void Finish(Service& s, const Task<bool>& task, const ConfigFetcher::Result& result) {
    s.running.reset();
    auto now = ConfigInfo::Clock::now();
    if (result.ok) {
        s.fetched = result.values;
        s.fetchedIsNewer = true;
        s.info.lastFetchStatus = LastFetchStatus::Success;
        s.info.fetchTime = now;
        task.Complete(true);
        return;
    }
    s.info.lastFetchStatus = LastFetchStatus::Failure;
    if (result.throttled) {
        s.info.lastFetchFailureReason = FetchFailureReason::Throttled;
        s.info.throttledEndTime = now + std::chrono::seconds(result.retryAfterSeconds);
    } else {
        s.info.lastFetchFailureReason = FetchFailureReason::Error;
    }
    task.Fault(result.error);
}

} // namespace

void RemoteConfig::SetSource(const std::string& urlOrFile) {
    TheService().source = urlOrFile;
}

// The reference is to the shared string, so its text changes with the next SetSource or Reset.
const std::string& RemoteConfig::Source() {
    return TheService().source;
}

void RemoteConfig::SetFetchTimeout(float seconds) {
    TheService().timeout = std::isfinite(seconds) ? std::clamp(seconds, 0.1f, 60.0f) : DEFAULT_TIMEOUT;
}

Task<bool> RemoteConfig::SetDefaultsAsync(const std::map<std::string, nlohmann::json>& defaults) {
    Task<bool> task;
    unsigned generation = TheService().generation;
    engine::MainThread::Post([task, defaults, generation] {
        Service& s = TheService();
        if (generation != s.generation) return;
        // Merges: a key given again is overwritten, others stay. GetValue sees the change only
        // after the main thread has run this.
        for (auto& [key, value] : defaults)
            s.defaults[key] = value;
        task.Complete(true);
    });
    return task;
}

Task<bool> RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
    Service& s = TheService();
    // One fetch at a time: a second caller shares the running task, and its cacheExpiration is not
    // looked at.
    if (s.running) return *s.running;
    Task<bool> task;
    auto now = ConfigInfo::Clock::now();
    unsigned generation = s.generation;
    auto answerLater = [task, generation](ConfigFetcher::Result result) {
        engine::MainThread::Post([task, result, generation] {
            if (generation == TheService().generation) Finish(TheService(), task, result);
        });
    };
    if (s.info.lastFetchFailureReason == FetchFailureReason::Throttled &&
        s.info.lastFetchStatus == LastFetchStatus::Failure && now < s.info.throttledEndTime) {
        // Cut to whole seconds but at least 1, so 2.7 becomes 2 and 0.4 becomes 1.
        auto left = std::chrono::duration_cast<std::chrono::seconds>(s.info.throttledEndTime - now);
        answerLater(ConfigFetcher::Result::Throttled(static_cast<int>(std::max<long long>(1, left.count()))));
        s.running = task;
        return task;
    }
    // An expiration of 0 forces a fetch. With 3600, values fetched 600 seconds ago are served
    // again without a request.
    bool fresh = s.info.fetchTime.time_since_epoch().count() != 0 && cacheExpiration.count() > 0 &&
                 now - s.info.fetchTime < cacheExpiration;
    s.running = task;
    s.info.lastFetchStatus = LastFetchStatus::Pending;
    if (fresh) {
        answerLater(ConfigFetcher::Result::Succeeded(s.fetched));
        return task;
    }
    // With no fetch running, the last worker has posted its answer and this wait is short;
    // assigning to a joinable thread would terminate the program.
    s.Join();
    std::string source = s.source;
    float timeout = s.timeout;
    s.worker = std::thread([task, source, timeout, generation] {
        ConfigFetcher::Result result = ConfigFetcher::Fetch(source, timeout);
        engine::MainThread::Post([task, result, generation] {
            if (generation == TheService().generation) Finish(TheService(), task, result);
        });
    });
    return task;
}

Task<bool> RemoteConfig::ActivateAsync() {
    Task<bool> task;
    unsigned generation = TheService().generation;
    engine::MainThread::Post([task, generation] {
        Service& s = TheService();
        if (generation != s.generation) return;
        // Content decides, not the fetch: activating the same document a second time gives false.
        bool changed = s.fetchedIsNewer && s.fetched != s.active;
        if (s.fetchedIsNewer) s.active = s.fetched;
        s.fetchedIsNewer = false;
        task.Complete(changed);
    });
    return task;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) {
    Service& s = TheService();
    if (auto it = s.active.find(key); it != s.active.end()) return {key, *it, ValueSource::RemoteValue};
    if (auto it = s.defaults.find(key); it != s.defaults.end())
        return {key, it->second, ValueSource::DefaultValue};
    // The null is not read, since a static source makes each typed read return its fixed result.
    return {key, nullptr, ValueSource::StaticValue};
}

ConfigInfo RemoteConfig::Info() {
    return TheService().info;
}

void RemoteConfig::Reset() {
    Service& s = TheService();
    // Once joined, the worker has posted its answer; raising the generation then voids it.
    s.Join();
    s.generation += 1;
    s.source.clear();
    s.timeout = DEFAULT_TIMEOUT;
    s.defaults.clear();
    s.fetched = s.active = nlohmann::json::object();
    s.fetchedIsNewer = false;
    s.info = ConfigInfo{};
    s.running.reset();
}

} // namespace sdk
