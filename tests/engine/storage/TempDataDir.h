// A fresh data folder per test, removed afterwards, so tests can run in parallel.
#pragma once
#include "engine/storage/DataPath.h"
#include "engine/storage/Prefs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace norix_test {

// Makes a unique folder under the system temp directory, points engine::DataPath at it, and
// deletes the folder with its contents when the object goes out of scope. The two free functions
// read and write whole files as raw bytes.
class TempDataDir {
  public:
    TempDataDir() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string of its
        // own.
        std::string pattern = (std::filesystem::temp_directory_path() / "norix-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        engine::DataPath::Set(path_);
    }
    ~TempDataDir() {
        // Prefs is closed first, while the folder still exists.
        engine::Prefs::Close();
        std::error_code ec;
        // Deleting entries needs write access to their folder, so rights a test took away from it
        // are given back first. The error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace norix_test
