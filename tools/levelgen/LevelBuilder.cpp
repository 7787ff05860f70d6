#include "LevelBuilder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/level/LevelInfo.h"
#include "game/level/LevelSaveControl.h"
#include "game/traps/StakeGenerator.h"
#include "game/world/GroundDeathSquare.h"
#include "game/world/GroundStake.h"
#include "game/world/Platform.h"

#include <algorithm>
#include <initializer_list>

using engine::Json;
using engine::Vector3;

namespace {

Vector3 At(const Json& j, engine::FieldContext& ctx) {
    engine::FieldContext::Scope s(ctx, "at");
    if (!j.contains("at")) ctx.Fail("missing");
    engine::Vector2 at;
    engine::FieldTraits<engine::Vector2>::Read(at, j["at"], ctx);
    return {at.x, at.y, 0};
}

float Number(const Json& j, const char* key, float fallback, engine::FieldContext& ctx) {
    if (!j.contains(key)) return fallback;
    engine::FieldContext::Scope s(ctx, key);
    return engine::field::Number(j[key], ctx);
}

// A whole number of at least 1 (tile sizes are whole units).
float WholeNumber(const Json& j, const char* key, int fallback, engine::FieldContext& ctx) {
    int n = fallback;
    if (j.contains(key)) {
        engine::FieldContext::Scope s(ctx, key);
        engine::FieldTraits<int>::Read(n, j[key], ctx);
        if (n < 1) ctx.Fail("must be at least 1");
    }
    return static_cast<float>(n);
}

std::string Text(const Json& j, const char* key, const char* fallback, engine::FieldContext& ctx) {
    if (!j.contains(key)) {
        if (fallback) return fallback;
        engine::FieldContext::Scope s(ctx, key);
        ctx.Fail("missing");
    }
    engine::FieldContext::Scope s(ctx, key);
    std::string text;
    engine::FieldTraits<std::string>::Read(text, j[key], ctx);
    return text;
}

// A description says only what the builder knows: a misspelt key would otherwise be dropped.
void KnownKeys(const Json& j, std::initializer_list<const char*> known, engine::FieldContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object");
    for (auto& [key, value] : j.items())
        if (std::find_if(known.begin(), known.end(), [&](const char* k) { return key == k; }) ==
            known.end()) {
            engine::FieldContext::Scope s(ctx, key);
            ctx.Fail("unknown key");
        }
}

engine::Component* ComponentNamed(engine::GameObject& go, const std::string& type) {
    for (auto& c : go.components())
        if (c->typeName() == type) return c.get();
    return nullptr;
}

} // namespace

Json LevelBuilder::Build(const Json& description, const std::string& file) {
    ctx_ = {};
    ctx_.file = file;
    KnownKeys(description, {"name", "level", "tiles", "objects"}, ctx_);
    const std::string name = Text(description, "name", "Level", ctx_);
    engine::Runtime& rt = engine::Runtime::Current();
    // Authored under an inactive holder: nothing wakes, so the saved tree is the tree as built.
    engine::GameObject* holder = rt.CreateObject("Authoring");
    holder->SetActive(false);
    engine::GameObject* root = rt.CreateObject(name, &holder->transform());
    root->AddComponent<Game::LevelInfo>();
    root->AddComponent<Game::LevelSaveControl>();
    if (description.contains("level")) {
        engine::FieldContext::Scope s(ctx_, "level");
        SetFields(*root, description["level"], "LevelInfo");
    }
    for (const char* list : {"tiles", "objects"}) {
        if (!description.contains(list)) continue;
        engine::FieldContext::Scope s(ctx_, list);
        const Json& items = description[list];
        if (!items.is_array()) ctx_.Fail("expected a list");
        for (size_t i = 0; i < items.size(); ++i) {
            engine::FieldContext::Scope si(ctx_, std::to_string(i));
            if (std::string(list) == "tiles")
                Tile(items[i], root->transform());
            else
                Object(items[i], root->transform());
        }
    }
    Json saved = engine::Template::Save(*root);
    rt.DestroyImmediate(holder);
    return saved;
}

engine::GameObject& LevelBuilder::Tile(const Json& tile, engine::Transform& root) {
    KnownKeys(tile, {"type", "at", "length", "height", "fields", "stakes"}, ctx_);
    const std::string type = Text(tile, "type", nullptr, ctx_);
    {
        engine::FieldContext::Scope s(ctx_, "type");
        engine::field::CheckTemplatePath("world/" + type, ctx_);
    }
    const engine::Template& templ = engine::Resources::Load("world/" + type);
    if (!templ) ctx_.Fail("no tile template \"world/" + type + "\"");
    engine::GameObject* go = engine::Instantiate(templ, At(tile, ctx_), engine::math::kIdentity, &root);
    if (!go) ctx_.Fail("the tile template did not load");
    // References are saved as paths, so every object under the level root needs a name of its own.
    go->name += " " + std::to_string(root.childCount());
    float length = WholeNumber(tile, "length", 3, ctx_);
    float height = WholeNumber(tile, "height", 20, ctx_);
    if (tile.contains("fields")) {
        engine::FieldContext::Scope s(ctx_, "fields");
        SetFields(*go, tile["fields"], type);
    }
    Json size = {{"groundLenght", static_cast<int>(length)}, {"groundHeight", static_cast<int>(height)}};
    if (auto* c = ComponentNamed(*go, type)) {
        for (auto& [key, value] : size.items())
            if (c->typeInfo()->FindField(key)) SetFields(*go, {{key, value}}, type);
    }
    SizeGround(*go, length, height);
    if (tile.contains("stakes")) {
        engine::FieldContext::Scope s(ctx_, "stakes");
        Stakes(*go, tile["stakes"]);
    }
    if (go->GetComponent<Game::GroundDeathSquare>()) DeathSquare(*go, length);
    return *go;
}

// The ground block fills the tile: its top at the tile's height, its left end at the tile's origin.
void LevelBuilder::SizeGround(engine::GameObject& tile, float length, float height) {
    engine::Transform* core = tile.transform().Find("Ground Core");
    if (!core) ctx_.Fail("the tile has no \"Ground Core\"");
    core->SetLocalPosition({length / 2, -height / 2, 0});
    core->SetLocalScale({length, height, 2});
}

void LevelBuilder::Stakes(engine::GameObject& tile, const Json& stakes) {
    auto* ground = tile.GetComponent<Game::GroundStake>();
    if (!ground) ctx_.Fail("only a GroundStake tile carries stakes");
    if (!stakes.is_array() || stakes.empty() || stakes.size() > 3)
        ctx_.Fail("expected one to three stake rows");
    engine::Transform* parent = tile.transform().Find("Stakes");
    if (!parent) ctx_.Fail("the tile has no \"Stakes\" group");
    while (parent->childCount() > 0)
        engine::Runtime::Current().DestroyImmediate(&parent->GetChild(0)->gameObject());
    const engine::Template& row = engine::Resources::Load("traps/Stakes");
    ground->stakeCount = static_cast<int>(stakes.size());
    ground->stakeLenghts = {0, 0, 0};
    for (size_t i = 0; i < stakes.size(); ++i) {
        engine::FieldContext::Scope s(ctx_, std::to_string(i));
        const Json& r = stakes[i];
        KnownKeys(r, {"x", "length", "type"}, ctx_);
        float length = Number(r, "length", 1, ctx_);
        if (length < 0.5f) ctx_.Fail("a stake row is at least 0.5 long");
        Game::StakeType kind = Game::StakeType::STATIC;
        if (r.contains("type")) {
            engine::FieldContext::Scope st(ctx_, "type");
            engine::FieldTraits<Game::StakeType>::Read(kind, r["type"], ctx_);
        }
        ground->stakeType = kind;
        ground->stakeLenghts[i] = static_cast<int>(length);
        engine::GameObject* go = row.Instantiate(parent);
        go->transform().SetLocalPosition({Number(r, "x", 1, ctx_), 0, 0});
        auto* generator = go->GetComponent<Game::StakeGenerator>();
        // The template carries a ready row for hand placement; the generator builds this one anew.
        if (generator->stakesParent)
            engine::Runtime::Current().DestroyImmediate(generator->stakesParent.get());
        generator->SetStake(kind, length, 1, 1);
    }
}

void LevelBuilder::DeathSquare(engine::GameObject& tile, float length) {
    auto* ground = tile.GetComponent<Game::GroundDeathSquare>();
    Vector3 origin = tile.transform().position();
    float d = ground->deathSquareDistanceFromEnd;
    ground->pointA = origin + Vector3(length - d, 0.5f, 0);
    ground->pointB = origin + Vector3(d, 0.5f, 0);
    ground->deathSquarePosition = origin + Vector3(length / 2, 0.5f, 0);
    if (engine::Transform* sensor = tile.transform().Find("Death Square Trigger")) {
        sensor->SetLocalPosition({length / 2, 2, 0});
        sensor->SetLocalScale({length, 4, 1});
    }
    if (engine::Transform* dummy = tile.transform().Find("Dummy Death Square"))
        dummy->SetLocalPosition({length / 2, 0.5f, 0});
}

void LevelBuilder::Object(const Json& object, engine::Transform& root) {
    KnownKeys(object, {"template", "at", "fields"}, ctx_);
    const std::string path = Text(object, "template", nullptr, ctx_);
    {
        engine::FieldContext::Scope s(ctx_, "template");
        engine::field::CheckTemplatePath(path, ctx_);
    }
    const engine::Template& templ = engine::Resources::Load(path);
    if (!templ) ctx_.Fail("no template \"" + path + "\"");
    engine::GameObject* go = engine::Instantiate(templ, At(object, ctx_), engine::math::kIdentity, &root);
    if (!go) ctx_.Fail("the template did not load");
    go->name += " " + std::to_string(root.childCount());
    if (!object.contains("fields")) return;
    engine::FieldContext::Scope s(ctx_, "fields");
    if (!object["fields"].is_object()) ctx_.Fail("expected {\"Type\": {fields}}");
    for (auto& [type, fields] : object["fields"].items()) {
        engine::FieldContext::Scope st(ctx_, type);
        SetFields(*go, fields, type);
    }
}

void LevelBuilder::SetFields(engine::GameObject& go, const Json& fields, const std::string& componentType) {
    engine::Component* c = ComponentNamed(go, componentType);
    if (!c) ctx_.Fail("the object has no " + componentType);
    engine::FieldContext read = ctx_;
    engine::Transform& top = go.transform().root();
    read.resolve = [&top](const std::string& p) -> engine::GameObject* {
        engine::Transform* t = top.Find(p);
        return t ? &t->gameObject() : nullptr;
    };
    engine::ComponentRegistry::Global().ReadComponent(*c, fields, read);
}
