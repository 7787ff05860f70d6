/*
 * Checks asset names and turns them into file paths. File joins its parts unchecked, so names must
 * pass IsSafe first.
 */
#include "engine/core/AssetPath.h"

#include "engine/core/ContentPaths.h"

#include <sstream>

namespace engine {

bool AssetPath::IsSafe(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    for (unsigned char c : path)
        if (c < 0x20 || c == '\\' || c == ':') return false;
    std::stringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '/'))
        if (segment.empty() || segment == "." || segment == "..") return false;
    // getline yields no empty segment after a final slash: "ui/" gives just "ui".
    return path.back() != '/';
}

std::string AssetPath::File(const std::string& path, const char* extension) {
    return ContentPaths::ContentDir() + "/" + path + extension;
}

} // namespace engine
