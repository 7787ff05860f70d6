#include "game/persistence/SaveLoad.h"

#include "engine/core/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameConstants.h"
#include "game/core/RemoteConstants.h"
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/DefaultData.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/PlayerData.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/persistence/RemoteConfigsData.h"

#include <filesystem>
#include <fstream>

namespace Tarn {

using Constants::GameConstants;
using Constants::RemoteConstants;
using engine::Log;

namespace {

// Records are a few hundred bytes; a file far larger is foreign and is not read into memory.
constexpr std::uintmax_t MAX_RECORD_FILE_SIZE = 1 << 20;

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, std::string& problem) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        problem = ec.message();
        return std::nullopt;
    }
    if (size > MAX_RECORD_FILE_SIZE) {
        problem = "larger than any record";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || static_cast<std::uintmax_t>(in.gcount()) != size) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

DefaultData FirstLaunchDefaultData() {
    DefaultData d;
    d.VERSION = 0;
    d.IS_SOUND_ON = true;
    d.IS_MUSIC_ON = true;
    d.CAMERA_ZOOM = GameConstants::CAMERA_ZOOM_DEFAULT;
    d.CAMERA_HEIGHT_OFFSET = 0;
    d.CONTROL_TYPE = Constants::ControlType::BUTTONS;
    d.SWIPE_SENSITIVITY = GameConstants::SWIPE_SENSITIVITY_DEFAULT;
    d.RATE_SCREEN_SHOW_INDEX = 0;
    return d;
}

DefaultData Repaired(DefaultData d) {
    if (d.VERSION == -1) d.VERSION = 0;
    if (d.RATE_SCREEN_SHOW_INDEX == -1) d.RATE_SCREEN_SHOW_INDEX = 0;
    return d;
}

PlayerData Repaired(PlayerData d) {
    if (d.CURRENT_LEVEL == -1) d.CURRENT_LEVEL = 0;
    if (d.TOTAL_GOLDS == -1) d.TOTAL_GOLDS = 0;
    if (d.TOTAL_PLAY == -1) d.TOTAL_PLAY = 0;
    return d;
}

RemoteConfigsData FirstLaunchRemoteConfigsData() {
    RemoteConfigsData d;
    d.INTERSTITIAL_ADS_DURATION = RemoteConstants::INTERSTITIAL_ADS_DURATION;
    d.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW = RemoteConstants::MIN_PLAY_COUNT_FOR_INTERSTITIAL_SHOW;
    d.RATE_SCREEN_SHOW = RemoteConfigsData::DefaultRateScreenShow();
    d.DIFFICULTY = RemoteConstants::DIFFICULTY;
    d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = RemoteConstants::WATCH_ADS_COUNT_FOR_DEATH_CONTINUE;
    return d;
}

RemoteConfigsData Repaired(RemoteConfigsData d) {
    if (d.INTERSTITIAL_ADS_DURATION == -1)
        d.INTERSTITIAL_ADS_DURATION = RemoteConstants::INTERSTITIAL_ADS_DURATION;
    if (d.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW == -1)
        d.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW = RemoteConstants::MIN_PLAY_COUNT_FOR_INTERSTITIAL_SHOW;
    if (!d.RATE_SCREEN_SHOW) {
        d.RATE_SCREEN_SHOW = RemoteConfigsData::DefaultRateScreenShow();
    } else if (d.RATE_SCREEN_SHOW->size() != RemoteConfigsData::RATE_SCREEN_SHOW_COUNT) {
        // Another length would index out of range in the rating rules.
        Log::Warning("RATE_SCREEN_SHOW holds {} values instead of {}; using the built-in ones",
                     d.RATE_SCREEN_SHOW->size(), RemoteConfigsData::RATE_SCREEN_SHOW_COUNT);
        d.RATE_SCREEN_SHOW = RemoteConfigsData::DefaultRateScreenShow();
    }
    if (d.DIFFICULTY == Constants::DifficultyLevel::NONE) d.DIFFICULTY = RemoteConstants::DIFFICULTY;
    if (d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE == -1)
        d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = RemoteConstants::WATCH_ADS_COUNT_FOR_DEATH_CONTINUE;
    return d;
}

} // namespace

void SaveLoad::Describe(engine::TypeBuilder<SaveLoad>& b) {
    b.Field("isReset", &SaveLoad::isReset)
        .Field("isDisableStory", &SaveLoad::isDisableStory)
        .Field("golds", &SaveLoad::golds)
        .Field("currentLevel", &SaveLoad::currentLevel);
    b.Op("ResetGame", &SaveLoad::ResetGame);
    b.Op("SetTestValues", &SaveLoad::SetTestValues);
}

std::string SaveLoad::FilePath(const std::string& fileName) {
    return engine::DataPath::Get() + fileName + ".dat";
}

// A file that does not decode is not lost: it is kept as NAME.dat.bad, and the backup of the last
// good save (NAME.dat.bak) is used and put back in its place when it decodes. Otherwise the record
// counts as missing, so the set-up steps write its defaults.
void SaveLoad::LoadFile(const std::string& fileName, const Decode& decode) {
    const std::string path = FilePath(fileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Log::Warning("File not found!");
        return;
    }
    std::string problem;
    if (auto bytes = ReadFile(path, problem); bytes && TryDecode(*bytes, decode, problem)) return;

    const std::string bad = path + ".bad";
    Log::Warning("{} is damaged ({}); kept as {}", path, problem, bad);
    std::filesystem::rename(path, bad, ec);
    if (ec) Log::Warning("Cannot keep {}: {}", bad, ec.message());

    const std::string bak = path + ".bak";
    if (auto bytes = ReadFile(bak, problem); bytes && TryDecode(*bytes, decode, problem)) {
        Log::Warning("{} restored from {}", path, bak);
        try {
            engine::AtomicFile::Write(path, *bytes);
        } catch (const std::exception& e) {
            Log::Error("Save Error: {}", e.what());
        }
        return;
    }
    Log::Warning("{} has no usable backup ({}); using the defaults", path, problem);
}

bool SaveLoad::TryDecode(const std::vector<uint8_t>& bytes, const Decode& decode, std::string& problem) {
    try {
        decode(bytes);
        return true;
    } catch (const NrbfError& e) {
        problem = e.what();
        return false;
    }
}

void SaveLoad::SaveFile(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    try {
        engine::AtomicFile::Write(FilePath(fileName), bytes, true);
    } catch (const std::exception& e) {
        Log::Error("Save Error: {}", e.what());
    }
}

std::string SaveLoad::GetGeneral(const std::string& description) {
    return engine::Prefs::GetString(description);
}

void SaveLoad::SetGeneral(const std::string& description, const std::string& value) {
    engine::Prefs::SetString(description, value);
}

int SaveLoad::GetInt(const std::string& name) {
    return engine::Prefs::GetInt(name);
}

void SaveLoad::SetInt(const std::string& name, int value) {
    engine::Prefs::SetInt(name, value);
}

float SaveLoad::GetFloat(const std::string& name) {
    return engine::Prefs::GetFloat(name);
}

void SaveLoad::SetFloat(const std::string& name, float value) {
    engine::Prefs::SetFloat(name, value);
}

bool SaveLoad::GetBool(const std::string& name) {
    return GetInt(name) == 1;
}

void SaveLoad::SetBool(const std::string& name, bool booleanValue) {
    SetInt(name, booleanValue ? 1 : 0);
}

void SaveLoad::ResetGame() {
    DeleteAllSettings();
    SetFirstData(true);
}

void SaveLoad::DeleteAllSettings() {
    engine::Prefs::DeleteAll();
}

void SaveLoad::SetFirstData(bool isHardReset) {
    SaveDefaultData(isHardReset);
    SetButtonPositionsData(isHardReset);
    SetPlayerData(isHardReset);
    SetRemoteConfigsData(isHardReset);
}

void SaveLoad::SaveDefaultData(bool isHardReset) {
    auto loaded = LoadData<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    SaveData(IsNew(isHardReset, loaded.has_value()) ? FirstLaunchDefaultData() : Repaired(*loaded),
             FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
}

void SaveLoad::SetButtonPositionsData(bool isHardReset) {
    auto loaded = LoadData<ButtonPosititonsData>(FileNames::BUTTON_POSITIONS_DATA_NAME);
    if (IsNew(isHardReset, loaded.has_value()))
        SaveData(ButtonPosititonsData{}, FileNames::BUTTON_POSITIONS_DATA_NAME);
}

void SaveLoad::SetPlayerData(bool isHardReset) {
    auto loaded = LoadData<PlayerData>(FileNames::PLAYER_DATA_NAME);
    SaveData(IsNew(isHardReset, loaded.has_value()) ? PlayerData{0, 0, 0} : Repaired(*loaded),
             FileNames::PLAYER_DATA_NAME);
}

void SaveLoad::SetRemoteConfigsData(bool isHardReset) {
    auto loaded = LoadData<RemoteConfigsData>(FileNames::REMOTE_CONFIGS_DATA_NAME);
    SaveData(IsNew(isHardReset, loaded.has_value()) ? FirstLaunchRemoteConfigsData() : Repaired(*loaded),
             FileNames::REMOTE_CONFIGS_DATA_NAME);
}

void SaveLoad::SetTestValues() {
    PlayerDataControl* player = PlayerDataControl::Instance();
    if (golds != 0) player->AddGolds(golds);
    if (currentLevel != 0) player->T_SetCurrentLevel(currentLevel);
}

// Registration comes first: a later copy removes itself and does nothing else.
void SaveLoad::Awake() {
    if (!RegisterInstance(*this)) return;
    engine::Prefs::Open();
    SetFirstData(false);
}

void SaveLoad::Start() {
    if (!IsInstance()) return; // a copy waiting for its destruction at the end of the frame
    PlayerDataControl::Instance()->LoadData();
    DefaultDataControl::Instance()->LoadData();
    SetTestValues();
}

} // namespace Tarn
