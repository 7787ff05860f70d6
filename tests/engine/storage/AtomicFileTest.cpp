#include "engine/storage/AtomicFile.h"

#include "tests/engine/storage/TempDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <system_error>

namespace {

using norix_test::ReadBytes;
namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
  protected:
    norix_test::TempDataDir tmp;
    std::string target = tmp.File("plyr.dat");
    const std::vector<uint8_t> oldBytes{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<uint8_t> newBytes{9, 9};
};

TEST_F(AtomicFileTest, CreatesTheFileWithExactlyTheBytes) {
    engine::AtomicFile::Write(target, newBytes);
    EXPECT_EQ(ReadBytes(target), newBytes);
    EXPECT_FALSE(fs::exists(target + ".tmp"));
    EXPECT_FALSE(fs::exists(target + ".bak"));
}

// A shorter write must not leave old bytes behind (the file is replaced, not overwritten).
TEST_F(AtomicFileTest, ShorterContentReplacesTheWholeFile) {
    engine::AtomicFile::Write(target, oldBytes);
    engine::AtomicFile::Write(target, newBytes);
    EXPECT_EQ(ReadBytes(target), newBytes);
}

TEST_F(AtomicFileTest, KeepsThePreviousFileAsBackupWhenAsked) {
    engine::AtomicFile::Write(target, oldBytes, true);
    EXPECT_FALSE(fs::exists(target + ".bak")) << "nothing to keep on the first write";
    engine::AtomicFile::Write(target, newBytes, true);
    EXPECT_EQ(ReadBytes(target), newBytes);
    EXPECT_EQ(ReadBytes(target + ".bak"), oldBytes);
    const std::vector<uint8_t> third{7};
    engine::AtomicFile::Write(target, third, true);
    EXPECT_EQ(ReadBytes(target + ".bak"), newBytes) << "the backup follows the last good file";
}

TEST_F(AtomicFileTest, WithoutBackupNoBackupAppears) {
    engine::AtomicFile::Write(target, oldBytes);
    engine::AtomicFile::Write(target, newBytes);
    EXPECT_FALSE(fs::exists(target + ".bak"));
}

// The temporary file cannot be made (a folder is in its place): the old file stays as it was.
TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileIntact) {
    engine::AtomicFile::Write(target, oldBytes);
    fs::create_directory(target + ".tmp");
    try {
        engine::AtomicFile::Write(target, newBytes, true);
        FAIL() << "expected an error";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find(target + ".tmp"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(target), oldBytes);
    EXPECT_FALSE(fs::exists(target + ".bak"));
}

TEST_F(AtomicFileTest, MissingFolderIsAnErrorNamingTheFile) {
    const std::string nowhere = tmp.File("missing/plyr.dat");
    EXPECT_THROW(engine::AtomicFile::Write(nowhere, newBytes), std::system_error);
    EXPECT_FALSE(fs::exists(nowhere));
}

// A link planted where the temporary file goes is neither written through nor installed as the file.
TEST_F(AtomicFileTest, APlantedTemporaryLinkIsNotFollowed) {
    const std::string victim = tmp.File("victim");
    norix_test::WriteBytes(victim, oldBytes);
    fs::create_symlink(victim, target + ".tmp");
    engine::AtomicFile::Write(target, newBytes, true);
    EXPECT_EQ(ReadBytes(victim), oldBytes);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_EQ(ReadBytes(target), newBytes);
}

struct BlockedBackup {
    const char* name;
    void (*block)(const std::string& bak);
};

const BlockedBackup kBlockedBackups[] = {
    {"BackupIsAFolder", [](const std::string& bak) { fs::create_directories(bak + "/inside"); }},
    {"BackupTemporaryIsAFullFolder", [](const std::string& bak) { fs::create_directories(bak + ".tmp/x"); }},
};

class AtomicFileBackup : public AtomicFileTest, public testing::WithParamInterface<BlockedBackup> {};

// A backup that cannot be replaced costs the backup, never the write of the file itself.
TEST_P(AtomicFileBackup, CannotStopTheWrite) {
    engine::AtomicFile::Write(target, oldBytes, true);
    GetParam().block(target + ".bak");
    engine::AtomicFile::Write(target, newBytes, true);
    EXPECT_EQ(ReadBytes(target), newBytes);
    engine::AtomicFile::Write(target, oldBytes, true);
    EXPECT_EQ(ReadBytes(target), oldBytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, AtomicFileBackup, testing::ValuesIn(kBlockedBackups),
                         [](const auto& info) { return std::string(info.param.name); });

// An old backup is replaced by a rename, so one is there at every moment.
TEST_F(AtomicFileTest, TheBackupIsReplacedNotRemovedFirst) {
    engine::AtomicFile::Write(target, oldBytes, true);
    engine::AtomicFile::Write(target, newBytes, true);
    const std::vector<uint8_t> third{7};
    engine::AtomicFile::Write(target, third, true);
    EXPECT_EQ(ReadBytes(target + ".bak"), newBytes);
    EXPECT_FALSE(fs::exists(target + ".bak.tmp"));
}

} // namespace
