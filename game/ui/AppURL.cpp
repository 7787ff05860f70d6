/*
 * Turns a promoted title into its store link through a table that is parsed from JSON on first use
 * and kept in a function-local static. Link parses again when the content folder differs from the
 * one the table was read from. Reload only drops the table, and the next Link reads the file.
 */
#include "game/ui/AppURL.h"

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace UIs {

namespace {
constexpr const char* FILE_NAME = "/config/storelinks.json";

std::optional<Constants::OtherGames> TitleNamed(const std::string& name) {
    for (auto& [value, entry] : engine::EnumInfo<Constants::OtherGames>::Entries())
        if (entry == name) return value;
    return std::nullopt;
}

struct Table {
    std::string contentDir;
    std::map<Constants::OtherGames, std::string> links;
};

// An empty optional means not loaded yet, unlike a loaded table without links: after a failed load
// the empty table is kept, so the warning is not repeated at each lookup.
std::optional<Table>& Loaded() {
    static std::optional<Table> table;
    return table;
}

// A broken file is one warning and no links; the screens still work, their buttons open nothing.
Table Load() {
    Table table{engine::ContentPaths::ContentDir(), {}};
    std::string path = table.contentDir + FILE_NAME;
    std::ifstream in(path);
    if (!in) {
        engine::Log::Warning("No store links: {} is missing", path);
        return table;
    }
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        for (auto& [name, link] : j.at("titles").items()) {
            auto game = TitleNamed(name);
            // One bad entry costs only itself; the loop goes on with the other titles.
            if (!game || !link.is_string()) {
                engine::Log::Warning("{}: /titles/{} is not a title with a text link", path, name);
                continue;
            }
            table.links[*game] = link.get<std::string>();
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Warning("No store links: {}: {}", path, e.what());
        // Drops links read before the exception, so a failure never leaves half a table.
        table.links.clear();
    }
    return table;
}
} // namespace

std::string AppURL::Link(Constants::OtherGames game) {
    auto& table = Loaded();
    if (!table || table->contentDir != engine::ContentPaths::ContentDir()) table = Load();
    auto it = table->links.find(game);
    return it == table->links.end() ? std::string() : it->second;
}

void AppURL::Reload() {
    Loaded().reset();
}

} // namespace UIs
