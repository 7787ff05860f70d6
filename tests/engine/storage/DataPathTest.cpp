/*
 * Checks how the data folder is chosen and then created. A table of command lines and environment
 * variables runs through Resolve, which only works out a path, while the later tests call Set on
 * real folders and read the result back through Get. The environment belongs to the whole process,
 * so ScopedEnv puts it back after each row.
 */
#include "engine/storage/DataPath.h"

#include "tests/engine/storage/TempDataDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Sets or clears environment variables for one test and restores them afterwards.
class ScopedEnv {
  public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied, because the pointer from getenv may not survive the setenv
        // below. A null value clears the variable, which differs from setting it to an empty
        // string.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // Undone newest first, so a name set twice ends with its original value: from a, setting b
        // then c saves a, b and restores b, then a.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A null variable is cleared for the row; an empty command line means none was given.
struct Case {
    const char* name;
    const char* commandLine;
    const char* norixDataDir;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

// The command line and NORIX_DATA_DIR are used as they are, while XDG_DATA_HOME gains "/norix" and
// HOME gains "/.local/share/norix".
const Case kCases[] = {
    {"CommandLineWins", "/cli/dir", "/env/dir", "/xdg", "/home/u", "/cli/dir"},
    {"EnvironmentNext", "", "/env/dir", "/xdg", "/home/u", "/env/dir"},
    {"XdgDataHome", "", nullptr, "/xdg", "/home/u", "/xdg/norix"},
    {"EmptyVariablesAreUnset", "", "", "", "/home/u", "/home/u/.local/share/norix"},
    {"HomeLast", "", nullptr, nullptr, "/home/u", "/home/u/.local/share/norix"},
    {"TrailingSlashesDropped", "/cli/dir//", nullptr, nullptr, "/home/u", "/cli/dir"},
    {"TrailingSlashOfXdg", "", nullptr, "/xdg/", "/home/u", "/xdg/norix"},
};

class DataPathRule : public testing::TestWithParam<Case> {};

TEST_P(DataPathRule, PicksTheFolder) {
    const Case& c = GetParam();
    ScopedEnv env;
    // All three are set in every row, or the values of the machine running the test would leak in.
    env.Set("NORIX_DATA_DIR", c.norixDataDir);
    env.Set("XDG_DATA_HOME", c.xdgDataHome);
    env.Set("HOME", c.home);
    EXPECT_EQ(engine::DataPath::Resolve(c.commandLine), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataPathRule, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataPath, SetCreatesMissingFolders) {
    norix_test::TempDataDir tmp;
    const std::string nested = tmp.File("a/b/c/");
    engine::DataPath::Set(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(engine::DataPath::Get(), tmp.File("a/b/c"));
}

TEST(DataPath, FolderThatCannotBeMadeIsLoggedNotFatal) {
    norix_test::TempDataDir tmp;
    // A plain file stands where the parent folder should be, so creating "sub" must fail whatever
    // the user's permissions.
    norix_test::WriteBytes(tmp.File("plain"), {1});
    engine::DataPath::Set(tmp.File("plain/sub"));
    EXPECT_FALSE(std::filesystem::exists(tmp.File("plain/sub")));
    EXPECT_EQ(engine::DataPath::Get(), tmp.File("plain/sub"));
}

} // namespace
