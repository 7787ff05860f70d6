// Replaces a file so that a crash or a full disk leaves either the old or the new content, never a mix.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class AtomicFile {
  public:
    // Writes path + ".tmp" (created anew, never through a link planted there), flushes and syncs it,
    // then renames it over `path` and syncs the folder. With `keepBackup`, the file being replaced
    // is first put in place as path + ".bak" by a rename over the old backup; a backup that cannot
    // be replaced is logged and does not stop the write. On failure the old file is untouched, the
    // temporary file is removed and std::system_error (naming the file) is thrown.
    static void Write(const std::string& path, std::span<const uint8_t> bytes, bool keepBackup = false);

  private:
    static void WriteAndSync(const std::string& path, std::span<const uint8_t> bytes);
    static void KeepBackup(const std::string& path);
    static void SyncFolderOf(const std::string& path);
};

} // namespace engine
