/*
 * Holds the project settings: tags, named layers, which layers collide, and the values read by
 * Load. The collision matrix has one 32-bit row per layer and starts with every pair colliding;
 * SetLayersCollide keeps it symmetric, so LayersCollide answers the same in either order. Load
 * fills a separate Project and replaces this one only once the whole file has been accepted.
 */
#include "engine/core/Project.h"

#include "engine/core/ContentJson.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <iterator>

namespace engine {

Project::Project() {
    collisionMatrix.fill(0xFFFFFFFFu);
}

int Project::LayerIndex(const std::string& name) const {
    // The empty-name test keeps an unnamed layer from matching an empty string. If a name occurs
    // twice, the lowest index wins.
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
    // The shift binds tighter than the mask, so this picks bit b of row a.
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

// Every key is read with the content field readers, so a fault names the file and the JSON path, and
// a key the project does not know is refused.
bool Project::Load(const std::string& path) {
    // Starts from defaults, so a key left out of the file resets to its default and does not keep
    // this project's current value.
    Project loaded;
    FieldContext ctx;
    ctx.file = path;
    try {
        // j and the values below are handles into doc, so doc has to stay alive until reading is
        // done.
        const JsonDocument doc = ContentJson::LoadDocument(path);
        const JsonValue& j = doc.root();
        if (!j.is_object()) ctx.Fail("expected an object");
        // In this order: the layer pairs name layers read before them.
        static const char* const KEYS[] = {"scenes",
                                           "tags",
                                           "layers",
                                           "ignoredLayerPairs",
                                           "gravity",
                                           "fixedTimestep",
                                           "queriesHitTriggers"};
        for (auto& [key, value] : j.items())
            if (std::find(std::begin(KEYS), std::end(KEYS), key) == std::end(KEYS)) {
                FieldContext::Scope s(ctx, key);
                ctx.Fail("unknown key");
            }
        for (const std::string key : KEYS) {
            // Keys are optional. Without this check, a missing one would reach its reader as a
            // null value.
            if (!j.contains(key)) continue;
            const JsonValue& value = j[key];
            FieldContext::Scope s(ctx, key);
            if (key == "scenes") {
                FieldTraits<std::vector<std::string>>::Read(loaded.scenes, value, ctx);
            } else if (key == "tags") {
                std::vector<std::string> tags;
                FieldTraits<std::vector<std::string>>::Read(tags, value, ctx);
                // A tag already present is skipped, so repeats collapse and the first occurrence
                // sets the order.
                for (auto& t : tags)
                    if (!loaded.HasTag(t)) loaded.tags.push_back(t);
            } else if (key == "layers") {
                std::vector<std::string> names;
                FieldTraits<std::vector<std::string>>::Read(names, value, ctx);
                // Checked before copying, since the loop below writes at the same index without a
                // bound of its own. The position in the list is the layer's number.
                if (names.size() > loaded.layers.size()) ctx.Fail("more than 32 layers");
                for (size_t i = 0; i < names.size(); ++i)
                    loaded.layers[i] = names[i];
            } else if (key == "ignoredLayerPairs") {
                // Pairs that do not collide, by layer name: [["Player", "Water Surface"], ...]
                std::vector<std::array<std::string, 2>> pairs;
                FieldTraits<std::vector<std::array<std::string, 2>>>::Read(pairs, value, ctx);
                for (size_t i = 0; i < pairs.size(); ++i) {
                    FieldContext::Scope si(ctx, std::to_string(i));
                    // Looked up in loaded, so the names are those of this file and not of the
                    // project being replaced.
                    int a = loaded.LayerIndex(pairs[i][0]), b = loaded.LayerIndex(pairs[i][1]);
                    if (a < 0 || b < 0) ctx.Fail("unknown layer");
                    loaded.SetLayersCollide(a, b, false);
                }
            } else if (key == "gravity") {
                FieldTraits<Vector3>::Read(loaded.gravity, value, ctx);
            } else if (key == "fixedTimestep") {
                FieldTraits<float>::Read(loaded.fixedTimestep, value, ctx);
                // Written as a negated range so that NaN, which fails both comparisons, is refused
                // too.
                if (!(loaded.fixedTimestep >= MIN_FIXED_TIMESTEP &&
                      loaded.fixedTimestep <= MAX_FIXED_TIMESTEP))
                    ctx.Fail(
                        fmt::format("expected {} to {} seconds", MIN_FIXED_TIMESTEP, MAX_FIXED_TIMESTEP));
            } else {
                // Only queriesHitTriggers is left here. A key added to KEYS without a branch of
                // its own would also land here and overwrite this flag.
                FieldTraits<bool>::Read(loaded.queriesHitTriggers, value, ctx);
            }
        }
    } catch (const ContentError& e) {
        // A content fault ends the load with this project unchanged, because the move below is
        // never reached.
        Log::Error("{}", e.what());
        return false;
    }
    *this = std::move(loaded);
    return true;
}

} // namespace engine
