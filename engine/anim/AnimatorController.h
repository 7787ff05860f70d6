// A state machine of clips driven by named bool and trigger parameters, read from
// content/animators/<Name>.json:
//   {"updateMode": "normal" | "unscaled",
//    "parameters": [{"name": "IsShow", "type": "bool", "default": false}, {"name": "Blink", "type":
//    "trigger"}], "defaultState": "Hidden",                      (else the first state) "states": [{"name":
//    "Shown", "loop": false, "speed": 1, "length": 0.3,
//                "curves": [{"path": "Panel", "property": "localPosition.x", "keys": [[0, -900], [0.3, 0]]}],
//                "events": [{"time": 0.3, "operation": "OnShown", "argument": 1}]}],
//    "transitions": [{"from": "Hidden" | "any", "to": "Shown",
//                     "conditions": [{"parameter": "IsShow", "equals": true}, {"parameter": "Blink"}],
//                     "blend": 0.1, "exitTime": 1}]}
// A transition is taken when all its conditions hold (a trigger condition holds while the trigger is
// set, and taking the transition consumes it) and, with an exitTime, once the state has played that
// fraction of its clip. Transitions from "any" are checked first and never re-enter the current state.
// An event's operation must be registered by some component type; the animator's object must have
// it when the event fires (else a warning).
#pragma once
#include "engine/anim/AnimationClip.h"

#include "engine/core/JsonValue.h"
#include <memory>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class AnimatorController {
  public:
    struct Parameter {
        std::string name;
        bool isTrigger = false;
        bool defaultValue = false;
    };
    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
    };
    struct Condition {
        int parameter = -1;
        bool equals = true; // bools only
    };
    struct Transition {
        int from = -1; // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        float blend = 0;     // seconds of cross-fade
        float exitTime = -1; // fraction of the source clip; below 0: none
    };

    std::string file;
    bool unscaledTime = false;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;

    int FindParameter(const std::string& name) const;
    int FindState(const std::string& name) const;

    // Validates everything; throws ContentError naming the file and the JSON path.
    static AnimatorController Parse(const JsonValue& j, const std::string& file);
    // The same for a tree made in code.
    static AnimatorController Parse(const nlohmann::json& j, const std::string& file);
    // Reads and parses a file; logs the error and returns null on any fault.
    static std::shared_ptr<const AnimatorController> LoadFile(const std::string& path);
    // A content path without extension ("animators/Panel"), loaded once and kept.
    static std::shared_ptr<const AnimatorController> Load(const std::string& contentPath);
    static void ClearCache();
};

} // namespace engine
