// Test component whose registered operations note how they were called, for bindings and events.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"

#include <string>
#include <vector>

namespace uitest {

// Appends one text entry to calls for each operation invoked on it, so a test can compare names,
// arguments and order at once. Describe ties the operation names used in content to the methods,
// and Register must run before content naming the type is parsed.
class CallRecorder : public engine::Behaviour {
  public:
    std::vector<std::string> calls;

    static void Describe(engine::TypeBuilder<CallRecorder>& b) {
        b.Op("Ping", &CallRecorder::Ping)
            .Op("Add", &CallRecorder::Add)
            .Op("SetLevel", &CallRecorder::SetLevel)
            .Op("Say", &CallRecorder::Say);
    }
    static void Register() {
        auto& registry = engine::ComponentRegistry::Global();
        // The registry is global and outlasts one test, so later calls in the same process must
        // not register again.
        if (!registry.Has("CallRecorder")) registry.Register<CallRecorder>("CallRecorder");
    }

    void Ping() { calls.push_back("Ping"); }
    void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
    // std::to_string writes six decimals: 0.75 becomes "SetLevel 0.750000".
    void SetLevel(float v) { calls.push_back("SetLevel " + std::to_string(v)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
};

} // namespace uitest
