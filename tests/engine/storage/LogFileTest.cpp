#include "engine/core/Log.h"

#include "tests/engine/storage/TempDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using norix_test::ReadBytes;

// A link planted at the log's name is not appended through; a real log file is appended to.
TEST(LogFile, IsNeverOpenedThroughALink) {
    norix_test::TempDataDir tmp;
    const std::string victim = tmp.File("victim");
    norix_test::WriteBytes(victim, {'k', 'e', 'e', 'p'});
    fs::create_symlink(victim, tmp.File("norix.log"));
    engine::Log::OpenFile(tmp.File("norix.log"));
    engine::Log::Warning("through the link");
    EXPECT_EQ(ReadBytes(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));

    fs::remove(tmp.File("norix.log"));
    engine::Log::OpenFile(tmp.File("norix.log"));
    engine::Log::Warning("into the file");
    const auto bytes = ReadBytes(tmp.File("norix.log"));
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("into the file"), std::string::npos);
}

} // namespace
