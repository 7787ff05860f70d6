// Feeds arbitrary bytes to the content loader as a template or scene file: the JSON reader with its
// limits, the node tree, nested references and every kind of designer field. A well-formed refusal
// is ContentError; anything else (a crash, a sanitizer report, another exception, a hang) is a finding.
// What loads is built once and destroyed, so wiring references is fuzzed too.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentJson.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/ForceMode.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// One field of each kind the loader reads.
class Probe : public engine::Behaviour {
  public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    engine::ForceMode mode = engine::ForceMode::Force;
    engine::Vector3 offset;
    engine::Quaternion turn = engine::math::kIdentity;
    engine::Color tint;
    std::vector<float> weights;
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::Ref<Probe> peer;
    engine::TemplateRef prefab;

    static void Describe(engine::TypeBuilder<Probe>& b) {
        b.Field("flag", &Probe::flag)
            .Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("label", &Probe::label)
            .Field("mode", &Probe::mode)
            .Field("offset", &Probe::offset)
            .Field("turn", &Probe::turn)
            .Field("tint", &Probe::tint)
            .Field("weights", &Probe::weights)
            .Field("targets", &Probe::targets)
            .Field("peer", &Probe::peer)
            .Field("prefab", &Probe::prefab);
    }
};

engine::Runtime& Setup() {
    static engine::Runtime* runtime = [] {
        engine::Log::SetConsole(false);
        auto& registry = engine::ComponentRegistry::Global();
        engine::RegisterCoreTypes(registry);
        registry.Register<Probe>("Probe");
        // No content folder: nested template references are refused without touching the disk.
        engine::ContentPaths::SetContentDir("/nonexistent-norix-content");
        return new engine::Runtime();
    }();
    return *runtime;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Runtime& rt = Setup();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::Template t =
            engine::Template::Parse(engine::ContentJson::ParseDocument(text, "fuzz.json"), "fuzz.json");
        for (engine::GameObject* root : t.InstantiateScene())
            engine::Destroy(root);
        rt.Step(1.0f / 60);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
