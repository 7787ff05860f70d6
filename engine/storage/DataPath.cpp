#include "engine/storage/DataPath.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string HomeDir() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : ".";
}

// "D/" and "D" name the same folder; file names are appended as "/name".
std::string WithoutTrailingSlash(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

} // namespace

std::string DataPath::Resolve(const std::string& commandLineDir) {
    if (!commandLineDir.empty()) return WithoutTrailingSlash(commandLineDir);
    if (std::string dir = Env("NORIX_DATA_DIR"); !dir.empty()) return WithoutTrailingSlash(dir);
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty()) return WithoutTrailingSlash(xdg) + "/norix";
    return HomeDir() + "/.local/share/norix";
}

void DataPath::Set(const std::string& dir) {
    Current() = WithoutTrailingSlash(dir);
    Create(Current());
}

const std::string& DataPath::Get() {
    std::string& current = Current();
    if (current.empty()) Set(Resolve());
    return current;
}

std::string& DataPath::Current() {
    static std::string current;
    return current;
}

// A folder that cannot be made is reported once here; every later write then fails with its own error.
void DataPath::Create(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("Cannot create the data folder {}: {}", dir, ec.message());
}

} // namespace engine
