#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/DataPath.h"

#include <cstdio>
#include <limits>
#include <sqlite3.h>

namespace engine {

namespace {

struct Store {
    sqlite3* db = nullptr;
    std::string path;    // of the open database, or of the last one that failed to open
    bool failed = false; // the open at `path` failed; not retried until the folder changes
};

Store& TheStore() {
    static Store store;
    return store;
}

std::string StorePath() {
    return DataPath::Get() + "/" + Prefs::FILE_NAME;
}

// One prepared statement; finalised on every path out.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (db_ && sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            Log::Error("Settings store: {}", sqlite3_errmsg(db_));
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Runs a statement that returns no rows; failures are logged.
    void Run() {
        if (!stmt_) return;
        if (sqlite3_step(stmt_) != SQLITE_DONE) Log::Error("Settings store: {}", sqlite3_errmsg(db_));
    }
    // Steps to the first row; false when there is none.
    bool Row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

int CreateTable(sqlite3* db) {
    sqlite3_busy_timeout(db, 2000);
    return sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)",
                        nullptr, nullptr, nullptr);
}

// Opens the database at `path`; on failure closes it, fills `error` and returns the SQLite result code.
int OpenAt(const std::string& path, sqlite3** db, std::string& error) {
    int rc = sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = CreateTable(*db);
    if (rc == SQLITE_OK) return rc;
    error = *db ? sqlite3_errmsg(*db) : sqlite3_errstr(rc);
    sqlite3_close(*db);
    *db = nullptr;
    return rc;
}

// The open database of the current data folder, or null when it cannot be opened.
sqlite3* Db() {
    Store& s = TheStore();
    const std::string path = StorePath();
    if (s.path != path || !(s.db || s.failed)) Prefs::Open();
    return s.db;
}

// Reads the value of `key` when it has the SQLite type `type`.
template <class F> void ReadValue(const std::string& key, int type, F&& use) {
    Statement st(Db(), "SELECT value FROM prefs WHERE key = ?1");
    if (!st) return;
    st.Bind(1, key);
    if (st.Row() && sqlite3_column_type(st.get(), 0) == type) use(st.get());
}

template <class B> void WriteValue(const std::string& key, B&& bindValue) {
    Statement st(Db(), "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    if (!st) return;
    st.Bind(1, key);
    bindValue(st.get());
    st.Run();
}

} // namespace

bool Prefs::Open() {
    Store& s = TheStore();
    const std::string path = StorePath();
    if (s.db && s.path == path) return true;
    Close();
    s.path = path;
    std::string error;
    int rc = OpenAt(path, &s.db, error);
    // A damaged database would lose every later setting: keep it aside and start a fresh one.
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
        const std::string bad = path + ".bad";
        Log::Warning("Settings store {} is damaged ({}); kept as {}, starting empty", path, error, bad);
        std::rename(path.c_str(), bad.c_str());
        rc = OpenAt(path, &s.db, error);
    }
    if (rc != SQLITE_OK) Log::Error("Settings store {}: {}", path, error);
    s.failed = s.db == nullptr;
    return s.db != nullptr;
}

void Prefs::Close() {
    Store& s = TheStore();
    sqlite3_close(s.db);
    s.db = nullptr;
    s.failed = false;
}

int Prefs::GetInt(const std::string& key) {
    int result = 0;
    ReadValue(key, SQLITE_INTEGER, [&](sqlite3_stmt* st) {
        sqlite3_int64 v = sqlite3_column_int64(st, 0);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            result = static_cast<int>(v);
    });
    return result;
}

void Prefs::SetInt(const std::string& key, int value) {
    WriteValue(key, [&](sqlite3_stmt* st) { sqlite3_bind_int(st, 2, value); });
}

float Prefs::GetFloat(const std::string& key) {
    float result = 0;
    ReadValue(key, SQLITE_FLOAT,
              [&](sqlite3_stmt* st) { result = static_cast<float>(sqlite3_column_double(st, 0)); });
    return result;
}

void Prefs::SetFloat(const std::string& key, float value) {
    WriteValue(key, [&](sqlite3_stmt* st) { sqlite3_bind_double(st, 2, value); });
}

std::string Prefs::GetString(const std::string& key) {
    std::string result;
    ReadValue(key, SQLITE_TEXT, [&](sqlite3_stmt* st) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        result.assign(text, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    });
    return result;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    WriteValue(key, [&](sqlite3_stmt* st) {
        sqlite3_bind_text(st, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

bool Prefs::HasKey(const std::string& key) {
    Statement st(Db(), "SELECT 1 FROM prefs WHERE key = ?1");
    if (!st) return false;
    st.Bind(1, key);
    return st.Row();
}

void Prefs::DeleteKey(const std::string& key) {
    Statement st(Db(), "DELETE FROM prefs WHERE key = ?1");
    if (!st) return;
    st.Bind(1, key);
    st.Run();
}

void Prefs::DeleteAll() {
    Statement(Db(), "DELETE FROM prefs").Run();
}

} // namespace engine
