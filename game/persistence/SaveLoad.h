// The persistence facade: the four record files in the data folder (created with their defaults on
// the first launch, repaired on later ones, each with a backup of its last good version), loading
// progress and settings into their owners before the first frame, and typed access to the settings
// store. Placed in every scene; the first one created registers itself as the Singleton and survives
// scene loads, later ones destroy themselves.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "game/core/Singleton.h"
#include "game/persistence/JSonList.h"
#include "game/persistence/NrbfError.h"
#include "game/persistence/NrbfRecordReader.h"
#include "game/persistence/NrbfRecordWriter.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tarn {

class SaveLoad : public Game::Singleton<SaveLoad> {
  public:
    // Test aids set by the designer.
    bool isReset = false;        // every launch rewrites the four files with their defaults
    bool isDisableStory = false; // read by the story scene
    int golds = 0;               // when not 0, added to the gold total at launch
    int currentLevel = 0;        // when not 0, the progress is set to this level at launch

    static void Describe(engine::TypeBuilder<SaveLoad>& b);

    // Data folder + fileName (which starts with "/") + ".dat".
    static std::string FilePath(const std::string& fileName);

    // The record in the file, its values brought into range, or nothing when neither the file nor its
    // backup holds one (see LoadFile). `repaired` tells that a value had to be changed.
    template <NrbfRecord T>
    static std::optional<T> LoadData(const std::string& fileName, bool* repaired = nullptr) {
        std::optional<T> record;
        LoadFile(fileName,
                 [&](std::span<const uint8_t> bytes) { record = NrbfRecordReader::Read<T>(bytes); });
        bool changed = record && record->Repair();
        if (repaired) *repaired = changed;
        return record;
    }
    // Replaces the file atomically, keeping the previous good one as NAME.dat.bak. A failure is logged
    // ("Save Error: " and the error text), leaves the old file intact, and counts for SavesFailed().
    template <NrbfRecord T> static bool SaveData(const T& data, const std::string& fileName) {
        return SaveFile(fileName, NrbfRecordWriter::Write(data));
    }

    // Forgets what this run knew of the files and its failed saves (done when the first SaveLoad wakes).
    static void NewRun();
    // True once a save of this run has failed (or was withheld to spare a file that could not be read).
    static bool SavesFailed() { return failedSaves_ > 0; }
    // True once, after the first failed save: the player is told then, not at every save.
    static bool TakeUnsavedNotice();

    // Reads a record file; tests put a failing reader here to play a disk that errs.
    using Reader = std::function<engine::RegularFile::Result(const std::string& path)>;
    static void SetReader(Reader reader);

    static std::string GetGeneral(const std::string& description);
    static void SetGeneral(const std::string& description, const std::string& value);
    static int GetInt(const std::string& name);
    static void SetInt(const std::string& name, int value);
    static float GetFloat(const std::string& name);
    static void SetFloat(const std::string& name, float value);
    // Stored as 1 or 0; true only when the stored int is exactly 1.
    static bool GetBool(const std::string& name);
    static void SetBool(const std::string& name, bool booleanValue);

    template <class T> static void SaveList(const std::string& description, const std::vector<T>& list) {
        SetGeneral(description, nlohmann::json(JSonList<T>{list}).dump());
    }
    // A missing key gives an empty list, as does text that is not such a list (logged).
    template <class T> static std::vector<T> LoadList(const std::string& description) {
        const std::string text = GetGeneral(description);
        if (text.empty()) return {};
        try {
            return nlohmann::json::parse(text).get<JSonList<T>>().list;
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Warning("Stored list \"{}\" is unreadable: {}", description, e.what());
            return {};
        }
    }

    // Deletes every key of the settings store, then rewrites the four files with their defaults.
    // The owners in memory are not reloaded.
    void ResetGame();
    static void DeleteAllSettings();
    void SetFirstData(bool isHardReset = false);
    void SaveDefaultData(bool isHardReset);
    void SetButtonPositionsData(bool isHardReset);
    void SetPlayerData(bool isHardReset);
    void SetRemoteConfigsData(bool isHardReset);
    void SetTestValues();

    void Awake() override;
    void Start() override;

  private:
    // What this run knows of a record file on disk.
    enum class FileState {
        Unknown,  // not read yet
        Good,     // holds a sound record: the next save keeps it as the backup
        NoRecord, // missing or damaged: the next save writes it without touching the backup
        Unread,   // there but unreadable: never saved over this run
    };
    using Decode = std::function<void(std::span<const uint8_t>)>;
    static void LoadFile(const std::string& fileName, const Decode& decode);
    static engine::RegularFile::Result Read(const std::string& path);
    static bool TryDecode(const engine::RegularFile::Result& file, const Decode& decode,
                          std::string& problem);
    static void KeepFirstBackup(const std::string& bak, const std::vector<uint8_t>& bytes);
    static bool Restore(const std::string& path, const std::string& fromBak, const Decode& decode);
    static bool SaveFile(const std::string& fileName, const std::vector<uint8_t>& bytes);
    static void SaveFailed();
    // A record is made anew when asked for, when its file is missing, or with isReset on.
    bool IsNew(bool isHardReset, bool loaded) const { return isHardReset || !loaded || isReset; }

    static inline std::map<std::string, FileState> fileStates_; // by path
    static inline int failedSaves_ = 0;
    static inline bool noticeTaken_ = false;
    static inline Reader reader_;
};

} // namespace Tarn
