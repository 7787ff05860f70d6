/*
 * Works out the content and generated folders once, on first use, and keeps each in a
 * function-local static that the setters overwrite. The getters return references to those
 * strings, so a later Set call shows through a reference already held.
 */
#include "engine/core/ContentPaths.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string FromEnvOrExe(const char* env, const char* folder) {
    // A variable set to nothing counts as unset.
    if (const char* v = std::getenv(env); v && *v) return v;
    std::string exe = ContentPaths::ExecutableDir();
    if (!exe.empty()) {
        // For /opt/game/bin/app the executable folder is /opt/game/bin, so this gives
        // /opt/game/content.
        fs::path beside = fs::path(exe).parent_path() / folder;
        std::error_code ec;
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    return folder;
}
std::string& contentDir() {
    static std::string dir = FromEnvOrExe("NORIX_CONTENT_DIR", "content");
    return dir;
}
std::string& generatedDir() {
    static std::string dir = FromEnvOrExe("NORIX_GENERATED_DIR", "generated");
    return dir;
}
} // namespace

std::string ContentPaths::ExecutableDir() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.parent_path().string();
}

const std::string& ContentPaths::ContentDir() {
    return contentDir();
}
const std::string& ContentPaths::GeneratedDir() {
    return generatedDir();
}
void ContentPaths::SetContentDir(const std::string& dir) {
    contentDir() = dir;
}
void ContentPaths::SetGeneratedDir(const std::string& dir) {
    generatedDir() = dir;
}

} // namespace engine
