/*
 * Answers whether a sprite name can be drawn and remembers each answer, found or not, in one map
 * shared by all callers. A PNG added after a failed lookup is noticed only after ClearCache, which
 * also lets the warning for that name appear again.
 */
#include "engine/ui/SpriteCatalog.h"

#include "engine/core/Log.h"
#include "engine/core/AssetPath.h"

#include <filesystem>
#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::string, bool>& Known() {
    static std::unordered_map<std::string, bool> known;
    return known;
}
} // namespace

bool SpriteCatalog::Exists(const std::string& sprite) {
    auto& known = Known();
    if (auto it = known.find(sprite); it != known.end()) return it->second;
    bool found = sprite == "Circle";
    if (!found) {
        std::error_code ec;
        // The path check comes first, so a name it rejects never reaches the file system. With ec
        // passed, a failed query counts as not found instead of throwing.
        found = AssetPath::IsSafe(sprite) &&
                std::filesystem::is_regular_file(AssetPath::File(sprite, ".png"), ec);
    }
    if (!found) Log::Warning("UI: unknown sprite \"{}\", drawn as a magenta placeholder", sprite);
    known[sprite] = found;
    return found;
}

void SpriteCatalog::ClearCache() {
    Known().clear();
}

} // namespace engine
