// The analytics stand-in: an availability check, a collection switch and named events with or without
// parameters, kept in an SQLite event log ("analytics.sqlite") in the data folder, where they can be
// read back. Event and parameter names follow the usual service rules (1 to 40 letters, digits and
// underscores, starting with a letter; at most 25 parameters); an event that breaks them is dropped
// with a warning. An event log that cannot be written drops events with one warning per data folder.
//
// With a collector URL set, the events it has not yet accepted are posted to it in batches, as
// {"events": [{"id", "time", "name", "parameters"}, ...]}, one batch at a time on a thread of its own.
// A batch counts as delivered only when the collector answers 2xx; after a failure the next attempt
// waits RETRY_SECONDS. A batch starts whenever BATCH_SIZE events are waiting, or on UploadAsync().
#pragma once
#include "sdk/core/Task.h"

#include <string>
#include <variant>
#include <vector>

namespace sdk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

struct AnalyticsParameter {
    std::string name;
    std::variant<long long, double, std::string> value;
};

struct LoggedEvent {
    long long id = 0;
    std::string time; // UTC, "YYYY-MM-DD HH:MM:SS.mmm"
    std::string name;
    std::string parameters; // a JSON object, "{}" without parameters
};

class Analytics {
  public:
    static constexpr const char* FILE_NAME = "analytics.sqlite";
    static constexpr size_t MAX_NAME_LENGTH = 40;
    static constexpr size_t MAX_PARAMETERS = 25;
    static constexpr int RETRY_SECONDS = 30;

    // The service is switched off by configuration: the check then answers UnavailableDisabled.
    static void SetServiceEnabled(bool enabled);
    // Answers on the main thread in a later frame: Available when the event log opens.
    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
    // Off until switched on; while off, events are not kept.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsCollectionEnabled();

    static void LogEvent(const std::string& name) { LogEvent(name, {}); }
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    // An http(s) URL, or empty for none; a batch holds 1 to 500 events.
    static void SetCollector(const std::string& url, int batchSize, float timeoutSeconds = 5);
    // Posts the next batch now; true when the collector accepted it, false when there was nothing to
    // send, an upload was already running, or it failed. Completes on the main thread.
    static Task<bool> UploadAsync();
    // Events the collector has not accepted yet.
    static int WaitingEvents();

    // The event log of the data folder in the order logged; empty when there is none.
    static std::vector<LoggedEvent> ReadEvents(const std::string& dataDir);
    static bool IsValidName(const std::string& name);
    // Waits for a running upload (at most its timeout), closes the event log and forgets the switches
    // (a new run).
    static void Reset();
};

} // namespace sdk
