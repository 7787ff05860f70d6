#include "game/persistence/SaveLoad.h"

#include "engine/core/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/DefaultData.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/PlayerData.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/persistence/RemoteConfigsData.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace Tarn {

using engine::Log;

namespace {

// Records are a few hundred bytes; a file far larger is foreign and is not read into memory.
constexpr std::uintmax_t MAX_RECORD_FILE_SIZE = 1 << 20;
// A read that fails is tried this many times before the file counts as unreadable for the run.
constexpr int READ_ATTEMPTS = 3;
constexpr auto READ_RETRY_PAUSE = std::chrono::milliseconds(20);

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

void SaveLoad::SetReader(Reader reader) {
    reader_ = std::move(reader);
}

engine::RegularFile::Result SaveLoad::Read(const std::string& path) {
    return reader_ ? reader_(path) : engine::RegularFile::Read(path, MAX_RECORD_FILE_SIZE);
}

// Only a file read whole that does not decode is damaged: it is kept as NAME.dat.bad and the backup
// of the last good save (NAME.dat.bak) takes its place. A missing file is also restored from its
// backup. A file that could not be read (after a few tries) is left alone and never saved over this
// run; its backup, if any, gives the values to play on with. With no usable record at all the record
// counts as missing, so the set-up steps write its defaults.
void SaveLoad::LoadFile(const std::string& fileName, const Decode& decode) {
    using Status = engine::RegularFile::Status;
    const std::string path = FilePath(fileName);
    const std::string bak = path + ".bak";
    engine::RegularFile::Result file = Read(path);
    for (int attempt = 1; file.status == Status::ReadError && attempt < READ_ATTEMPTS; ++attempt) {
        std::this_thread::sleep_for(READ_RETRY_PAUSE);
        file = Read(path);
    }
    std::string problem;
    if (file.status == Status::ReadError) {
        Log::Error("{} cannot be read ({}); it is left as it is and not saved over", path, file.problem);
        fileStates_[path] = FileState::Unread;
        SaveFailed();
        if (TryDecode(Read(bak), decode, problem)) Log::Warning("Playing on with {}", bak);
        return;
    }
    if (file.status == Status::Missing) {
        Log::Warning("File not found! {}", path);
        fileStates_[path] = FileState::NoRecord;
        Restore(path, bak, decode);
        return;
    }
    if (TryDecode(file, decode, problem)) {
        fileStates_[path] = FileState::Good;
        KeepFirstBackup(bak, file.bytes);
        return;
    }
    const std::string bad = path + ".bad";
    Log::Warning("{} is damaged ({}); kept as {}", path, problem, bad);
    std::error_code ec;
    std::filesystem::rename(path, bad, ec);
    if (ec) Log::Warning("Cannot keep {}: {}", bad, ec.message());
    fileStates_[path] = FileState::NoRecord;
    if (!Restore(path, bak, decode)) Log::Warning("{} has no usable backup; using the defaults", path);
}

// A file written only once (the button layout, say) has a backup from the first launch that reads it.
void SaveLoad::KeepFirstBackup(const std::string& bak, const std::vector<uint8_t>& bytes) {
    if (Read(bak).status != engine::RegularFile::Status::Missing) return;
    try {
        engine::AtomicFile::Write(bak, bytes);
    } catch (const std::exception& e) {
        Log::Warning("No backup kept: {}", e.what());
    }
}

// Puts a backup that decodes back in the main file's place; its values are used even when that fails.
bool SaveLoad::Restore(const std::string& path, const std::string& bak, const Decode& decode) {
    engine::RegularFile::Result backup = Read(bak);
    std::string problem;
    if (backup.status == engine::RegularFile::Status::Missing || !TryDecode(backup, decode, problem))
        return false;
    try {
        engine::AtomicFile::Write(path, backup.bytes);
        fileStates_[path] = FileState::Good;
        Log::Warning("{} restored from {}", path, bak);
    } catch (const std::exception& e) {
        Log::Error("Save Error: {}", e.what());
        SaveFailed();
    }
    return true;
}

bool SaveLoad::TryDecode(const engine::RegularFile::Result& file, const Decode& decode,
                         std::string& problem) {
    if (!file.ok()) {
        problem = file.problem;
        return false;
    }
    try {
        decode(file.bytes);
        return true;
    } catch (const NrbfError& e) {
        problem = e.what();
        return false;
    }
}

// Only a file known to hold a good record becomes the backup, so that the one good copy is never
// replaced by a damaged or missing one.
bool SaveLoad::SaveFile(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    const std::string path = FilePath(fileName);
    FileState& state = fileStates_[path];
    if (state == FileState::Unread) {
        Log::Error("Save Error: {} is not saved over, as it could not be read", path);
        SaveFailed();
        return false;
    }
    try {
        engine::AtomicFile::Write(path, bytes, state != FileState::NoRecord);
        state = FileState::Good;
        return true;
    } catch (const std::exception& e) {
        Log::Error("Save Error: {}", e.what());
        SaveFailed();
        return false;
    }
}

void SaveLoad::NewRun() {
    fileStates_.clear();
    failedSaves_ = 0;
    noticeTaken_ = false;
}

void SaveLoad::SaveFailed() {
    ++failedSaves_;
}

bool SaveLoad::TakeUnsavedNotice() {
    if (!SavesFailed() || noticeTaken_) return false;
    noticeTaken_ = true;
    return true;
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

// A record is written when it is new, was repaired, or (settings, progress, remote values) always, so
// that its file and backup exist from the first launch on.
void SaveLoad::SaveDefaultData(bool isHardReset) {
    auto loaded = LoadData<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    SaveData(IsNew(isHardReset, loaded.has_value()) ? DefaultData{} : *loaded,
             FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
}

void SaveLoad::SetButtonPositionsData(bool isHardReset) {
    bool repaired = false;
    auto loaded = LoadData<ButtonPosititonsData>(FileNames::BUTTON_POSITIONS_DATA_NAME, &repaired);
    if (IsNew(isHardReset, loaded.has_value()))
        SaveData(ButtonPosititonsData{}, FileNames::BUTTON_POSITIONS_DATA_NAME);
    else if (repaired)
        SaveData(*loaded, FileNames::BUTTON_POSITIONS_DATA_NAME);
}

void SaveLoad::SetPlayerData(bool isHardReset) {
    auto loaded = LoadData<PlayerData>(FileNames::PLAYER_DATA_NAME);
    SaveData(IsNew(isHardReset, loaded.has_value()) ? PlayerData{} : *loaded, FileNames::PLAYER_DATA_NAME);
}

void SaveLoad::SetRemoteConfigsData(bool isHardReset) {
    auto loaded = LoadData<RemoteConfigsData>(FileNames::REMOTE_CONFIGS_DATA_NAME);
    SaveData(IsNew(isHardReset, loaded.has_value()) ? RemoteConfigsData{} : *loaded,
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
    NewRun();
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
