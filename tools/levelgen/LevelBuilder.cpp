/*
 * Turns a JSON description of a level into the saved tree of a game level assembled from content
 * templates. Build makes a level root under an inactive holder, places tiles and then objects, and
 * gives the objects their fields, sizes and trap layouts in a second pass, so that references by
 * id can resolve. Box targets are linked last, just before saving. The methods share ctx_, whose
 * path follows the key being read, levelRoot_ for looking up ids, and pendingTargets_ for links
 * still to be made. The code relies on Fail not returning, since what follows a failed check uses
 * the checked value.
 */
#include "LevelBuilder.h"

#include "engine/core/AssetPath.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/RobotThorn.h"
#include "game/enemies/Saliva.h"
#include "game/enemies/SpearGun.h"
#include "game/enemies/WallGun.h"
#include "game/level/LevelInfo.h"
#include "game/level/LevelSaveControl.h"
#include "game/traps/DeathCoulumn.h"
#include "game/traps/DeathPendulum.h"
#include "game/traps/StakeGenerator.h"
#include "game/world/Box3D.h"
#include "game/world/BoxThrow.h"
#include "game/world/DarkMud.h"
#include "game/world/GroundBoxThrow.h"
#include "game/world/GroundDarkMud.h"
#include "game/world/GroundDeathCoulumn.h"
#include "game/world/GroundDeathSquare.h"
#include "game/world/GroundRobotThorn.h"
#include "game/world/GroundSaliva.h"
#include "game/world/GroundSpearGun.h"
#include "game/world/GroundStake.h"
#include "game/world/GroundWallGun.h"
#include "game/world/GroundWater.h"
#include "game/world/MovingPlatform.h"
#include "game/world/MovingPlatformAir.h"
#include "game/world/OneTouchPlatform.h"
#include "game/world/Platform.h"
#include "game/world/Water.h"
#include "game/world/WaterBig.h"

#include <algorithm>
#include <cmath>

#include <algorithm>
#include <initializer_list>

using engine::Json;
using engine::Vector3;

namespace {

// The position is required and has no default. It is read as a pair and put at z 0, so [2, 5]
// becomes (2, 5, 0).
Vector3 At(const Json& j, engine::FieldContext& ctx) {
    engine::FieldContext::Scope s(ctx, "at");
    if (!j.contains("at")) ctx.Fail("missing");
    engine::Vector2 at;
    engine::field::ReadTree<engine::Vector2>(at, j["at"], ctx);
    return {at.x, at.y, 0};
}

// Returns the fallback only when the key is absent; a key that is present goes through the
// engine's reader, which reports problems under that key. A caller can therefore pass a tile's
// current value as the fallback and have the description override just what it mentions.
float Number(const Json& j, const char* key, float fallback, engine::FieldContext& ctx) {
    if (!j.contains(key)) return fallback;
    engine::FieldContext::Scope s(ctx, key);
    return engine::field::Number(engine::JsonDocument::FromTree(j[key]).root(), ctx);
}

// A null fallback marks the key as required: when it is missing the read fails, and the return
// below must not be reached, because a std::string cannot be made from a null pointer.
std::string Text(const Json& j, const char* key, const char* fallback, engine::FieldContext& ctx) {
    engine::FieldContext::Scope s(ctx, key);
    if (!j.contains(key)) {
        if (!fallback) ctx.Fail("missing");
        return fallback;
    }
    std::string text;
    engine::field::ReadTree<std::string>(text, j[key], ctx);
    return text;
}

// A template named by a description stays inside the content folder.
std::string ContentPath(const Json& j, const char* key, const std::string& prefix,
                        engine::FieldContext& ctx) {
    // The prefix is joined before the check, so the check covers the whole path that is later
    // loaded and not just the part the description supplied.
    std::string path = prefix + Text(j, key, nullptr, ctx);
    engine::FieldContext::Scope s(ctx, key);
    if (!engine::AssetPath::IsSafe(path))
        ctx.Fail("\"" + path + "\" is not a path inside the content folder");
    return path;
}

// The keys of a tile and of an object; a new one is added here with the code that reads it.
const std::initializer_list<const char*> TILE_KEYS = {
    "type",    "at",        "length",      "height",    "fields",  "stakes", "throwers",
    "columns", "platforms", "obstacleTop", "spearGuns", "salivas", "id",     "active"};
const std::initializer_list<const char*> OBJECT_KEYS = {"template", "at",       "fields", "id",
                                                        "scale",    "travel",   "length", "size",
                                                        "targets",  "rotation", "place",  "active"};

// A description says only what the builder knows: a misspelt key would otherwise be dropped.
void KnownKeys(const Json& j, std::initializer_list<const char*> known, engine::FieldContext& ctx) {
    // Checked first because the loop below needs key and value pairs. Only this one level is
    // examined; nested objects are checked where their own reader calls this again, as Stakes does
    // for each row.
    if (!j.is_object()) ctx.Fail("expected an object");
    for (auto& [key, value] : j.items())
        if (std::find_if(known.begin(), known.end(), [&](const char* k) { return key == k; }) ==
            known.end()) {
            // The scope adds the offending key to the path, so the failure points at it. Without
            // this test a tile with "lenght": 8 would be built at the default length of 3.
            engine::FieldContext::Scope s(ctx, key);
            ctx.Fail("unknown key");
        }
}

// Looks through the object's own components, not those of its children, and returns the first
// whose type name matches exactly, or null. The object keeps ownership of the result.
engine::Component* ComponentNamed(engine::GameObject& go, const std::string& type) {
    for (auto& c : go.components())
        if (c->typeName() == type) return c.get();
    return nullptr;
}

} // namespace

Json LevelBuilder::Build(const Json& description, const std::string& file) {
    // State from an earlier Build is cleared here. Entries left in pendingTargets_ would point at
    // boxes that were destroyed along with the previous holder.
    ctx_ = {};
    ctx_.file = file;
    pendingTargets_.clear();
    KnownKeys(description, {"name", "level", "tiles", "objects"}, ctx_);
    const std::string name = Text(description, "name", "Level", ctx_);
    engine::Runtime& rt = engine::Runtime::Current();
    // Authored under an inactive holder: nothing wakes, so the saved tree is the tree as built.
    engine::GameObject* holder = rt.CreateObject("Authoring");
    // This has to come before the root and its contents are created, since being under an inactive
    // parent is what keeps them from waking.
    holder->SetActive(false);
    engine::GameObject* root = rt.CreateObject(name, &holder->transform());
    root->AddComponent<Game::LevelInfo>();
    root->AddComponent<Game::LevelSaveControl>();
    if (description.contains("level")) {
        engine::FieldContext::Scope s(ctx_, "level");
        SetFields(*root, description["level"], "LevelInfo");
    }
    levelRoot_ = &root->transform();
    std::vector<engine::GameObject*> objects;
    // Tiles are placed before objects whatever their order in the description. A tile gets its
    // fields as soon as it is placed, so a reference in them can find only tiles that already
    // stand, while objects wait for the pass below. Only objects are collected, which keeps
    // objects[i] matched to entry i of the "objects" list.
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
                objects.push_back(&Object(items[i], root->transform()));
        }
    }
    // Fields last, so an object may refer to any other by its id, wherever it stands in the list.
    if (!objects.empty()) {
        engine::FieldContext::Scope s(ctx_, "objects");
        for (size_t i = 0; i < objects.size(); ++i) {
            engine::FieldContext::Scope si(ctx_, std::to_string(i));
            // The order of these three calls matters. WorldObject reads values such as isVertical
            // and LayOutTraps reads pendulumType and stickLenght, and all of these may have just
            // been set by ObjectFields.
            ObjectFields(*objects[i], description["objects"][i]);
            WorldObject(*objects[i], description["objects"][i]);
            LayOutTraps(*objects[i]);
        }
    }
    // Needs the second pass to be finished, because WorldObject is what fills pendingTargets_ and
    // the boxes' other fields are then already in place.
    LinkBoxTargets();
    // Saving has to precede the destruction of the holder, which takes the root and everything
    // under it along. Only the returned JSON outlives this call.
    Json saved = engine::Template::Save(*root);
    rt.DestroyImmediate(holder);
    return saved;
}

// Places one tile and lets its components decide the rest. The tile's own fields and size go in
// first, because the helpers read their measurements from the component. Wall gun pits, water and
// mud then lay out their own ground parts and return early; other tiles get a single ground block,
// followed by whatever traps the description or the component calls for.
engine::GameObject& LevelBuilder::Tile(const Json& tile, engine::Transform& root) {
    KnownKeys(tile, TILE_KEYS, ctx_);
    // Six is the length of "world/", so this strips the prefix that ContentPath needed for its
    // check: "GroundStake" is checked as "world/GroundStake" and comes back as "GroundStake". The
    // bare name serves both as the template name and as the component type that receives the
    // fields.
    const std::string type = ContentPath(tile, "type", "world/", ctx_).substr(6);
    const engine::Template& templ = engine::Resources::Load("world/" + type);
    if (!templ) ctx_.Fail("no tile template \"world/" + type + "\"");
    engine::GameObject* go = engine::Instantiate(templ, At(tile, ctx_), engine::math::kIdentity, &root);
    if (!go) ctx_.Fail("the tile template did not load");
    // Naming comes straight after placing, so that tiles added later can already find this one by
    // its id.
    Name(*go, tile, root);
    float length = Number(tile, "length", 3, ctx_);
    float height = Number(tile, "height", 20, ctx_);
    // Both values end up as scales and offsets of the ground, and the pool and pit helpers count
    // on this check as well: PoolTile reads the height again without testing it.
    if (length < 1 || height < 1) ctx_.Fail("length and height must be at least 1");
    if (tile.contains("fields")) {
        engine::FieldContext::Scope s(ctx_, "fields");
        SetFields(*go, tile["fields"], type);
    }
    // The size is written after "fields", so "length" and "height" win over groundLenght and
    // groundHeight given there. The component holds whole units, so a length of 4.5 is recorded as
    // 4 while the ground block is still made 4.5 long.
    Json size = {{"groundLenght", static_cast<int>(length)}, {"groundHeight", static_cast<int>(height)}};
    if (auto* c = ComponentNamed(*go, type)) {
        // Not every tile type has both fields. FindField filters them, so a type that lacks one is
        // skipped instead of failing on an unknown field.
        for (auto& [key, value] : size.items())
            if (c->typeInfo()->FindField(key)) SetFields(*go, {{key, value}}, type);
    }
    // The three early returns keep these tiles away from SizeGround, which would fail or resize
    // the wrong thing on a tile made of entry, centre and exit parts. Their width comes from the
    // component's part lengths, not from "length".
    if (go->GetComponent<Game::GroundWallGun>()) {
        WallGunPit(*go, height);
        return *go;
    }
    if (go->GetComponent<Game::GroundWater>()) {
        WaterTile(*go, tile);
        return *go;
    }
    if (go->GetComponent<Game::GroundDarkMud>()) {
        MudTile(*go, tile);
        return *go;
    }
    SizeGround(*go, length, height);
    // These four lists are optional, and each helper rejects a tile whose component does not
    // match. The scope opened here makes a failure inside the helper name the list as well as the
    // entry.
    if (tile.contains("spearGuns")) {
        engine::FieldContext::Scope s(ctx_, "spearGuns");
        SpearGuns(*go, tile["spearGuns"]);
    }
    if (tile.contains("throwers")) {
        engine::FieldContext::Scope s(ctx_, "throwers");
        BoxThrowTile(*go, tile["throwers"]);
    }
    if (tile.contains("stakes")) {
        engine::FieldContext::Scope s(ctx_, "stakes");
        Stakes(*go, tile["stakes"]);
    }
    if (tile.contains("salivas")) {
        engine::FieldContext::Scope s(ctx_, "salivas");
        Salivas(*go, tile["salivas"]);
    }
    // These two traps need no list of their own. The component alone calls for them, and they are
    // laid out from the tile's length.
    if (go->GetComponent<Game::GroundDeathSquare>()) DeathSquare(*go, length);
    if (go->GetComponent<Game::GroundRobotThorn>()) RobotThorn(*go, length);
    if (go->GetComponent<Game::GroundDeathCoulumn>()) {
        engine::FieldContext::Scope s(ctx_, "columns");
        // Columns are required on this tile, unlike the optional lists above. The component has
        // been tested just before, which is why DeathCoulumns uses it without a check.
        if (!tile.contains("columns")) ctx_.Fail("a GroundDeathCoulumn tile needs its columns");
        DeathCoulumns(*go, tile["columns"]);
    }
    return *go;
}

// The ground block fills the tile: its top at the tile's height, its left end at the tile's origin.
void LevelBuilder::SizeGround(engine::GameObject& tile, float length, float height) {
    engine::Transform* core = tile.transform().Find("Ground Core");
    if (!core) ctx_.Fail("the tile has no \"Ground Core\"");
    // The block is positioned by its centre, so half of each size is used. Length 3 and height 20
    // give a centre of (1.5, -10), which spans x 0 to 3 and y 0 down to -20. The walking surface
    // is thus at local y 0, which is what the trap helpers measure heights from.
    core->SetLocalPosition({length / 2, -height / 2, 0});
    core->SetLocalScale({length, height, 2});
}

// Replaces whatever rows the template brought with one generated row per entry. A row has its own
// offset, length and kind.
void LevelBuilder::Stakes(engine::GameObject& tile, const Json& stakes) {
    auto* ground = tile.GetComponent<Game::GroundStake>();
    if (!ground) ctx_.Fail("only a GroundStake tile carries stakes");
    if (!stakes.is_array() || stakes.empty() || stakes.size() > 3)
        ctx_.Fail("expected one to three stake rows");
    engine::Transform* parent = tile.transform().Find("Stakes");
    if (!parent) ctx_.Fail("the tile has no \"Stakes\" group");
    // The loop ends only because DestroyImmediate removes the child at once. A deferred destroy
    // would leave childCount unchanged and the loop would not finish.
    while (parent->childCount() > 0)
        engine::Runtime::Current().DestroyImmediate(&parent->GetChild(0)->gameObject());
    const engine::Template& row = engine::Resources::Load("traps/Stakes");
    ground->stakeCount = static_cast<int>(stakes.size());
    // Clearing all three slots first means that the slots of absent rows read 0. The limit of
    // three rows checked above keeps the index below inside them.
    ground->stakeLenghts = {0, 0, 0};
    for (size_t i = 0; i < stakes.size(); ++i) {
        engine::FieldContext::Scope s(ctx_, std::to_string(i));
        const Json& r = stakes[i];
        KnownKeys(r, {"x", "length", "type"}, ctx_);
        // The generator gets the exact length, while the tile records whole units: a row of 2.5 is
        // built 2.5 long and stored as 2.
        float length = Number(r, "length", 1, ctx_);
        if (length < 0.5f) ctx_.Fail("a stake row is at least 0.5 long");
        Game::StakeType kind = Game::StakeType::STATIC;
        if (r.contains("type")) {
            engine::FieldContext::Scope st(ctx_, "type");
            engine::field::ReadTree<Game::StakeType>(kind, r["type"], ctx_);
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
    // The part lengths, depth, direction and gun settings all come from the component, so they
    // must have been set through "fields" before this runs. Only the height is passed in.
    auto* ground = tile.GetComponent<Game::GroundWallGun>();
    float in = static_cast<float>(ground->inLenght), center = static_cast<float>(ground->centerLenght);
    float out = static_cast<float>(ground->outLenght), depth = static_cast<float>(ground->centerDepth);
    // The centre block is height minus depth tall. A depth equal to the height would flatten it to
    // nothing, and a greater one would turn its scale negative.
    if (in < 1 || center < 1 || out < 1 || depth < 1 || depth >= height)
        ctx_.Fail("a wall gun pit needs parts of length 1 or more and a depth between 1 and the height");
    // Places a block by its left end and top edge so that every part ends at the same bottom,
    // -height. With height 20 and depth 4 the centre has top -4, is 16 tall and is centred at y
    // -12, reaching from -4 to -20; the outer parts have top 0 and reach the same -20.
    auto part = [&](engine::Ref<engine::GameObject>& go, float left, float length, float top) {
        if (!go) ctx_.Fail("the tile lacks one of its three ground parts");
        go->transform().SetLocalPosition({left + length / 2, top - (height + top) / 2, 0});
        go->transform().SetLocalScale({length, height + top, 2});
    };
    part(ground->groundIn, 0, in, 0);
    part(ground->groundCenter, in, center, -depth);
    part(ground->groundOut, in + center, out, 0);
    bool isRight = ground->wallGunTargetDirection == Constants::Directions::RIGHT;
    // With in 3 and center 6 the pit walls are at x 3 and x 9. For RIGHT the gun goes to 3 and the
    // board to 9; otherwise they trade places.
    float gunX = isRight ? in : in + center, boardX = isRight ? in + center : in;
    auto* gun = ground->wallGun ? ground->wallGun->GetComponent<Game::WallGun>() : nullptr;
    if (!gun) ctx_.Fail("the tile has no wall gun");
    gun->transform().SetLocalPosition({gunX, -depth + 0.5f, 0});
    gun->transform().SetLocalRotation(engine::math::Euler({0, isRight ? 180.0f : 0.0f, 0}));
    gun->SetWallGun(ground->wallGunTargetDirection, ground->wallGunBulletSpeed, ground->wallGunRepeatTime);
    if (ground->wallGunTargetBoard) {
        engine::Transform& board = ground->wallGunTargetBoard->transform();
        // The small shift moves the board from the wall plane into the pit, so in the example
        // above it stands at 8.95 for RIGHT and at 3.05 otherwise. It keeps the gun's height, so
        // the two face each other across the pit.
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
    // All of these arrays are refilled together in the loop, one entry per gun. They must stay the
    // same length and in the same order, because the index is what ties a gun to its values.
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
        // Copies of one template share a name. The index tells them apart, which the saved
        // references in spearGuns depend on, since these are paths made of names.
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

// Adjusts up to four creatures, taking whatever an entry leaves out from the tile's own arrays.
void LevelBuilder::Salivas(engine::GameObject& tile, const Json& salivas) {
    auto* ground = tile.GetComponent<Game::GroundSaliva>();
    if (!ground) ctx_.Fail("only a GroundSaliva tile carries saliva creatures");
    if (!salivas.is_array() || salivas.empty() || salivas.size() > 4)
        ctx_.Fail("expected one to four creatures");
    engine::Transform* parent = tile.transform().Find("Salivas");
    if (!parent) ctx_.Fail("the tile has no \"Salivas\" group");
    const engine::Template& templ = ground->prefabSaliva.Get();
    if (!templ) ctx_.Fail("the tile has no saliva template");
    ground->salivaCount = static_cast<int>(salivas.size());
    ground->salivas.clear();
    for (size_t i = 0; i < salivas.size(); ++i) {
        engine::FieldContext::Scope s(ctx_, std::to_string(i));
        const Json& c = salivas[i];
        // The fallbacks come from the tile's arrays, including changes already made through
        // "fields". An entry with just "x" and "delay" therefore keeps the tile's force, upward
        // force and wait for its index. The values in effect are written back below, so the arrays
        // and the creatures agree.
        float force = Number(c, "bulletForce", ground->bulletForces[i], ctx_);
        float up = Number(c, "upForce", ground->upForces[i], ctx_);
        float wait = Number(c, "waitTime", ground->waitTimes[i], ctx_);
        float delay = Number(c, "delay", ground->delays[i], ctx_);
        if (force <= 0 || up < 0 || wait < 0 || delay < 0)
            ctx_.Fail("a creature needs a positive bulletForce and no negative upForce, waitTime or delay");
        engine::GameObject* go = templ.Instantiate(parent);
        go->name += " " + std::to_string(i);
        go->transform().SetLocalPosition({Number(c, "x", 1, ctx_), 0, 0});
        go->GetComponent<Game::Saliva>()->SetSaliva(force, up, wait, delay);
        ground->bulletForces[i] = force;
        ground->upForces[i] = up;
        ground->waitTimes[i] = wait;
        ground->delays[i] = delay;
        ground->salivas.push_back(go);
    }
}

// Sets the two end points, the start and the trigger from the tile's length, since the template's
// own values fit only one size.
void LevelBuilder::DeathSquare(engine::GameObject& tile, float length) {
    auto* ground = tile.GetComponent<Game::GroundDeathSquare>();
    // The points include the tile's position, while the trigger and the dummy below are placed
    // locally. For a tile at x 30 with length 10 and a distance of 1, pointA is at x 39, pointB at
    // x 31 and the start at x 35; the trigger's local x is just 5.
    Vector3 origin = tile.transform().position();
    float d = ground->deathSquareDistanceFromEnd;
    ground->pointA = origin + Vector3(length - d, 0.5f, 0);
    ground->pointB = origin + Vector3(d, 0.5f, 0);
    ground->deathSquarePosition = origin + Vector3(length / 2, 0.5f, 0);
    // Trigger and dummy are optional children. The trigger covers the full length and is 4 high,
    // centred at 2, so it reaches from the ground up to y 4.
    if (engine::Transform* sensor = tile.transform().Find("Death Square Trigger")) {
        sensor->SetLocalPosition({length / 2, 2, 0});
        sensor->SetLocalScale({length, 4, 1});
    }
    if (engine::Transform* dummy = tile.transform().Find("Dummy Death Square"))
        dummy->SetLocalPosition({length / 2, 0.5f, 0});
}

// The thorn starts in the middle of its tile and patrols up to robotThornDistanceFromEnd inside its ends.
void LevelBuilder::RobotThorn(engine::GameObject& tile, float length) {
    auto* ground = tile.GetComponent<Game::GroundRobotThorn>();
    // The true argument matters here: it includes inactive children, and while a level is being
    // built everything sits under the inactive holder.
    auto* thorn = tile.GetComponentInChildren<Game::RobotThorn>(true);
    if (!thorn) ctx_.Fail("the tile has no robot thorn");
    Vector3 origin = tile.transform().position();
    float d = ground->robotThornDistanceFromEnd;
    // The patrol runs from d to length - d, so this leaves it at least 2 units. With d at 1 the
    // shortest tile is 4 long and the patrol goes from 1 to 3.
    if (length < 2 * d + 2)
        ctx_.Fail("a robot thorn tile is at least " + std::to_string(int(2 * d + 2)) + " long");
    thorn->transform().SetLocalPosition({length / 2, 0.5f, 0});
    // The patrol ends are given with the tile's position added, right end first, whereas the thorn
    // itself is placed locally just above.
    thorn->SetRobotThorn(origin + Vector3(length - d, 0.5f, 0), origin + Vector3(d, 0.5f, 0), ground->speed);
    if (engine::Transform* sensor = tile.transform().Find("Robot Thorn Trigger")) {
        sensor->SetLocalPosition({length / 2, 2, 0});
        sensor->SetLocalScale({length, 4, 1});
    }
}

// References are saved as paths, so every object under the level root needs a name of its own: its id, or
// its template's name and its place in the level. "active": false leaves it for an activator to show.
void LevelBuilder::Name(engine::GameObject& go, const Json& item, engine::Transform& root) {
    if (item.contains("id")) {
        engine::FieldContext::Scope s(ctx_, "id");
        if (!item["id"].is_string() || item["id"].get<std::string>().empty()) ctx_.Fail("expected a name");
        std::string id = item["id"].get<std::string>();
        // Only objects already placed can be compared, so of two equal ids the later one fails.
        // The object is itself a child of the root by now and has to be skipped.
        for (int i = 0; i < root.childCount(); ++i)
            if (root.GetChild(i) != &go.transform() && root.GetChild(i)->gameObject().name == id)
                ctx_.Fail("another object is called \"" + id + "\"");
        go.name = id;
    } else {
        // The object has already been added to the root, so the count includes it: the first one
        // placed gets " 1", the second " 2". The number counts tiles and objects together.
        go.name += " " + std::to_string(root.childCount());
    }
    if (item.contains("active")) {
        engine::FieldContext::Scope s(ctx_, "active");
        bool active = true;
        engine::field::ReadTree<bool>(active, item["active"], ctx_);
        go.SetActive(active);
    }
}

// First half of placing an object: template, position, name, rotation and child positions. Its
// "fields" and the keys read by WorldObject wait until every object exists, so nothing here may
// depend on them.
engine::GameObject& LevelBuilder::Object(const Json& object, engine::Transform& root) {
    KnownKeys(object, OBJECT_KEYS, ctx_);
    // There is no prefix for objects, so "template" names the path from the content folder, such
    // as "traps/DeathCoulumn".
    const std::string path = ContentPath(object, "template", "", ctx_);
    const engine::Template& templ = engine::Resources::Load(path);
    if (!templ) ctx_.Fail("no template \"" + path + "\"");
    engine::GameObject* go = engine::Instantiate(templ, At(object, ctx_), engine::math::kIdentity, &root);
    if (!go) ctx_.Fail("the template did not load");
    Name(*go, object, root);
    if (object.contains("rotation")) {
        engine::FieldContext::Scope s(ctx_, "rotation");
        // A single number turns the object about the z axis, in the plane of the level. It
        // replaces the identity rotation given at placement.
        go->transform().SetLocalRotation(engine::math::Euler(
            {0, 0, engine::field::Number(engine::JsonDocument::FromTree(object["rotation"]).root(), ctx_)}));
    }
    if (object.contains("place")) {
        engine::FieldContext::Scope s(ctx_, "place");
        if (!object["place"].is_object()) ctx_.Fail("expected {\"child\": [x, y]}");
        for (auto& [child, at] : object["place"].items()) {
            engine::FieldContext::Scope sc(ctx_, child);
            engine::Transform* t = go->transform().Find(child);
            if (!t) ctx_.Fail("the object has no child \"" + child + "\"");
            engine::Vector2 p;
            engine::field::ReadTree<engine::Vector2>(p, at, ctx_);
            // Only x and y are described. The child's z is kept, so its depth in the template
            // survives the move.
            t->SetLocalPosition({p.x, p.y, t->localPosition().z});
        }
    }
    return *go;
}

// "fields" maps component type names to their values, which lets one entry set several components
// of the same object. An object without the key is left as its template made it.
void LevelBuilder::ObjectFields(engine::GameObject& go, const Json& object) {
    if (!object.contains("fields")) return;
    engine::FieldContext::Scope s(ctx_, "fields");
    if (!object["fields"].is_object()) ctx_.Fail("expected {\"Type\": {fields}}");
    for (auto& [type, fields] : object["fields"].items()) {
        engine::FieldContext::Scope st(ctx_, type);
        SetFields(go, fields, type);
    }
}

void LevelBuilder::SetFields(engine::GameObject& go, const Json& fields, const std::string& componentType) {
    engine::Component* c = ComponentNamed(go, componentType);
    if (!c) ctx_.Fail("the object has no " + componentType);
    // A copy is used so that the resolver applies to this read only, while the current path still
    // comes along for error messages.
    engine::FieldContext read = ctx_;
    // References in a description name objects of the level by their ids (or paths below the level).
    engine::Transform* level = levelRoot_;
    // Gives the reader a way to turn a name into an object below the level root. An unknown name
    // yields null, so it is the reader that deals with it.
    read.resolve = [level](const std::string& p) -> engine::GameObject* {
        engine::Transform* t = level ? level->Find(p) : nullptr;
        return t ? &t->gameObject() : nullptr;
    };
    engine::ComponentRegistry::Global().ReadComponent(*c, engine::JsonDocument::FromTree(fields).root(),
                                                      read);
}

// Each column hangs over the tile's ground, its head built anew by the game's own set-up; the tile's
// arrays record what each was given.
void LevelBuilder::DeathCoulumns(engine::GameObject& tile, const Json& columns) {
    auto* ground = tile.GetComponent<Game::GroundDeathCoulumn>();
    if (!columns.is_array() || columns.empty() || columns.size() > 3)
        ctx_.Fail("expected one to three columns");
    engine::Transform* parent = tile.transform().Find("Death Coulumns");
    if (!parent) ctx_.Fail("the tile has no \"Death Coulumns\" group");
    const engine::Template& templ = engine::Resources::Load("traps/DeathCoulumn");
    if (!templ) ctx_.Fail("no template \"traps/DeathCoulumn\"");
    Vector3 origin = tile.transform().position();
    size_t n = columns.size();
    ground->deathCoulumnCount = static_cast<int>(n);
    // Sized up front with zeros so that the loop can write by index. This also drops whatever the
    // template or "fields" had put there.
    ground->heights.assign(n, 0);
    ground->lenghts.assign(n, 0);
    ground->waitTimes.assign(n, 0);
    ground->deathSpeeds.assign(n, 0);
    ground->backSpeeds.assign(n, 0);
    ground->deathCoulumns.clear();
    for (size_t i = 0; i < n; ++i) {
        engine::FieldContext::Scope s(ctx_, std::to_string(i));
        const Json& c = columns[i];
        float width = Number(c, "length", 1, ctx_);
        // The height is cut to whole units before it is checked, so 2.9 passes as 2 and 1.9 fails
        // as 1. The column is built with this same whole number.
        int height = static_cast<int>(Number(c, "height", 4, ctx_));
        float wait = Number(c, "wait", 1, ctx_);
        float down = Number(c, "down", 50, ctx_);
        float back = Number(c, "back", 100, ctx_);
        if (width < 0.5f) ctx_.Fail("a column is at least 0.5 wide");
        if (height < 2) ctx_.Fail("a column hangs at least 2 over the ground");
        if (wait < 0 || down <= 0 || back <= 0)
            ctx_.Fail("wait must not be negative, speeds must be positive");
        // Placed from the tile's position plus x, and not by a local offset as the stakes and guns
        // are.
        engine::GameObject* go = engine::Instantiate(templ, origin + Vector3(Number(c, "x", 1, ctx_), 0, 0),
                                                     engine::math::kIdentity, parent);
        go->name += " " + std::to_string(i);
        auto* column = go->GetComponent<Game::DeathCoulumn>();
        // The template carries a ready head for hand placement; the column builds this one anew.
        auto* head = column->stakeGenerator.get();
        // This has to happen before SetDeathCoulumn, which builds the new head; otherwise the
        // ready one would remain beside it.
        if (head->stakesParent) engine::Runtime::Current().DestroyImmediate(head->stakesParent.get());
        column->SetDeathCoulumn(origin, width, height, wait, down, back);
        if (engine::Transform* mount = go->transform().Find("Mount"))
            mount->SetLocalScale({width + 0.4f, mount->localScale().y, mount->localScale().z});
        ground->heights[i] = height;
        ground->lenghts[i] = static_cast<int>(width);
        ground->waitTimes[i] = wait;
        ground->deathSpeeds[i] = down;
        ground->backSpeeds[i] = back;
        ground->deathCoulumns.emplace_back(go);
    }
}

// Runs on every object but acts only on pendulums. It comes after the fields are set, because they
// choose the type, the curves and the stick length.
void LevelBuilder::LayOutTraps(engine::GameObject& object) {
    if (auto* pendulum = object.GetComponent<Game::DeathPendulum>()) {
        // The loop curve is the default for any type other than the two rotations. Only the curve
        // that the type selects is checked; the others may stay empty.
        const engine::AnimationCurve* curve = &pendulum->curveLoop;
        if (pendulum->pendulumType == Game::PendulumType::ROTATE_CLOCKWISE)
            curve = &pendulum->curveRotateClockwise;
        if (pendulum->pendulumType == Game::PendulumType::ROTATE_COUNTER_CLOCKWISE)
            curve = &pendulum->curveRotateCounterClockwise;
        // The size test has to come first, since front() must not be called on an empty list. The
        // second test refuses a curve whose keys take up no time.
        if (curve->keys.size() < 2 || curve->duration() <= curve->keys.front().time)
            ctx_.Fail("the pendulum's curve for its type needs at least two keys over some time");
        if (pendulum->stickLenght < 1) ctx_.Fail("a pendulum's stick is at least 1 long");
        pendulum->SetLenght();
    }
}

// ---- Platforms, water and boxes ----

// The pool tiles: entry block, bed `depth` below the top, exit block; the pool's origin at the pool's left
// end on the bed (the tile moves it to the pool's middle before the first frame).
void LevelBuilder::PoolTile(Game::PoolGround& ground, float depth, engine::Component* pool,
                            const Json& description) {
    // The default has to match the one in Tile, because both read the same key for the same tile.
    float height = Number(description, "height", 20, ctx_);
    float in = static_cast<float>(ground.inLenght);
    float center = static_cast<float>(ground.centerLenght);
    float out = static_cast<float>(ground.outLenght);
    if (in < 1 || out < 1 || center < 2)
        ctx_.Fail("a pool needs inLenght and outLenght of 1 and a centerLenght of 2");
    auto block = [&](engine::Ref<engine::GameObject>& part, float left, float width, float top) {
        if (!part) ctx_.Fail("the pool tile is missing one of its ground parts");
        // Each block keeps the full height and is merely shifted by its top, unlike the parts of a
        // wall gun pit. With height 20 and depth 3 the bed reaches from -3 to -23 while the banks
        // reach from 0 to -20.
        part->transform().SetLocalPosition({left + width / 2, top - height / 2, 0});
        part->transform().SetLocalScale({width, height, 2});
    };
    block(ground.groundIn, 0, in, 0);
    block(ground.groundCenter, in, center, -depth);
    block(ground.groundOut, in + center, out, 0);
    if (!pool) ctx_.Fail("the pool tile has nothing in its pool");
    pool->transform().SetLocalPosition({0, -depth, 0});
}

// Platforms of one template at tile offsets, for the pool type that carries them; how many were placed.
int LevelBuilder::PoolPlatforms(engine::GameObject& tile, const Json& description, bool isCarried,
                                const std::string& templatePath) {
    // No list means no platforms and is valid for any pool, so this comes before the type check.
    // Once a list is present, a pool that carries none fails.
    if (!description.contains("platforms")) return 0;
    engine::FieldContext::Scope s(ctx_, "platforms");
    const Json& list = description["platforms"];
    if (!isCarried || !list.is_array())
        ctx_.Fail("only a pool of a platform type carries a list of platforms");
    const engine::Template& platform = engine::Resources::Load(templatePath);
    if (!platform) ctx_.Fail("no template \"" + templatePath + "\"");
    for (size_t i = 0; i < list.size(); ++i) {
        engine::FieldContext::Scope si(ctx_, std::to_string(i));
        engine::Vector2 at;
        engine::field::ReadTree<engine::Vector2>(at, list[i], ctx_);
        engine::GameObject* go = platform.Instantiate(&tile.transform());
        go->name += " " + std::to_string(i);
        go->transform().SetLocalPosition({at.x, at.y, 0});
    }
    return static_cast<int>(list.size());
}

void LevelBuilder::WaterTile(engine::GameObject& tile, const Json& description) {
    auto* ground = tile.GetComponent<Game::GroundWater>();
    // Local heights are measured from the top of the banks at 0, so the bed lies at minus the
    // water height.
    const float bed = -Game::GroundWater::WATER_HEIGHT;
    PoolTile(*ground, Game::GroundWater::WATER_HEIGHT, ground->water.get(), description);
    float in = static_cast<float>(ground->inLenght);
    float center = static_cast<float>(ground->centerLenght);
    if (ground->waterType == Game::WaterType::OBSTACLE) {
        const engine::Template& core = engine::Resources::Load("world/GroundCore");
        engine::GameObject* obstacle = core.Instantiate(&tile.transform());
        obstacle->name = "Obstacle";
        // The obstacle stands on the bed, and the default top of 0 makes it level with the banks.
        float top = Number(description, "obstacleTop", 0, ctx_);
        float width = static_cast<float>(ground->obstacleLenght);
        // The start position counts from the pool's left end. With in 3, center 8, a start of 2
        // and a width of 2, the obstacle covers x 5 to 7, is centred at 6 and must end by 11.
        float left = in + static_cast<float>(ground->obstacleStartPosition);
        if (width < 1 || left + width > in + center || top <= bed)
            ctx_.Fail("the obstacle does not fit the pool");
        obstacle->transform().SetLocalPosition({left + width / 2, (top + bed) / 2, 0});
        obstacle->transform().SetLocalScale({width, top - bed, 2});
        ground->obstacle = obstacle;
    }
    // Without this test the 0 that PoolPlatforms returns for a missing list would overwrite a
    // count set through "fields".
    if (description.contains("platforms"))
        ground->oneTouchPlatformCount =
            PoolPlatforms(tile, description, ground->waterType == Game::WaterType::ONE_TOUCH_PLATFORM,
                          "world/OneTouchPlatform");
}

// The mud tile: its one-touch or on-off platforms at tile offsets; on-off ones take their timetables from
// the tile's onDuration, offDuration and delays, which must cover them.
void LevelBuilder::MudTile(engine::GameObject& tile, const Json& description) {
    auto* ground = tile.GetComponent<Game::GroundDarkMud>();
    PoolTile(*ground, Game::GroundDarkMud::MUD_DEPTH, ground->darkMud.get(), description);
    if (!description.contains("platforms")) return;
    switch (ground->darkMudType) {
    case Game::DarkMudType::ON_OFF_PLATFORM: {
        int count = PoolPlatforms(tile, description, true, "world/OnOffPlatform");
        // The shortest of the three arrays limits how many platforms can be timed. Sizes of 3, 3
        // and 2 allow two, so a third platform fails the build even though it has already been
        // placed.
        size_t timed =
            std::min({ground->onDuration.size(), ground->offDuration.size(), ground->delays.size()});
        engine::FieldContext::Scope s(ctx_, "platforms");
        if (static_cast<size_t>(count) > timed)
            ctx_.Fail("every on-off platform needs its entry in onDuration, offDuration and delays");
        ground->onOffPlatformCount = count;
        break;
    }
    case Game::DarkMudType::ONE_TOUCH_PLATFORM:
        ground->oneTouchPlatformCount = PoolPlatforms(tile, description, true, "world/OneTouchPlatform");
        break;
    case Game::DarkMudType::NONE:
    case Game::DarkMudType::MOVING_PLATFORM:
        // The list is known to be present here, so passing false makes the call fail with its
        // message about pool types. The template path is not reached.
        PoolPlatforms(tile, description, false, "");
        break;
    }
}

// Throwers at their offsets and heights, each set up as its entry of the tile's arrays says.
void LevelBuilder::BoxThrowTile(engine::GameObject& tile, const Json& throwers) {
    auto* ground = tile.GetComponent<Game::GroundBoxThrow>();
    if (!ground) ctx_.Fail("only a GroundBoxThrow tile carries throwers");
    if (!throwers.is_array() || throwers.empty() || throwers.size() > 3)
        ctx_.Fail("expected one to three throwers");
    if (!ground->parentBoxThrows) ctx_.Fail("the tile has no \"Box Throws\" group");
    const engine::Template& templ = ground->prefabBoxThrow.Get();
    if (!templ) ctx_.Fail("the tile has no thrower template");
    // The list of throwers is rebuilt, but the heights, durations and speeds are kept, because
    // they supply the defaults for each index below.
    ground->boxThrows.clear();
    ground->boxThrowCount = static_cast<int>(throwers.size());
    for (size_t i = 0; i < throwers.size(); ++i) {
        engine::FieldContext::Scope s(ctx_, std::to_string(i));
        const Json& t = throwers[i];
        // An entry overrides only what it names, and the results are written back so that arrays
        // and throwers match. Given a tile height of 4, an entry with just "speed" still hangs at
        // 4.
        float height = Number(t, "height", static_cast<float>(ground->heights[i]), ctx_);
        float duration = Number(t, "duration", ground->durations[i], ctx_);
        float speed = Number(t, "speed", ground->speeds[i], ctx_);
        if (height < 1 || duration <= 0 || speed <= 0)
            ctx_.Fail("a thrower needs a height, an interval and a push");
        ground->heights[i] = static_cast<int>(height);
        ground->durations[i] = duration;
        ground->speeds[i] = speed;
        engine::GameObject* go = templ.Instantiate(&ground->parentBoxThrows->transform());
        go->name += " " + std::to_string(i);
        go->transform().SetLocalPosition({Number(t, "x", 1, ctx_), height, 0});
        auto* thrower = go->GetComponent<Game::BoxThrow>();
        if (!thrower) ctx_.Fail("the thrower template has no BoxThrow");
        thrower->SetBoxThrow(duration, speed);
        ground->boxThrows.push_back(go);
    }
}

// What an object of the world needs beyond its fields: its travel, its size, its links.
void LevelBuilder::WorldObject(engine::GameObject& go, const Json& object) {
    if (object.contains("scale")) {
        engine::FieldContext::Scope s(ctx_, "scale");
        engine::Vector2 scale;
        engine::field::ReadTree<engine::Vector2>(scale, object["scale"], ctx_);
        // z is kept, so scaling changes the object in the plane of the level but not its depth.
        go.transform().SetLocalScale({scale.x, scale.y, go.transform().localScale().z});
    }
    if (auto* air = go.GetComponent<Game::MovingPlatformAir>()) {
        engine::FieldContext::Scope s(ctx_, "travel");
        if (!object.contains("travel")) ctx_.Fail("a floating platform needs its travel [from, to]");
        engine::Vector2 travel;
        engine::field::ReadTree<engine::Vector2>(travel, object["travel"], ctx_);
        if (travel.x == travel.y) ctx_.Fail("the travel has no length");
        if (!air->pointA || !air->pointB) ctx_.Fail("the platform has no travel markers");
        // The markers start from the platform's own position and change on one axis only, so the
        // travel stays a straight line. The travel values are positions on that axis, not
        // distances from the platform.
        engine::Vector3 at = go.transform().position();
        engine::Vector3 a = at, b = at;
        if (air->isVertical) {
            a.y = travel.x;
            b.y = travel.y;
        } else {
            // The platform's own position is its left end; the right-hand marker is where its right end
            // stops.
            float length = Game::MovingPlatformAir::LENGTH;
            // Only the marker with the larger x gets the platform's length added. Travel [2, 10]
            // puts a at 2 and b at 10 + LENGTH; [10, 2] puts a at 10 + LENGTH and b at 2. A
            // vertical platform needs no such correction.
            a.x = travel.x + (travel.x > travel.y ? length : 0);
            b.x = travel.y + (travel.y > travel.x ? length : 0);
        }
        air->pointA->transform().SetPosition(a);
        air->pointB->transform().SetPosition(b);
    }
    if (object.contains("length")) {
        engine::FieldContext::Scope s(ctx_, "length");
        float length = Number(object, "length", 1, ctx_);
        if (length < 1) ctx_.Fail("at least 1");
        // A moving platform has several parts that must agree on the length: the visible children
        // and the trigger. A part that is absent is skipped, and the other two dimensions are left
        // alone.
        if (auto* platform = go.GetComponent<Game::MovingPlatform>()) {
            for (const char* part : {"Body", "Trim"}) {
                engine::Transform* t = go.transform().Find(part);
                if (!t) continue;
                engine::Vector3 sc = t->localScale();
                t->SetLocalScale({length, sc.y, sc.z});
            }
            if (platform->bcTrigger) {
                engine::Vector3 size = platform->bcTrigger->size();
                platform->bcTrigger->SetSize({length, size.y, size.z});
            }
        } else if (auto* big = go.GetComponent<Game::WaterBig>()) {
            // Big water holds its length in whole units, so 7.5 becomes 7. The value has to be
            // stored before SetWater is called, as the call takes no argument.
            big->lenght = static_cast<int>(length);
            big->SetWater();
        } else {
            ctx_.Fail("only a moving platform or big water takes a length");
        }
    }
    if (object.contains("size")) {
        engine::FieldContext::Scope s(ctx_, "size");
        auto* box = go.GetComponent<engine::BoxCollider>();
        if (!box) ctx_.Fail("the object has no box collider to size");
        engine::Vector2 size;
        engine::field::ReadTree<engine::Vector2>(size, object["size"], ctx_);
        box->SetSize({size.x, size.y, box->size().z});
    }
    if (object.contains("targets")) {
        engine::FieldContext::Scope s(ctx_, "targets");
        if (!go.GetComponent<Game::Box3D>()) ctx_.Fail("only a Box3D has targets");
        if (!object["targets"].is_array() || object["targets"].empty())
            ctx_.Fail("expected a list of targets");
        // The current path is saved along with the targets, because the scopes that built it are
        // gone by the time LinkBoxTargets reads them.
        pendingTargets_.push_back({&go, object["targets"], ctx_.path});
    }
}

// Targets may be described after their box: linked once every object stands.
void LevelBuilder::LinkBoxTargets() {
    for (const PendingTargets& p : pendingTargets_) {
        engine::FieldContext read = ctx_;
        // Restores the place in the description where the targets were found, so that a failure
        // here names the box's own entry.
        read.path = p.jsonPath;
        // Objects are placed directly under the level root, so the box's parent is the level in
        // which the target's name is looked up.
        engine::Transform* level = p.box->transform().parent();
        auto* box = p.box->GetComponent<Game::Box3D>();
        // Described targets replace the ones that came with the template or "fields"; they are not
        // added to them.
        box->targetObjects.clear();
        for (size_t i = 0; i < p.targets.size(); ++i) {
            engine::FieldContext::Scope s(read, std::to_string(i));
            const Json& t = p.targets[i];
            if (!t.is_object() || !t.contains("target") || !t["target"].is_string())
                read.Fail("expected {\"target\": \"id\", ...}");
            engine::Transform* target = level->Find(t["target"].get<std::string>());
            if (!target) read.Fail("no object with the id \"" + t["target"].get<std::string>() + "\"");
            Json fields = t;
            // "target" holds an id that has just been looked up, so it is taken out of the copy
            // and only the remaining values are read into the record. The object found is then set
            // by hand. The entry itself in p.targets is left unchanged.
            fields.erase("target");
            Game::TargetObjects record;
            engine::field::ReadTree<Game::TargetObjects>(record, fields, read);
            record.target = &target->gameObject();
            box->targetObjects.push_back(record);
        }
    }
}
