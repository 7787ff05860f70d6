// Replaces a file so that a crash or a full disk leaves either the old or the new content, never a mix.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class AtomicFile {
  public:
    // Writes path + ".tmp", flushes and syncs it, then renames it over `path` and syncs the folder.
    // With `keepBackup`, the file being replaced stays as path + ".bak". On failure the old file is
    // untouched, the temporary file is removed and std::system_error (naming the file) is thrown.
    static void Write(const std::string& path, std::span<const uint8_t> bytes, bool keepBackup = false);

  private:
    static void WriteAndSync(const std::string& path, std::span<const uint8_t> bytes);
    static void KeepBackup(const std::string& path);
    static void SyncFolderOf(const std::string& path);
};

} // namespace engine
