// The persistent key-value settings store (int, float, string) on SQLite in the data folder.
// A missing key, or one holding another type, reads as 0 or the empty string. Every write is
// committed at once. Keys and values only ever reach SQL as bound parameters.
#pragma once
#include <string>

namespace engine {

class Prefs {
  public:
    static constexpr const char* FILE_NAME = "prefs.sqlite";

    static int GetInt(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Opens, creating it if needed, the store of the current data folder; false (logged) if it cannot.
    // Other calls open it on demand, and again whenever the data folder has changed.
    static bool Open();
    static void Close();
};

} // namespace engine
