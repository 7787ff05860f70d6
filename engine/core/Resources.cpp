/*
 * Load looks in the cache, then on disk, then parses, keeping a stack of paths in progress so
 * nested loads can detect a cycle.
 */
#include "engine/core/Resources.h"

#include "engine/core/AssetPath.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
struct Cache {
    // References to map elements survive rehashing, so a template already handed out stays valid
    // while others load, until ClearCache.
    std::unordered_map<std::string, Template> templates;
    std::vector<std::string> loading; // nested loads in progress, to catch cycles
};
Cache& cache() {
    static Cache c;
    return c;
}
} // namespace

std::string Resources::FilePath(const std::string& path) {
    return AssetPath::File(path, ".json");
}

// Only a path inside the content folder names a template ("../outside" never does).
bool Resources::Exists(const std::string& path) {
    std::error_code ec;
    return AssetPath::IsSafe(path) && std::filesystem::is_regular_file(FilePath(path), ec);
}

const Template& Resources::Load(const std::string& path) {
    static const Template empty;
    Cache& c = cache();
    auto it = c.templates.find(path);
    if (it != c.templates.end()) return it->second;
    // A missing file is not cached, so a later Load finds it once it exists.
    if (!Exists(path)) return empty;
    // If A contains B and B contains A, the stack is A, B when A is asked for again, and that
    // inner request gets the empty template.
    if (std::find(c.loading.begin(), c.loading.end(), path) != c.loading.end()) {
        Log::Error("{}: the template contains itself", FilePath(path));
        return empty;
    }
    c.loading.push_back(path);
    Template t = Template::LoadFile(FilePath(path), path);
    c.loading.pop_back();
    return c.templates[path] = std::move(t);
}

void Resources::ClearCache() {
    cache().templates.clear();
}

} // namespace engine
