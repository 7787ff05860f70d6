// A content folder of a test's own, in place of the game's while it lives, for the pictures and
// materials the test writes; the game's comes back, and the folder goes, however the test ends.
#pragma once
#include "engine/core/ContentPaths.h"

#include <stb_image_write.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace engine::test {

class ScratchContent {
  public:
    explicit ScratchContent(const std::string& tag)
        : dir_(std::filesystem::temp_directory_path() / ("norix-" + tag + "-" + std::to_string(getpid()))),
          previous_(ContentPaths::ContentDir()) {
        std::filesystem::create_directories(dir_);
        ContentPaths::SetContentDir(dir_.string());
    }
    ~ScratchContent() {
        ContentPaths::SetContentDir(previous_);
        std::filesystem::remove_all(dir_);
    }
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    // RGBA texels, top row first, as the picture at content path `name`.
    bool WritePng(const std::string& name, int width, int height, const unsigned char* rgba) const {
        const std::filesystem::path file = dir_ / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        return stbi_write_png(file.c_str(), width, height, 4, rgba, width * 4) != 0;
    }

  private:
    std::filesystem::path dir_;
    std::string previous_;
};

} // namespace engine::test
