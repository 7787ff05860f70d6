/*
 * Exercises Prefs, a typed key-value store kept in a database file in the data folder. Its calls
 * are static and work on one store for the process, opened on first use, so the tests are kept
 * apart by the fixture's temporary data folder, which the store follows. Errors reach the tests
 * through the log listener, which lets them check what was reported as well as what was read.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "tests/engine/storage/TempDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using engine::Prefs;

class PrefsTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
        });
    }
    // The listener holds a pointer to this fixture, so it must go before the members it writes to
    // are destroyed.
    void TearDown() override { engine::Log::SetListener(nullptr); }

    norix_test::TempDataDir tmp;
    std::vector<std::string> errors;
};

// Keys and values that would break a store built by pasting text into SQL.
const std::string kTrickyKeys[] = {"plain", "with space", "quote'd", "'; DROP TABLE prefs; --", "ünïcödé",
                                   ""};

TEST_F(PrefsTest, EachTypeRoundTripsUnderAnyKey) {
    for (const std::string& key : kTrickyKeys) {
        SCOPED_TRACE(key);
        // The suffixes give each type its own key; under one shared key, each set would replace
        // the value before it.
        Prefs::SetInt(key + "i", -123456);
        Prefs::SetFloat(key + "f", 2.5f);
        Prefs::SetString(key + "s", "{\"list\":[1,2]}'; DELETE FROM prefs; --");
        EXPECT_EQ(Prefs::GetInt(key + "i"), -123456);
        EXPECT_EQ(Prefs::GetFloat(key + "f"), 2.5f);
        EXPECT_EQ(Prefs::GetString(key + "s"), "{\"list\":[1,2]}'; DELETE FROM prefs; --");
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, MissingKeysReadZeroOrEmpty) {
    EXPECT_FALSE(Prefs::HasKey("nothing"));
    EXPECT_EQ(Prefs::GetInt("nothing"), 0);
    EXPECT_EQ(Prefs::GetFloat("nothing"), 0.0f);
    EXPECT_EQ(Prefs::GetString("nothing"), "");
}

TEST_F(PrefsTest, AKeyOfAnotherTypeReadsAsMissing) {
    Prefs::SetString("k", "12");
    EXPECT_EQ(Prefs::GetInt("k"), 0);
    EXPECT_EQ(Prefs::GetFloat("k"), 0.0f);
    // One key holds one value of one type: storing 7 drops the string "12", and reading never
    // converts between them.
    Prefs::SetInt("k", 7);
    EXPECT_EQ(Prefs::GetString("k"), "");
    EXPECT_EQ(Prefs::GetInt("k"), 7) << "a set replaces the value whatever its type";
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetInt("b"), 0);
}

TEST_F(PrefsTest, ValuesSurviveClosingAndLiveInTheDataFolder) {
    Prefs::SetInt("level", 12);
    // After closing, the next read has to open the file again, so 12 can come only from disk.
    Prefs::Close();
    EXPECT_TRUE(std::filesystem::exists(tmp.File(Prefs::FILE_NAME)));
    EXPECT_EQ(Prefs::GetInt("level"), 12);
}

TEST_F(PrefsTest, FollowsTheDataFolderWhenItChanges) {
    Prefs::SetInt("level", 12);
    // Creating a second temporary folder makes it the data folder, so "level" is missing until it
    // is set there. Going back to the first folder must find 12, not 3.
    norix_test::TempDataDir other;
    EXPECT_FALSE(Prefs::HasKey("level"));
    Prefs::SetInt("level", 3);
    engine::DataPath::Set(tmp.path());
    EXPECT_EQ(Prefs::GetInt("level"), 12);
}

TEST_F(PrefsTest, DamagedDatabaseIsKeptAsideAndAFreshOneStarts) {
    // Written before the store is first used, so Open meets a file that is no database, renames it
    // with ".bad" added and still succeeds.
    norix_test::WriteBytes(tmp.File(Prefs::FILE_NAME), std::vector<uint8_t>(4096, 0x5a));
    EXPECT_TRUE(Prefs::Open());
    EXPECT_TRUE(std::filesystem::exists(tmp.File(std::string(Prefs::FILE_NAME) + ".bad")));
    Prefs::SetInt("a", 5);
    EXPECT_EQ(Prefs::GetInt("a"), 5);
}

TEST_F(PrefsTest, UnusableFolderReadsDefaultsAndLogsOnce) {
    norix_test::WriteBytes(tmp.File("plain"), {1});
    engine::DataPath::Set(tmp.File("plain/sub"));
    // Drops what Set logged about the folder, so that only the store's own errors are counted.
    errors.clear();
    EXPECT_FALSE(Prefs::Open());
    // With Open, this set and the get below make three uses of the failed store but one error; the
    // value is lost and reads as 0.
    Prefs::SetInt("a", 5);
    EXPECT_EQ(Prefs::GetInt("a"), 0);
    EXPECT_EQ(errors.size(), 1u) << "a store that cannot open is reported, not retried on every call";
}

} // namespace
