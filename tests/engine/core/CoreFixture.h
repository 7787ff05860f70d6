// Shared set-up for core tests: a fresh runtime over the test content folder and a recording component.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace coretest {

// Every lifecycle call it receives goes into one shared journal as "name:Call".
inline std::vector<std::string> journal;

// Writes down the calls it gets without acting on them. Since all recorders share one journal, the
// order of calls between objects can be checked as well as the order within one.
class Recorder : public engine::Behaviour {
  public:
    std::string label;
    int number = 0;
    float speed = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Recorder> peer;
    bool throwInUpdate = false;

    static void Describe(engine::TypeBuilder<Recorder>& b) {
        // Ties each name to a member, so the fields and the two operations can be reached by name.
        b.Field("label", &Recorder::label)
            .Field("number", &Recorder::number)
            .Field("speed", &Recorder::speed)
            .Field("target", &Recorder::target)
            .Field("peer", &Recorder::peer)
            .Op("Ping", &Recorder::Ping)
            .Op("Add", &Recorder::Add);
    }
    void Ping() { Note("Ping"); }
    void Add(int n) { number += n; }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // Thrown after the note, so the journal shows the call even when it fails.
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // The prefix is the object's name and not label, so two recorders on one object write the same
    // lines.
    void Note(const char* what) { journal.push_back(name() + ":" + what); }
};

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& registry = engine::ComponentRegistry::Global();
        // The registry lasts for the whole process while SetUp runs for each test, so from the
        // second test on the type is already there.
        if (!registry.Has("Recorder")) registry.Register<Recorder>("Recorder");
        engine::ContentPaths::SetContentDir(std::string(NORIX_TEST_DATA) + "/core/content");
        // Emptied after the folder is set, so nothing loaded from another folder is handed out.
        engine::Resources::ClearCache();
        journal.clear();
        errors.clear();
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
        });
        // Made last, when the folder, the caches and the listener are ready, so errors logged as
        // it starts are caught too.
        rt = std::make_unique<engine::Runtime>();
    }
    void TearDown() override {
        // The runtime goes while the listener is still in place, so errors from its shutdown reach
        // a live list. The listener is then cleared because it refers to this object.
        rt.reset();
        engine::Log::SetListener(nullptr);
    }

    // Without a parent the object is placed at the top level.
    Recorder* Make(const std::string& name, engine::Transform* parent = nullptr) {
        auto* go = rt->CreateObject(name, parent);
        return go->AddComponent<Recorder>();
    }
    void Frame(float dt = 1.0f / 60) { rt->Step(dt); }
    // Only the calls of one kind, in order.
    static std::vector<std::string> Only(const std::string& call) {
        // The colon is part of what is matched, so "Update" finds "a:Update" but not
        // "a:LateUpdate" or "a:FixedUpdate".
        std::vector<std::string> out;
        for (auto& j : journal)
            if (j.ends_with(":" + call)) out.push_back(j);
        return out;
    }

    std::unique_ptr<engine::Runtime> rt;
    std::vector<std::string> errors;
};

} // namespace coretest
