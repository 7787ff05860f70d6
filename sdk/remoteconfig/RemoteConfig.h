// The remote-configuration stand-in: defaults, a fetch with cache expiry from the configured source
// (an http(s) URL or a local file), activation of what was fetched, typed reads by key and what the
// last fetch did. Fetching runs on a thread of its own, bounded by the fetch timeout; every task
// completes on the main thread and all state is touched only there.
//
// A fetch fails (faulted task) when the source cannot be read or answers anything but a JSON object;
// an HTTP 429 answer throttles fetching for its Retry-After seconds, during which a fetch fails at once.
#pragma once
#include "sdk/core/Task.h"
#include "sdk/remoteconfig/ConfigValue.h"

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace sdk {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    using Clock = std::chrono::system_clock;
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending; // Pending also before the first fetch
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    Clock::time_point fetchTime{};        // of the last successful fetch; the epoch before one
    Clock::time_point throttledEndTime{}; // with Throttled
};

class RemoteConfig {
  public:
    static constexpr float DEFAULT_TIMEOUT = 5; // seconds

    static void SetSource(const std::string& urlOrFile);
    static const std::string& Source();
    static void SetFetchTimeout(float seconds);

    static Task<bool> SetDefaultsAsync(const std::map<std::string, nlohmann::json>& defaults);
    // With a cache expiration of zero the source is always asked; otherwise values fetched within
    // that time are kept without asking. True when the fetch succeeded.
    static Task<bool> FetchAsync(std::chrono::seconds cacheExpiration);
    // Makes the last fetched values the active ones; true when that changed anything.
    static Task<bool> ActivateAsync();

    static ConfigValue GetValue(const std::string& key);
    static ConfigInfo Info();

    // Waits for a running fetch (at most its timeout) and forgets everything: a new run.
    static void Reset();
};

} // namespace sdk
