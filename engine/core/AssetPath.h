// Content-relative asset names ("ui/button", "materials/Lamp") as they appear in content files.
#pragma once
#include <string>

namespace engine {

class AssetPath {
  public:
    // True for a relative path of plain segments: no "..", no leading '/', no backslash or control bytes,
    // so a content file cannot make the engine read outside the content folder.
    static bool IsSafe(const std::string& path);
    // The file under the content folder for a safe asset name and extension (".png").
    static std::string File(const std::string& path, const char* extension);
};

} // namespace engine
