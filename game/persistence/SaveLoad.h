// The persistence facade: the four record files in the data folder (created with their defaults on
// the first launch, repaired on later ones), loading progress and settings into their owners before
// the first frame, and typed access to the settings store. Placed in every scene; the first one
// created registers itself as the Singleton and survives scene loads, later ones destroy themselves.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/core/Singleton.h"
#include "game/persistence/JSonList.h"
#include "game/persistence/NrbfError.h"
#include "game/persistence/NrbfRecordReader.h"
#include "game/persistence/NrbfRecordWriter.h"

#include <cstdint>
#include <functional>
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

    // The record in the file, or nothing when the file is missing ("File not found!") or damaged
    // beyond its backup (see LoadFile).
    template <NrbfRecord T> static std::optional<T> LoadData(const std::string& fileName) {
        std::optional<T> record;
        LoadFile(fileName,
                 [&](std::span<const uint8_t> bytes) { record = NrbfRecordReader::Read<T>(bytes); });
        return record;
    }
    // Replaces the file atomically, keeping the previous one as NAME.dat.bak. Errors are logged as
    // "Save Error: " and the error text; the caller is not told and the old file stays intact.
    template <NrbfRecord T> static void SaveData(const T& data, const std::string& fileName) {
        SaveFile(fileName, NrbfRecordWriter::Write(data));
    }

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
    using Decode = std::function<void(std::span<const uint8_t>)>;
    static void LoadFile(const std::string& fileName, const Decode& decode);
    static bool TryDecode(const std::vector<uint8_t>& bytes, const Decode& decode, std::string& problem);
    static void SaveFile(const std::string& fileName, const std::vector<uint8_t>& bytes);
    // A record is made anew when asked for, when its file is missing, or with isReset on.
    bool IsNew(bool isHardReset, bool loaded) const { return isHardReset || !loaded || isReset; }
};

} // namespace Tarn
