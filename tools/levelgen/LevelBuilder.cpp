#include "LevelBuilder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/enemies/SpearGun.h"
#include "game/enemies/WallGun.h"
#include "game/level/LevelInfo.h"
#include "game/level/LevelSaveControl.h"
#include "game/traps/StakeGenerator.h"
#include "game/world/GroundDeathSquare.h"
#include "game/world/GroundSpearGun.h"
#include "game/world/GroundStake.h"
#include "game/world/GroundWallGun.h"
#include "game/world/Platform.h"

#include <cmath>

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

engine::Component* ComponentNamed(engine::GameObject& go, const std::string& type) {
    for (auto& c : go.components())
        if (c->typeName() == type) return c.get();
    return nullptr;
}

} // namespace

Json LevelBuilder::Build(const Json& description, const std::string& file) {
    ctx_ = {};
    ctx_.file = file;
    if (!description.is_object()) ctx_.Fail("expected an object");
    engine::Runtime& rt = engine::Runtime::Current();
    // Authored under an inactive holder: nothing wakes, so the saved tree is the tree as built.
    engine::GameObject* holder = rt.CreateObject("Authoring");
    holder->SetActive(false);
    engine::GameObject* root =
        rt.CreateObject(description.value("name", std::string("Level")), &holder->transform());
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
    std::string type = tile.value("type", std::string());
    const engine::Template& templ = engine::Resources::Load("world/" + type);
    if (!templ) ctx_.Fail("no tile template \"world/" + type + "\"");
    engine::GameObject* go = engine::Instantiate(templ, At(tile, ctx_), engine::math::kIdentity, &root);
    if (!go) ctx_.Fail("the tile template did not load");
    // References are saved as paths, so every object under the level root needs a name of its own.
    go->name += " " + std::to_string(root.childCount());
    float length = Number(tile, "length", 3, ctx_);
    float height = Number(tile, "height", 20, ctx_);
    if (length < 1 || height < 1) ctx_.Fail("length and height must be at least 1");
    if (tile.contains("fields")) {
        engine::FieldContext::Scope s(ctx_, "fields");
        SetFields(*go, tile["fields"], type);
    }
    Json size = {{"groundLenght", static_cast<int>(length)}, {"groundHeight", static_cast<int>(height)}};
    if (auto* c = ComponentNamed(*go, type)) {
        for (auto& [key, value] : size.items())
            if (c->typeInfo()->FindField(key)) SetFields(*go, {{key, value}}, type);
    }
    if (go->GetComponent<Game::GroundWallGun>()) {
        WallGunPit(*go, height);
        return *go;
    }
    SizeGround(*go, length, height);
    if (tile.contains("spearGuns")) {
        engine::FieldContext::Scope s(ctx_, "spearGuns");
        SpearGuns(*go, tile["spearGuns"]);
    }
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

// In, sunken centre and out parts side by side; the gun sits on the pit wall it fires away from, half a
// unit above the pit floor, and its target board on the other wall.
void LevelBuilder::WallGunPit(engine::GameObject& tile, float height) {
    auto* ground = tile.GetComponent<Game::GroundWallGun>();
    float in = static_cast<float>(ground->inLenght), center = static_cast<float>(ground->centerLenght);
    float out = static_cast<float>(ground->outLenght), depth = static_cast<float>(ground->centerDepth);
    if (in < 1 || center < 1 || out < 1 || depth < 1 || depth >= height)
        ctx_.Fail("a wall gun pit needs parts of length 1 or more and a depth between 1 and the height");
    auto part = [&](engine::Ref<engine::GameObject>& go, float left, float length, float top) {
        if (!go) ctx_.Fail("the tile lacks one of its three ground parts");
        go->transform().SetLocalPosition({left + length / 2, top - (height + top) / 2, 0});
        go->transform().SetLocalScale({length, height + top, 2});
    };
    part(ground->groundIn, 0, in, 0);
    part(ground->groundCenter, in, center, -depth);
    part(ground->groundOut, in + center, out, 0);
    bool isRight = ground->wallGunTargetDirection == Constants::Directions::RIGHT;
    float gunX = isRight ? in : in + center, boardX = isRight ? in + center : in;
    auto* gun = ground->wallGun ? ground->wallGun->GetComponent<Game::WallGun>() : nullptr;
    if (!gun) ctx_.Fail("the tile has no wall gun");
    gun->transform().SetLocalPosition({gunX, -depth + 0.5f, 0});
    gun->transform().SetLocalRotation(engine::math::Euler({0, isRight ? 180.0f : 0.0f, 0}));
    gun->SetWallGun(ground->wallGunTargetDirection, ground->wallGunBulletSpeed, ground->wallGunRepeatTime);
    if (ground->wallGunTargetBoard) {
        engine::Transform& board = ground->wallGunTargetBoard->transform();
        board.SetLocalPosition({boardX + (isRight ? -0.05f : 0.05f), -depth + 0.5f, 0});
        board.SetLocalRotation(engine::math::Euler({0, isRight ? 180.0f : 0.0f, 0}));
    }
}

// Each gun hangs at its height over the tile's ground, x from the tile's start; the tile's arrays hold,
// gun by gun, the values the gun was set up with.
void LevelBuilder::SpearGuns(engine::GameObject& tile, const Json& guns) {
    auto* ground = tile.GetComponent<Game::GroundSpearGun>();
    if (!ground) ctx_.Fail("only a GroundSpearGun tile carries spear guns");
    if (!guns.is_array() || guns.empty()) ctx_.Fail("expected a list of spear guns");
    engine::Transform* parent = tile.transform().Find("Spear Guns");
    if (!parent) ctx_.Fail("the tile has no \"Spear Guns\" group");
    const engine::Template& templ = ground->prefabSpearGun.Get();
    if (!templ) ctx_.Fail("the tile has no spear gun template");
    ground->spearGunCount = static_cast<int>(guns.size());
    ground->heights.clear();
    ground->delays.clear();
    ground->durations.clear();
    ground->bulletSpeeds.clear();
    ground->spearGuns.clear();
    for (size_t i = 0; i < guns.size(); ++i) {
        engine::FieldContext::Scope s(ctx_, std::to_string(i));
        const Json& g = guns[i];
        float height = Number(g, "height", 4, ctx_);
        float duration = Number(g, "duration", 2, ctx_), speed = Number(g, "speed", 10, ctx_);
        float delay = Number(g, "delay", 0, ctx_);
        if (height < 1 || duration <= 0 || speed <= 0 || delay < 0)
            ctx_.Fail("a spear gun hangs at least 1 high and needs a positive duration and speed");
        // The tile records heights in whole units; a gun at any other height is placed as an object.
        if (height != std::floor(height))
            ctx_.Fail("a spear gun on its tile hangs a whole number of units high");
        engine::GameObject* go = templ.Instantiate(parent);
        go->name += " " + std::to_string(i);
        go->transform().SetLocalPosition({Number(g, "x", 1, ctx_), height, 0});
        go->GetComponent<Game::SpearGun>()->SetSpearGun(duration, speed, delay);
        ground->heights.push_back(static_cast<int>(height));
        ground->delays.push_back(delay);
        ground->durations.push_back(duration);
        ground->bulletSpeeds.push_back(speed);
        ground->spearGuns.push_back(go);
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
    std::string path = object.value("template", std::string());
    const engine::Template& templ = engine::Resources::Load(path);
    if (!templ) ctx_.Fail("no template \"" + path + "\"");
    engine::GameObject* go = engine::Instantiate(templ, At(object, ctx_), engine::math::kIdentity, &root);
    if (!go) ctx_.Fail("the template did not load");
    go->name += " " + std::to_string(root.childCount());
    if (object.contains("rotation")) {
        engine::FieldContext::Scope s(ctx_, "rotation");
        go->transform().SetLocalRotation(
            engine::math::Euler({0, 0, engine::field::Number(object["rotation"], ctx_)}));
    }
    if (object.contains("place")) {
        engine::FieldContext::Scope s(ctx_, "place");
        if (!object["place"].is_object()) ctx_.Fail("expected {\"child\": [x, y]}");
        for (auto& [child, at] : object["place"].items()) {
            engine::FieldContext::Scope sc(ctx_, child);
            engine::Transform* t = go->transform().Find(child);
            if (!t) ctx_.Fail("the object has no child \"" + child + "\"");
            engine::Vector2 p;
            engine::FieldTraits<engine::Vector2>::Read(p, at, ctx_);
            t->SetLocalPosition({p.x, p.y, t->localPosition().z});
        }
    }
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
