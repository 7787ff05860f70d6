/*
 * Turns a controller's JSON into an AnimatorController and keeps loaded ones by content path. Load
 * looks in the cache first, then has LoadFile read the document and Parse pass its root to a
 * Parser made for that one call. Names are resolved to indices while parsing, so parameters and
 * states must be read before the transitions that refer to them. Every fault goes through the
 * parser's one FieldContext and ends the parse; LoadFile turns a ContentError into a log line and
 * a null result, which Load caches as well.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/AssetPath.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentJson.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"

#include <cmath>
#include <initializer_list>
#include <map>

namespace engine {

namespace {

// Reads one document, top down. Each helper opens a scope on the shared context for the key it is
// reading, so a fault is reported at the place in the JSON where it was found.
class Parser {
  public:
    explicit Parser(const std::string& file) { ctx_.file = file; }

    AnimatorController Parse(const JsonValue& j) {
        AnimatorController c;
        c.file = ctx_.file;
        Object(j, {"updateMode", "parameters", "defaultState", "states", "transitions"});
        if (j.contains("updateMode")) {
            FieldContext::Scope s(ctx_, "updateMode");
            std::string mode = String(j["updateMode"]);
            if (mode != "normal" && mode != "unscaled") ctx_.Fail("expected \"normal\" or \"unscaled\"");
            c.unscaledTime = mode == "unscaled";
        }
        // Parameter and State get the controller as filled so far. The new entry is appended only
        // after its helper returns, so the duplicate checks compare it with earlier entries and
        // not with itself.
        ForEach(j, "parameters", [&](const JsonValue& p) { c.parameters.push_back(Parameter(p, c)); });
        ForEach(j, "states", [&](const JsonValue& s) { c.states.push_back(State(s, c)); });
        // ForEach passes over a missing key, so an absent list and an empty one both end up here.
        // This check is also what makes the default index 0 valid when "defaultState" is left out.
        if (c.states.empty()) {
            FieldContext::Scope s(ctx_, "states");
            ctx_.Fail("a controller needs at least one state");
        }
        if (j.contains("defaultState")) {
            FieldContext::Scope s(ctx_, "defaultState");
            c.defaultState = StateIndex(j["defaultState"], c);
        }
        ForEach(j, "transitions", [&](const JsonValue& t) { c.transitions.push_back(Transition(t, c)); });
        return c;
    }

  private:
    AnimatorController::Parameter Parameter(const JsonValue& j, const AnimatorController& c) {
        Object(j, {"name", "type", "default"});
        AnimatorController::Parameter p;
        p.name = Required<std::string>(j, "name");
        // Look-ups by name return the first match, so a second parameter with the same name could
        // never be reached.
        if (c.FindParameter(p.name) >= 0) Fail("name", "duplicate parameter \"" + p.name + "\"");
        std::string type = Required<std::string>(j, "type");
        if (type != "bool" && type != "trigger") Fail("type", "expected \"bool\" or \"trigger\"");
        p.isTrigger = type == "trigger";
        if (j.contains("default")) {
            if (p.isTrigger) Fail("default", "a trigger has no default");
            p.defaultValue = Required<bool>(j, "default");
        }
        return p;
    }

    AnimatorController::State State(const JsonValue& j, const AnimatorController& c) {
        Object(j, {"name", "loop", "speed", "length", "curves", "events"});
        AnimatorController::State s;
        s.name = Required<std::string>(j, "name");
        if (c.FindState(s.name) >= 0) Fail("name", "duplicate state \"" + s.name + "\"");
        s.clip.loop = Optional<bool>(j, "loop", false);
        s.speed = Optional<float>(j, "speed", 1.0f);
        // Zero is accepted; only negative speeds are refused.
        if (s.speed < 0) Fail("speed", "must not be negative");
        // Without a "length" key the clip lasts until its latest curve end or event: curves of 0.3
        // and 0.5 seconds with an event at 0.6 give 0.6.
        float length = 0;
        ForEach(j, "curves", [&](const JsonValue& cj) {
            s.clip.curves.push_back(Curve(cj));
            length = std::max(length, s.clip.curves.back().curve.duration());
        });
        ForEach(j, "events", [&](const JsonValue& ej) {
            s.clip.events.push_back(Event(ej));
            length = std::max(length, s.clip.events.back().time);
        });
        s.clip.length = length;
        // A given length replaces the computed one even when it is shorter, so 0.4 wins over a
        // computed 0.6.
        if (j.contains("length")) {
            s.clip.length = Required<float>(j, "length");
            if (s.clip.length < 0) Fail("length", "must not be negative");
        }
        return s;
    }

    AnimationClip::Curve Curve(const JsonValue& j) {
        Object(j, {"path", "property", "keys"});
        AnimationClip::Curve c;
        c.path = Optional<std::string>(j, "path", "");
        c.property = Property(j);
        c.curve = Required<AnimationCurve>(j, "keys");
        if (c.curve.keys.empty()) Fail("keys", "a curve needs at least one key");
        return c;
    }

    AnimationClip::Event Event(const JsonValue& j) {
        Object(j, {"time", "operation", "argument"});
        AnimationClip::Event e;
        e.time = Required<float>(j, "time");
        if (e.time < 0) Fail("time", "must not be negative");
        e.operation = Required<std::string>(j, "operation");
        if (e.operation.empty()) Fail("operation", "must name an operation");
        // Which component takes it is only known on the object; a name nothing has is a typo.
        if (!ComponentRegistry::Global().HasOperation(e.operation))
            Fail("operation", "no component type has an operation \"" + e.operation + "\"");
        if (j.contains("argument")) {
            FieldContext::Scope s(ctx_, "argument");
            const JsonValue& a = j["argument"];
            // Integers are tested for before numbers in general, so 1 is stored as an int while
            // 1.5 goes on to field::Number. Without an "argument" key the event keeps its default
            // argument.
            if (a.is_boolean())
                e.argument = a.get<bool>();
            else if (a.is_number_integer())
                e.argument = a.get<int>();
            else if (a.is_number())
                e.argument = field::Number(a, ctx_);
            else if (a.is_string())
                e.argument = a.get<std::string>();
            else
                ctx_.Fail("expected a number, true/false or a string");
        }
        return e;
    }

    AnimatorController::Transition Transition(const JsonValue& j, const AnimatorController& c) {
        Object(j, {"from", "to", "conditions", "blend", "exitTime"});
        AnimatorController::Transition t;
        {
            FieldContext::Scope s(ctx_, "from");
            if (!j.contains("from")) ctx_.Fail("missing");
            // "any" is tested before the name look-up, so a state with that name cannot be picked
            // as a source by name. "to" has no such special word and must name a state.
            t.from = j["from"] == "any" ? -1 : StateIndex(j["from"], c);
        }
        {
            FieldContext::Scope s(ctx_, "to");
            if (!j.contains("to")) ctx_.Fail("missing");
            t.to = StateIndex(j["to"], c);
        }
        ForEach(j, "conditions", [&](const JsonValue& cj) { t.conditions.push_back(Condition(cj, c)); });
        t.blend = Optional<float>(j, "blend", 0.0f);
        if (t.blend < 0) Fail("blend", "must not be negative");
        if (j.contains("exitTime")) {
            t.exitTime = Required<float>(j, "exitTime");
            if (t.exitTime < 0) Fail("exitTime", "must not be negative");
        }
        // An empty condition list holds trivially, so a transition with neither would have nothing
        // to wait for. An exitTime of 0 counts as given, because only the default of -1 means
        // none.
        if (t.conditions.empty() && t.exitTime < 0)
            ctx_.Fail("a transition needs a condition or an exitTime");
        return t;
    }

    AnimatorController::Condition Condition(const JsonValue& j, const AnimatorController& c) {
        Object(j, {"parameter", "equals"});
        AnimatorController::Condition cond;
        std::string name = Required<std::string>(j, "parameter");
        cond.parameter = c.FindParameter(name);
        if (cond.parameter < 0) Fail("parameter", "unknown parameter \"" + name + "\"");
        // Indexing is valid here because Fail does not return for an unknown name. The type
        // decides whether "equals" is required or refused; for a trigger the field keeps its
        // default.
        bool trigger = c.parameters[cond.parameter].isTrigger;
        if (trigger && j.contains("equals")) Fail("equals", "a trigger condition takes no value");
        if (!trigger) cond.equals = Required<bool>(j, "equals");
        return cond;
    }

    AnimatedProperty Property(const JsonValue& j) {
        std::string name = Required<std::string>(j, "property");
        // The accepted names come from the enum's own table, so a property added there is
        // understood here without a change. Fail never returns, which is why no return follows it.
        for (auto& [value, n] : EnumInfo<AnimatedProperty>::Entries())
            if (n == name) return value;
        Fail("property", "unknown property \"" + name + "\"");
    }

    // Reports under the scope the caller has already opened, so call it with the scope for the key
    // that holds the name.
    int StateIndex(const JsonValue& j, const AnimatorController& c) {
        std::string name = String(j);
        int index = c.FindState(name);
        if (index < 0) ctx_.Fail("unknown state \"" + name + "\"");
        return index;
    }

    // Rejects keys the format does not know, so a typo never passes silently.
    void Object(const JsonValue& j, std::initializer_list<const char*> keys) {
        if (!j.is_object()) ctx_.Fail("expected an object");
        for (auto& [key, value] : j.items()) {
            bool known = false;
            for (const char* k : keys)
                known = known || key == k;
            // The offending key is added to the reported path, not just its parent object.
            if (!known) Fail(std::string(key), "unknown key");
        }
    }

    // A missing key counts as an empty list. Both the key and the element index are in scope while
    // the callback runs, so a fault in the second state is reported under "states", then "1".
    template <class F> void ForEach(const JsonValue& j, const char* key, F&& each) {
        if (!j.contains(key)) return;
        FieldContext::Scope s(ctx_, key);
        if (!j[key].is_array()) ctx_.Fail("expected a list");
        for (size_t i = 0; i < j[key].size(); ++i) {
            FieldContext::Scope si(ctx_, std::to_string(i));
            each(j[key][i]);
        }
    }

    // The scope opens before the presence check, so a missing key is reported under its own name.
    template <class T> T Required(const JsonValue& j, const char* key) {
        FieldContext::Scope s(ctx_, key);
        if (!j.contains(key)) ctx_.Fail("missing");
        T v{};
        FieldTraits<T>::Read(v, j[key], ctx_);
        return v;
    }
    template <class T> T Optional(const JsonValue& j, const char* key, T fallback) {
        // The fallback stands in for an absent key only. A key that is present goes through the
        // same reading as a required one, whatever its value.
        return j.contains(key) ? Required<T>(j, key) : fallback;
    }
    std::string String(const JsonValue& j) {
        std::string v;
        FieldTraits<std::string>::Read(v, j, ctx_);
        return v;
    }
    // Being noreturn lets callers use a value straight after checking it, with no else branch.
    [[noreturn]] void Fail(const std::string& key, const std::string& message) {
        FieldContext::Scope s(ctx_, key);
        ctx_.Fail(message);
    }

    FieldContext ctx_;
};

// The map is built on the first call, so it does not depend on the order in which static objects
// are initialised.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

} // namespace

// Returns the first match or -1. The parser also calls this on a half-filled controller, where it
// sees just the parameters read so far.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorController AnimatorController::Parse(const JsonValue& j, const std::string& file) {
    return Parser(file).Parse(j);
}

AnimatorController AnimatorController::Parse(const nlohmann::json& j, const std::string& file) {
    // The temporary document lives until the end of this full expression, so it outlasts the whole
    // parse of its root.
    return Parse(JsonDocument::FromTree(j).root(), file);
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    // Reading and parsing are both inside the try, so a fault in either gives null. Exceptions
    // other than ContentError pass through to the caller.
    try {
        return std::make_shared<const AnimatorController>(
            Parse(ContentJson::LoadDocument(path).root(), path));
    } catch (const ContentError& e) {
        Log::Error("{}", e.what());
    }
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& contentPath) {
    auto& cache = Cache();
    // A hit may be null: a failed load is remembered too, and the file is not tried again until
    // ClearCache.
    if (auto it = cache.find(contentPath); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> loaded;
    // The path is checked before a file name is made from it, so a rejected one never reaches the
    // disk.
    if (AssetPath::IsSafe(contentPath))
        loaded = LoadFile(AssetPath::File(contentPath, ".json"));
    else
        Log::Error("Animator controller \"{}\": not a content path", contentPath);
    cache[contentPath] = loaded; // a broken file is reported once
    return loaded;
}

void AnimatorController::ClearCache() {
    // Controllers still held elsewhere live on through their shared_ptr; the next Load of a path
    // reads its file again.
    Cache().clear();
}

} // namespace engine
