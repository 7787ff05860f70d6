/*
 * Stores named events in an SQLite file and forwards them in batches to an optional HTTP
 * collector. LogEvent checks and inserts an event, then MaybeUpload starts UploadAsync once enough
 * rows wait. The POST runs on a worker thread; its answer is handled on the main thread, where a
 * single row in the uploads table records the highest accepted id. Switches, connection and worker
 * live in one EventLog without a lock, so the worker gets copies and leaves the log alone. Reset
 * ends a run and raises the generation, which voids answers still queued.
 */
#include "sdk/analytics/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/DataPath.h"
#include "sdk/core/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <thread>

namespace sdk {

namespace {

// AUTOINCREMENT does not hand out an id twice, which lets one stored number separate accepted
// events from waiting ones. SQLite fills in the time in UTC, so LogEvent binds just name and
// parameters.
constexpr const char* CREATE_SQL = "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                   "time TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now')), "
                                   "name TEXT NOT NULL, parameters TEXT NOT NULL)";

constexpr const char* UPLOADS_SQL =
    "CREATE TABLE IF NOT EXISTS uploads (id INTEGER PRIMARY KEY CHECK (id = 1), "
    "last_id INTEGER NOT NULL)";

struct EventLog {
    sqlite3* db = nullptr;
    std::string folder;  // of the open log, or of the one that failed
    bool warned = false; // the failure of `folder` was reported
    bool serviceEnabled = true;
    bool collecting = false;
    std::string collector;
    int batchSize = 20;
    float timeout = 5;
    bool uploading = false;
    std::chrono::steady_clock::time_point retryAt{};
    std::thread worker;
    unsigned generation = 0; // answers of an earlier run are dropped

    ~EventLog() { Join(); }
    void Join() {
        if (worker.joinable()) worker.join();
    }
};

EventLog& TheLog() {
    static EventLog log;
    return log;
}

void CloseLog(EventLog& log) {
    sqlite3_close(log.db);
    log.db = nullptr;
}

// Returns a connection the caller must close, or null with the reason in error. Each step runs
// only while rc is still SQLITE_OK, so the first failure is the one reported.
sqlite3* OpenAt(const std::string& folder, int flags, std::string& error) {
    sqlite3* db = nullptr;
    std::string path = folder + "/" + Analytics::FILE_NAME;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // Waits up to two seconds for a lock held by another connection, such as ReadEvents beside the
    // open log, before a statement fails as busy.
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db, 2000);
    // A write-ahead log synced at checkpoints: an event costs no disk flush of its own. A crash may
    // lose the last events, never the log.
    if (rc == SQLITE_OK)
        rc =
            sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_CREATE))
        rc = sqlite3_exec(db, CREATE_SQL, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_CREATE))
        rc = sqlite3_exec(db, UPLOADS_SQL, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return db;
    // SQLite usually hands back a connection even when opening fails, so the message is taken from
    // it before it is closed.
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
        // The folder is noted before the attempt, so a failed open is not repeated for each event:
        // null is returned until the data folder changes or Reset clears this.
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

// One statement; finalised on every path out. Text and integers only reach SQL as bound values.
class Query {
  public:
    // A null connection or a statement that fails to prepare leaves stmt_ null; Row and Done then
    // answer false.
    Query(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Query() { sqlite3_finalize(stmt_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    explicit operator bool() const { return stmt_ != nullptr; }
    Query& Bind(int index, long long value) {
        sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    bool Row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    bool Done() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }
    // Int and Text need a Row() that returned true. Columns count from 0, while Bind counts from
    // 1.
    long long Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const {
        const unsigned char* t = sqlite3_column_text(stmt_, column);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Gives 0 when nothing was accepted yet; automatic ids start at 1, so 0 makes every stored event
// count as waiting.
long long LastUploaded(sqlite3* db) {
    Query q(db, "SELECT last_id FROM uploads WHERE id = 1");
    return q.Row() ? q.Int(0) : 0;
}

// Runs after each stored event. The pause after a failure is checked here alone, so a direct
// UploadAsync() call ignores it. With a batch size of 20 and 45 events waiting, one batch leaves
// 25, and the next starts when another event is stored, not when the answer arrives.
void MaybeUpload() {
    EventLog& log = TheLog();
    if (log.collector.empty() || log.uploading || std::chrono::steady_clock::now() < log.retryAt) return;
    if (Analytics::WaitingEvents() >= log.batchSize) Analytics::UploadAsync();
}

} // namespace

void Analytics::SetCollector(const std::string& url, int batchSize, float timeoutSeconds) {
    EventLog& log = TheLog();
    // A refused address also removes the collector set before, while batch size and timeout keep
    // their old values.
    if (!url.empty() && !HttpClient::IsHttpUrl(url)) {
        engine::Log::Warning("Analytics: the collector must be an http(s) address; events stay local");
        log.collector.clear();
        return;
    }
    log.collector = url;
    // A batch size of 0 becomes 1 and 800 becomes 500. NaN would pass through std::clamp
    // unchanged, so a timeout that is not finite becomes 5 seconds.
    log.batchSize = std::clamp(batchSize, 1, 500);
    log.timeout = std::isfinite(timeoutSeconds) ? std::clamp(timeoutSeconds, 0.1f, 60.0f) : 5.0f;
}

int Analytics::WaitingEvents() {
    sqlite3* db = Db();
    Query q(db, "SELECT COUNT(*) FROM events WHERE id > ?1");
    if (!q) return 0;
    q.Bind(1, LastUploaded(db));
    return q.Row() ? static_cast<int>(q.Int(0)) : 0;
}

Task<bool> Analytics::UploadAsync() {
    Task<bool> task;
    EventLog& log = TheLog();
    sqlite3* db = Db();
    if (log.collector.empty() || log.uploading || !db) {
        task.Complete(false);
        return task;
    }
    nlohmann::ordered_json batch = nlohmann::ordered_json::array();
    long long lastId = 0;
    {
        // Takes the oldest waiting events first. With 40 as the last accepted id and a batch size
        // of 20, ids 41 to 60 are read and lastId ends as 60, the mark to store on acceptance.
        Query q(db, "SELECT id, time, name, parameters FROM events WHERE id > ?1 ORDER BY id LIMIT ?2");
        q.Bind(1, LastUploaded(db)).Bind(2, log.batchSize);
        while (q.Row()) {
            lastId = q.Int(0);
            batch.push_back({{"id", lastId},
                             {"time", q.Text(1)},
                             {"name", q.Text(2)},
                             {"parameters", nlohmann::ordered_json::parse(q.Text(3), nullptr, false)}});
        }
    }
    if (batch.empty()) {
        task.Complete(false);
        return task;
    }
    log.uploading = true;
    // The previous worker has already posted its answer, so this wait is short. Assigning to a
    // thread that is still joinable would terminate the program.
    log.Join();
    std::string body = nlohmann::ordered_json{{"events", batch}}.dump();
    std::string url = log.collector;
    float timeout = log.timeout;
    unsigned generation = log.generation;
    log.worker = std::thread([task, url, body, timeout, generation, lastId] {
        HttpClient::Response r = HttpClient::Post(url, body, "application/json", timeout);
        engine::MainThread::Post([task, r, generation, lastId] {
            EventLog& log = TheLog();
            // After a Reset the uploading flag may belong to a newer upload, so a late answer must
            // not change it.
            if (generation != log.generation) return;
            log.uploading = false;
            bool accepted = r.answered && r.status >= 200 && r.status < 300;
            if (accepted) {
                Query mark(Db(), "INSERT INTO uploads (id, last_id) VALUES (1, ?1) "
                                 "ON CONFLICT (id) DO UPDATE SET last_id = excluded.last_id");
                // If the mark cannot be stored, the batch counts as failed and the same ids are
                // sent again later, so a collector may see an event twice.
                accepted = mark.Bind(1, lastId).Done();
            }
            if (!accepted) {
                log.retryAt =
                    std::chrono::steady_clock::now() + std::chrono::seconds(Analytics::RETRY_SECONDS);
                engine::Log::Warning("Analytics: upload to the collector failed ({}); kept for later",
                                     r.answered ? "HTTP status " + std::to_string(r.status) : r.error);
            }
            task.Complete(accepted);
        });
    });
    return task;
}

void Analytics::SetServiceEnabled(bool enabled) {
    TheLog().serviceEnabled = enabled;
}

Task<DependencyStatus> Analytics::CheckAndFixDependenciesAsync() {
    Task<DependencyStatus> task;
    // The switch is read, and the log opened if need be, when the main thread runs this, not when
    // the check is asked for.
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

// The casts matter because the ctype functions are undefined for negative char values. level_1
// passes; 1level and a name of 41 characters do not.
bool Analytics::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

void Analytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    EventLog& log = TheLog();
    // While switched off, events are dropped silently; the checks below warn and drop the whole
    // event, not just the bad parameter.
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
        // Each alternative keeps its own JSON type, number or string. A repeated parameter name
        // overwrites the earlier value.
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
    bool kept = sqlite3_step(stmt) == SQLITE_DONE;
    if (!kept) WarnDropped(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    if (kept) MaybeUpload();
}

std::vector<LoggedEvent> Analytics::ReadEvents(const std::string& dataDir) {
    std::vector<LoggedEvent> events;
    if (!std::filesystem::exists(dataDir + "/" + FILE_NAME)) return events;
    std::string error;
    // Read-write without create: a reader of a write-ahead log needs its index file.
    sqlite3* db = OpenAt(dataDir, SQLITE_OPEN_READWRITE, error);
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
    // Must come before closing, since sqlite3_close refuses a connection that still has
    // statements. After a failed prepare stmt is null and this does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return events;
}

void Analytics::Reset() {
    EventLog& log = TheLog();
    // The worker posts its answer before it ends, so after the join that answer is at most queued,
    // and the new generation below voids it.
    log.Join();
    CloseLog(log);
    log.folder.clear();
    log.warned = false;
    log.serviceEnabled = true;
    log.collecting = false;
    log.collector.clear();
    log.batchSize = 20;
    log.timeout = 5;
    log.uploading = false;
    log.retryAt = {};
    log.generation += 1;
}

} // namespace sdk
