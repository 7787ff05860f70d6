#include "sdk/analytics/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/DataPath.h"

#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace sdk {

namespace {

constexpr const char* CREATE_SQL = "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                   "time TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now')), "
                                   "name TEXT NOT NULL, parameters TEXT NOT NULL)";

struct EventLog {
    sqlite3* db = nullptr;
    std::string folder;  // of the open log, or of the one that failed
    bool warned = false; // the failure of `folder` was reported
    bool serviceEnabled = true;
    bool collecting = false;
};

EventLog& TheLog() {
    static EventLog log;
    return log;
}

void CloseLog(EventLog& log) {
    sqlite3_close(log.db);
    log.db = nullptr;
}

sqlite3* OpenAt(const std::string& folder, int flags, std::string& error) {
    sqlite3* db = nullptr;
    std::string path = folder + "/" + Analytics::FILE_NAME;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db, 2000);
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_CREATE))
        rc = sqlite3_exec(db, CREATE_SQL, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return db;
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return nullptr;
}

// The event log of the current data folder, opened on demand; null when it cannot be.
sqlite3* Db() {
    EventLog& log = TheLog();
    const std::string& folder = engine::DataPath::Get();
    if (log.folder != folder) {
        CloseLog(log);
        log.folder = folder;
        log.warned = false;
        std::string error;
        log.db = OpenAt(folder, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
        if (!log.db) {
            engine::Log::Warning("Analytics: the event log cannot be opened ({}); events are dropped", error);
            log.warned = true;
        }
    }
    return log.db;
}

void WarnDropped(const std::string& why) {
    EventLog& log = TheLog();
    if (log.warned) return;
    log.warned = true;
    engine::Log::Warning("Analytics: the event log cannot be written ({}); events are dropped", why);
}

} // namespace

void Analytics::SetServiceEnabled(bool enabled) {
    TheLog().serviceEnabled = enabled;
}

Task<DependencyStatus> Analytics::CheckAndFixDependenciesAsync() {
    Task<DependencyStatus> task;
    engine::MainThread::Post([task] {
        if (!TheLog().serviceEnabled)
            task.Complete(DependencyStatus::UnavailableDisabled);
        else
            task.Complete(Db() ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
    return task;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    TheLog().collecting = enabled;
}

bool Analytics::IsCollectionEnabled() {
    return TheLog().collecting;
}

bool Analytics::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

void Analytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    EventLog& log = TheLog();
    if (!log.collecting || !log.serviceEnabled) return;
    if (!IsValidName(name)) {
        engine::Log::Warning("Analytics: event name \"{}\" is not valid; event dropped", name);
        return;
    }
    if (parameters.size() > MAX_PARAMETERS) {
        engine::Log::Warning("Analytics: event {} has more than {} parameters; event dropped", name,
                             MAX_PARAMETERS);
        return;
    }
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters) {
        if (!IsValidName(p.name)) {
            engine::Log::Warning("Analytics: parameter \"{}\" of event {} is not valid; event dropped",
                                 p.name, name);
            return;
        }
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    sqlite3* db = Db();
    if (!db) return WarnDropped("not open");
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO events (name, parameters) VALUES (?1, ?2)", -1, &stmt, nullptr) !=
        SQLITE_OK)
        return WarnDropped(sqlite3_errmsg(db));
    std::string text = params.dump();
    sqlite3_bind_text(stmt, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) != SQLITE_DONE) WarnDropped(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
}

std::vector<LoggedEvent> Analytics::ReadEvents(const std::string& dataDir) {
    std::vector<LoggedEvent> events;
    if (!std::filesystem::exists(dataDir + "/" + FILE_NAME)) return events;
    std::string error;
    sqlite3* db = OpenAt(dataDir, SQLITE_OPEN_READONLY, error);
    if (!db) {
        engine::Log::Warning("Analytics: the event log cannot be read ({})", error);
        return events;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id, time, name, parameters FROM events ORDER BY id", -1, &stmt,
                           nullptr) == SQLITE_OK) {
        auto text = [stmt](int column) {
            const unsigned char* t = sqlite3_column_text(stmt, column);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        while (sqlite3_step(stmt) == SQLITE_ROW)
            events.push_back({sqlite3_column_int64(stmt, 0), text(1), text(2), text(3)});
    } else {
        engine::Log::Warning("Analytics: the event log cannot be read ({})", sqlite3_errmsg(db));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return events;
}

void Analytics::Reset() {
    EventLog& log = TheLog();
    CloseLog(log);
    log = EventLog{};
}

} // namespace sdk
