#include "engine/core/Project.h"

#include "engine/core/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

Project::Project() {
    collisionMatrix.fill(0xFFFFFFFFu);
}

int Project::LayerIndex(const std::string& name) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (!name.empty() && layers[i] == name) return static_cast<int>(i);
    return -1;
}

bool Project::HasTag(const std::string& tag) const {
    for (auto& t : tags)
        if (t == tag) return true;
    return false;
}

bool Project::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return collisionMatrix[static_cast<size_t>(a)] >> b & 1u;
}

void Project::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    auto set = [&](int i, int j) {
        uint32_t bit = 1u << j;
        auto& row = collisionMatrix[static_cast<size_t>(i)];
        row = collide ? (row | bit) : (row & ~bit);
    };
    set(a, b);
    set(b, a);
}

bool Project::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("{}: cannot be read", path);
        return false;
    }
    Project loaded;
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        loaded.scenes = j.value("scenes", std::vector<std::string>{});
        for (auto& t : j.value("tags", std::vector<std::string>{}))
            if (!loaded.HasTag(t)) loaded.tags.push_back(t);
        if (j.contains("layers")) {
            auto names = j.at("layers").get<std::vector<std::string>>();
            if (names.size() > 32) throw std::runtime_error("more than 32 layers");
            for (size_t i = 0; i < names.size(); ++i)
                loaded.layers[i] = names[i];
        }
        // Pairs that do not collide, by layer name: [["Player", "Water Surface"], ...]
        for (auto& pair : j.value("ignoredLayerPairs", nlohmann::json::array())) {
            int a = loaded.LayerIndex(pair.at(0).get<std::string>());
            int b = loaded.LayerIndex(pair.at(1).get<std::string>());
            if (a < 0 || b < 0) throw std::runtime_error("unknown layer in ignoredLayerPairs");
            loaded.SetLayersCollide(a, b, false);
        }
        if (j.contains("gravity")) {
            auto g = j.at("gravity").get<std::vector<float>>();
            if (g.size() != 3) throw std::runtime_error("gravity needs three numbers");
            loaded.gravity = {g[0], g[1], g[2]};
        }
        loaded.fixedTimestep = j.value("fixedTimestep", loaded.fixedTimestep);
        if (!(loaded.fixedTimestep > 0)) throw std::runtime_error("fixedTimestep must be positive");
        loaded.queriesHitTriggers = j.value("queriesHitTriggers", true);
    } catch (const std::exception& e) {
        Log::Error("{}: {}", path, e.what());
        return false;
    }
    *this = std::move(loaded);
    return true;
}

} // namespace engine
