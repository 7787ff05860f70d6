/*
 * Turns JSON content into a tree of TemplateNode values, builds live objects from that tree, and
 * writes live objects back to JSON. Parsing expands nested templates through Resources::Load,
 * applies their overrides, test-reads the components' fields and then copies those fields into a
 * block the Template keeps. Instantiating works in passes: the whole tree is built inactive, then
 * fields are read so references can reach any object in it, then the runtime adopts the objects,
 * and only then are the roots placed and activated. Content errors leave Parse as exceptions,
 * while LoadFile and Make log them and return an empty result.
 */
#include "engine/core/Template.h"

#include "engine/core/AssetPath.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentJson.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateNode.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// An empty side adds no slash, so "" with "Gun" gives "Gun" and "Body" with "Gun" gives
// "Body/Gun". The root of a file has the path "".
std::string Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "/" + b;
}

// The members a node object may have, found in one pass over it.
struct Members {
    const JsonValue *name = nullptr, *tag = nullptr, *layer = nullptr, *active = nullptr, *position = nullptr,
                    *rotation = nullptr, *scale = nullptr, *components = nullptr, *children = nullptr,
                    *templ = nullptr, *override = nullptr;
};

struct MemberKey {
    std::string_view key;
    // Pointer to member, so that Scan can fill the right field of Members without a branch for
    // each key.
    const JsonValue* Members::*slot;
    bool inOverride; // may also be changed on an object of a nested template
};

// The entries marked false are refused inside an override, so an override cannot rename an object
// or change its list of children, and the paths of the template stay as its own file defines them.
constexpr MemberKey kMemberKeys[] = {
    {"name", &Members::name, false},         {"tag", &Members::tag, true},
    {"layer", &Members::layer, true},        {"active", &Members::active, true},
    {"position", &Members::position, true},  {"rotation", &Members::rotation, true},
    {"scale", &Members::scale, true},        {"components", &Members::components, true},
    {"children", &Members::children, false}, {"template", &Members::templ, false},
    {"override", &Members::override, false},
};

// The name a node will have, for paths; a name that is not a string is refused later with its path.
std::string NameOf(const JsonValue& j) {
    const JsonValue* name = j.find("name");
    return name && name->is_string() ? name->get<std::string>() : "";
}

// Objects nested in one another, counted across nested templates too (a template that includes
// itself through others is caught by the cache, a very deep one here).
thread_local int nodeDepth = 0;

// Builds the node tree of one file, expanding nested templates.
class Parser {
  public:
    // doc: the document being read, which keeps what overrides of nested templates make.
    Parser(const std::string& file, JsonDocument& doc) : doc_(doc) { ctx_.file = file; }

    // Fills out in layers: the nested template first, then this node's own name and properties on
    // top, then the overrides, and last its own components and children, which are appended to the
    // template's. nodePath is the path from the root of the file being read.
    void Node(const JsonValue& j, const std::string& nodePath, TemplateNode& out) {
        if (!j.is_object()) ctx_.Fail("expected an object");
        // A local object does the counting so that the depth also drops again when a failure
        // unwinds through this call; the counter outlives the parser and would otherwise stay too
        // high for the next file.
        struct Depth {
            Depth() { ++nodeDepth; }
            ~Depth() { --nodeDepth; }
        } depth;
        if (nodeDepth > Template::MAX_DEPTH)
            ctx_.Fail("objects nested deeper than " + std::to_string(Template::MAX_DEPTH) + " levels");
        if (++objects_ > Template::MAX_OBJECTS)
            ctx_.Fail("more than " + std::to_string(Template::MAX_OBJECTS) + " objects");
        const Members m = Scan(j, false);
        std::string path = nodePath;
        // Has to come before the other members, because it replaces out as a whole. Members
        // missing from this node then keep the template's values.
        if (m.templ) Nested(*m.templ, path, out);
        if (m.name) {
            FieldContext::Scope s(ctx_, "name");
            FieldTraits<std::string>::Read(out.name, *m.name, ctx_);
        }
        Props(m, out);
        if (m.override) {
            if (!m.templ) {
                FieldContext::Scope s(ctx_, "override");
                ctx_.Fail("an override needs a template");
            }
            // Runs before this node's own components and children are added, so an override finds
            // just what the template brought in.
            Overrides(*m.override, path, out);
        }
        if (m.components) Components(*m.components, out);
        if (m.children) {
            FieldContext::Scope s(ctx_, "children");
            const JsonValue& children = *m.children;
            if (!children.is_array()) ctx_.Fail("expected a list");
            for (size_t i = 0; i < children.size(); ++i) {
                FieldContext::Scope si(ctx_, std::to_string(i));
                TemplateNode child;
                // The path must use the name the child will end up with, because references are
                // resolved by name. A nameless child that nests a template with the root "Gun",
                // under "Body", gets the path "Body/Gun".
                std::string name = NameOf(children[i]);
                if (name.empty() && children[i].is_object() && children[i].contains("template"))
                    name = NestedRootName(children[i]);
                Node(children[i], Join(path, name.empty() ? "GameObject" : name), child);
                out.children.push_back(std::move(child));
            }
        }
    }

    FieldContext& ctx() { return ctx_; }

    // Needs an object that has a "template" member; both callers check this first. A bad or
    // unloadable path gives "" here instead of failing, since Nested meets the same value later
    // and reports it with its place in the file.
    std::string NestedRootName(const JsonValue& j) {
        if (!j["template"].is_string() || !AssetPath::IsSafe(j["template"].get<std::string>())) return "";
        const Template& t = Resources::Load(j["template"].get<std::string>());
        return t ? t.root()->name : "";
    }

  private:
    // The known members of an object (those an override may change, with inOverride); an unknown
    // one fails with its path.
    Members Scan(const JsonValue& j, bool inOverride) {
        // The pointers lead into j, so the result is usable just as long as the document that
        // holds j.
        Members m;
        for (const auto& [key, value] : j.items()) {
            const MemberKey* known = nullptr;
            for (const MemberKey& k : kMemberKeys)
                if (k.key == key && (k.inOverride || !inOverride)) {
                    known = &k;
                    break;
                }
            if (!known) {
                FieldContext::Scope s(ctx_, key);
                ctx_.Fail("unknown key");
            }
            m.*(known->slot) = &value;
        }
        return m;
    }

    void Nested(const JsonValue& templ, const std::string& path, TemplateNode& out) {
        FieldContext::Scope s(ctx_, "template");
        if (!templ.is_string()) ctx_.Fail("expected a template path");
        std::string name = templ.get<std::string>();
        field::CheckTemplatePath(name, ctx_);
        const Template& t = Resources::Load(name);
        if (!t) ctx_.Fail("template \"" + name + "\" could not be loaded");
        // The root node of a scene is just a holder for its list and never becomes an object, so
        // it cannot stand in for a node here.
        if (t.isScene()) ctx_.Fail("\"" + name + "\" is a scene, not a template");
        // A copy of the tree: the overrides and the rebasing below change this instance and leave
        // the loaded template as it was for its other users.
        out = *t.root();
        objects_ += t.objectCount();
        if (objects_ > Template::MAX_OBJECTS)
            ctx_.Fail("more than " + std::to_string(Template::MAX_OBJECTS) + " objects");
        Rebase(out, path);
    }

    // Moves the starting point of references from the template's root to the place it is nested
    // at. In a template nested at "Body/Gun", a base of "" becomes "Body/Gun" and a base of
    // "Scope" becomes "Body/Gun/Scope". The prefix is not extended for children, because a base
    // already counts from the template's root and not from the component's own object.
    static void Rebase(TemplateNode& node, const std::string& prefix) {
        for (auto& c : node.components)
            c.base = Join(prefix, c.base);
        for (auto& child : node.children)
            Rebase(child, prefix);
    }

    // Serves both a node and an override entry. A member that is absent leaves the value in out
    // alone, which is how template values show through. The name is read in Node, as an override
    // may not set it.
    void Props(const Members& m, TemplateNode& out) {
        auto read = [&](const char* key, const JsonValue* value, auto& member) {
            if (!value) return;
            FieldContext::Scope s(ctx_, key);
            // The type of the target member picks the reader, so one lambda serves strings, flags,
            // vectors and the rotation.
            FieldTraits<std::decay_t<decltype(member)>>::Read(member, *value, ctx_);
        };
        read("tag", m.tag, out.tag);
        read("active", m.active, out.active);
        read("position", m.position, out.position);
        read("rotation", m.rotation, out.rotation);
        read("scale", m.scale, out.scale);
        // The known tags belong to the project of the running runtime; with no runtime there is
        // nothing to compare with and the tag is accepted as written.
        if (m.tag && Runtime::HasCurrent() && !Runtime::Current().project().HasTag(out.tag)) {
            FieldContext::Scope s(ctx_, "tag");
            ctx_.Fail("unknown tag \"" + out.tag + "\"");
        }
        if (m.layer) {
            FieldContext::Scope s(ctx_, "layer");
            const JsonValue& l = *m.layer;
            // An integer outside the range, such as 32, falls through to the failure below,
            // because it is not a string either.
            if (l.is_number_integer() && l.get<int>() >= 0 && l.get<int>() < 32)
                out.layer = l.get<int>();
            else if (l.is_string())
                out.layer = field::LayerByName(l.get<std::string>(), ctx_);
            else
                ctx_.Fail("expected a layer name or 0..31");
        }
    }

    // The keys are object paths inside the nested template. Unlike in a node, "components" is an
    // object keyed by type here, since it changes components that are already there and cannot add
    // one.
    void Overrides(const JsonValue& o, const std::string& path, TemplateNode& out) {
        FieldContext::Scope s(ctx_, "override");
        if (!o.is_object()) ctx_.Fail("expected an object of paths");
        for (auto& [target, changes] : o.items()) {
            FieldContext::Scope st(ctx_, target);
            TemplateNode* node = out.Find(std::string(target));
            if (!node) ctx_.Fail("no object at \"" + std::string(target) + "\" in the template");
            if (!changes.is_object()) ctx_.Fail("expected an object");
            const Members m = Scan(changes, true);
            Props(m, *node);
            if (!m.components) continue;
            FieldContext::Scope sc(ctx_, "components");
            if (!m.components->is_object()) ctx_.Fail("expected {\"Type\": {fields}}");
            for (auto& [type, fields] : m.components->items()) {
                FieldContext::Scope sf(ctx_, type);
                TemplateComponent* comp = nullptr;
                // The first component of the type is taken, so when an object holds two of the
                // same type, the second cannot be reached by an override.
                for (auto& c : node->components)
                    if (c.type && c.type->name == type) {
                        comp = &c;
                        break;
                    }
                if (!comp) ctx_.Fail("the object has no " + std::string(type));
                if (!fields.is_object()) ctx_.Fail("expected an object of fields");
                for (auto& [k, v] : fields.items()) {
                    // This flag lives beside the fields, where Build reads it, so it is stored
                    // there and not merged into the JSON.
                    if (k == "enabled") {
                        FieldContext::Scope se(ctx_, k);
                        FieldTraits<bool>::Read(comp->enabled, v, ctx_);
                    } else {
                        // The merged object is held by doc_, so the document must stay alive until
                        // KeepFields has copied the fields out of it.
                        comp->fields = doc_.WithMember(comp->fields, k, v);
                    }
                }
                // Override values are read relative to the nested instance's root.
                comp->base = path;
                // Later errors in this component are reported at the override in this file, no
                // longer at the place in the nested template's file.
                comp->file = ctx_.file;
                comp->jsonPath = ctx_.path;
            }
        }
    }

    void Components(const JsonValue& list, TemplateNode& out) {
        FieldContext::Scope s(ctx_, "components");
        if (!list.is_array()) ctx_.Fail("expected a list");
        for (size_t i = 0; i < list.size(); ++i) {
            FieldContext::Scope si(ctx_, std::to_string(i));
            const JsonValue& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                ctx_.Fail("expected {\"type\": \"Name\", ...}");
            const TypeInfo* type = ComponentRegistry::Global().Find(c["type"].get<std::string>());
            if (!type) {
                FieldContext::Scope st(ctx_, "type");
                ctx_.Fail("unknown component type \"" + c["type"].get<std::string>() + "\"");
            }
            TemplateComponent comp;
            comp.type = type;
            // Keeps the whole component object, "type" and "enabled" included, not just the fields
            // proper.
            comp.fields = c;
            if (comp.fields.contains("enabled")) {
                FieldContext::Scope se(ctx_, "enabled");
                FieldTraits<bool>::Read(comp.enabled, comp.fields["enabled"], ctx_);
            }
            // References written in this file are relative to this file's root ("").
            comp.file = ctx_.file;
            // The scopes that built this path are gone when Validate and Make read the fields, so
            // the path is stored to let them still name the place of an error.
            comp.jsonPath = ctx_.path;
            out.components.push_back(std::move(comp));
        }
    }

  public:
    int objects() const { return objects_; }

  private:
    FieldContext ctx_;
    JsonDocument& doc_;
    int objects_ = 0;
};

// Reads every component's fields into a throwaway instance to prove the tree loads whole.
void Validate(const TemplateNode& root, const TemplateNode& node) {
    for (auto& c : node.components) {
        FieldContext ctx;
        ctx.file = c.file;
        ctx.path = c.jsonPath;
        // Tests that the target exists instead of resolving it, as there are no live objects yet.
        // With the base "Body/Gun", a reference "Muzzle" needs a node at "Body/Gun/Muzzle".
        ctx.pathExists = [&root, base = c.base](const std::string& p) {
            return root.Find(Join(base, p)) != nullptr;
        };
        auto probe = ComponentRegistry::Global().Create(*c.type);
        ComponentRegistry::Global().ReadComponent(*probe, c.fields, ctx);
    }
    for (auto& child : node.children)
        Validate(root, child);
}

template <class F> void EachComponent(TemplateNode& node, const F& f) {
    for (TemplateComponent& c : node.components)
        f(c);
    for (TemplateNode& child : node.children)
        EachComponent(child, f);
}

// The components' fields, nested templates' and overrides' included, copied into one block of their
// own: the rest of the file is not kept.
std::shared_ptr<const JsonDocument> KeepFields(TemplateNode& root) {
    size_t bytes = 0;
    EachComponent(root, [&](const TemplateComponent& c) { bytes += JsonDocument::CopySize(c.fields); });
    auto kept = std::make_shared<JsonDocument>();
    kept->Reserve(bytes);
    EachComponent(root, [&](TemplateComponent& c) { c.fields = kept->CopyOf(c.fields); });
    return kept;
}

// Owns the new objects until the runtime adopts them; if wiring fails, they are destroyed with it.
// The raw pointers in nodes stay valid across the adoption, since just the ownership moves.
struct Built {
    std::vector<std::unique_ptr<GameObject>> objects; // depth-first, parents first
    std::vector<std::pair<GameObject*, const TemplateNode*>> nodes;
};

GameObject* Build(const TemplateNode& n, Transform* parent, Built& built) {
    auto go = std::make_unique<GameObject>(n.name);
    GameObject* raw = go.get();
    built.objects.push_back(std::move(go));
    built.nodes.push_back({raw, &n});
    raw->tag = n.tag;
    raw->layer = n.layer;
    // The root's own active flag is not lost: Make applies it as the very last step. Children get
    // theirs at once, as they cannot be active in the hierarchy below an inactive root.
    if (!parent) raw->SetActive(false); // nothing wakes until the whole tree is wired
    if (parent) raw->transform().SetParent(parent, false);
    if (parent) raw->SetActive(n.active);
    raw->transform().SetLocalPosition(n.position);
    raw->transform().SetLocalRotation(n.rotation);
    raw->transform().SetLocalScale(n.scale);
    for (auto& c : n.components) {
        // Components are added in the order of the node's list; Make relies on this to pair them
        // with their fields by index.
        Component* comp = raw->AddComponent(ComponentRegistry::Global().Create(*c.type));
        // Switched off before the tree is activated, so a component marked disabled is already so
        // when its object wakes.
        if (auto* b = dynamic_cast<Behaviour*>(comp); b && !c.enabled) b->SetEnabled(false);
    }
    for (auto& child : n.children)
        Build(child, &raw->transform(), built);
    return raw;
}

// A template path starts below its single root. A scene has no root object, so the first part of
// the path picks one of the roots: "Player/Gun" looks for "Gun" under the root named "Player".
// Among roots of the same name the first decides, even if it lacks the rest of the path.
GameObject* FindIn(const std::vector<GameObject*>& roots, bool virtualRoot, const std::string& path) {
    if (!virtualRoot) {
        Transform* t = roots.front()->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : roots)
        if (r->name == first) {
            if (slash == std::string::npos) return r;
            Transform* t = r->transform().Find(path.substr(slash + 1));
            return t ? &t->gameObject() : nullptr;
        }
    return nullptr;
}

// Builds, wires and adopts; returns the roots, or nothing if any reference failed.
std::vector<GameObject*> Make(const TemplateNode& root, bool isScene, Transform* parent,
                              const Vector3* position, const Quaternion* rotation) {
    Built built;
    std::vector<GameObject*> roots;
    if (isScene)
        for (auto& n : root.children)
            roots.push_back(Build(n, nullptr, built));
    else
        roots.push_back(Build(root, nullptr, built));
    // No field is read until the whole tree exists, so an object may refer to one that is built
    // after it.
    try {
        for (auto& [go, node] : built.nodes) {
            // Slot 0 is not from the template's list, so the count starts at 1, just as SaveNode
            // does when writing.
            size_t k = 1;
            for (auto& c : node->components) {
                FieldContext ctx;
                ctx.file = c.file;
                ctx.path = c.jsonPath;
                ctx.resolve = [&roots, isScene, base = c.base](const std::string& p) {
                    return FindIn(roots, isScene, Join(base, p));
                };
                ComponentRegistry::Global().ReadComponent(*go->components()[k++], c.fields, ctx);
            }
        }
    } catch (const ContentError& e) {
        // Nothing has been adopted yet, so returning here drops the half-wired tree without the
        // runtime having seen it.
        Log::Error("{}", e.what());
        return {};
    }
    Runtime& rt = Runtime::Current();
    // The runtime owns the whole tree before the first root is activated below, so code that wakes
    // there finds its objects already adopted.
    for (auto& o : built.objects)
        rt.Adopt(std::move(o));
    for (size_t i = 0; i < roots.size(); ++i) {
        GameObject* r = roots[i];
        const TemplateNode& n = isScene ? root.children[i] : root;
        // Without a position or rotation the template's local values apply relative to the new
        // parent. When given, they are set after the parenting and through the non-local setters,
        // so they replace the template's placement.
        if (parent) r->transform().SetParent(parent, false);
        if (position) r->transform().SetPosition(*position);
        if (rotation) r->transform().SetRotation(*rotation);
        // Last on purpose: what wakes here sees the final parent and placement. A root saved as
        // inactive stays inactive.
        r->SetActive(n.active);
    }
    return roots;
}

} // namespace

Template Template::Parse(const Json& j, const std::string& file) {
    return Parse(JsonDocument::FromTree(j), file);
}

// Throws on bad content. The values read here point into doc, which must stay intact until
// KeepFields has run.
Template Template::Parse(JsonDocument&& doc, const std::string& file) {
    const JsonValue& j = doc.root();
    Parser p(file, doc);
    auto root = std::make_shared<TemplateNode>();
    Template t;
    t.path_ = file;
    // The "objects" key alone decides that the document is a scene; beside it just "name" is
    // accepted.
    if (j.is_object() && j.contains("objects")) {
        t.isScene_ = true;
        FieldContext::Scope s(p.ctx(), "objects");
        for (auto& [key, value] : j.items())
            if (key != "objects" && key != "name") {
                FieldContext::Scope sk(p.ctx(), key);
                p.ctx().Fail("unknown key");
            }
        root->name = "Scene";
        if (j.contains("name")) {
            FieldContext::Scope sn(p.ctx(), "name");
            FieldTraits<std::string>::Read(root->name, j["name"], p.ctx());
        }
        const JsonValue& objects = j["objects"];
        if (!objects.is_array()) p.ctx().Fail("expected a list");
        for (size_t i = 0; i < objects.size(); ++i) {
            FieldContext::Scope si(p.ctx(), std::to_string(i));
            TemplateNode child;
            std::string name = NameOf(objects[i]);
            if (name.empty() && objects[i].is_object() && objects[i].contains("template"))
                name = p.NestedRootName(objects[i]);
            // The path starts with the object's own name and leaves out the "Scene" holder,
            // matching how FindIn looks up scene paths.
            p.Node(objects[i], name.empty() ? "GameObject" : name, child);
            root->children.push_back(std::move(child));
        }
    } else {
        p.Node(j, "", *root);
    }
    // Comes before the template is filled in, so content that fails to read never yields a
    // Template.
    Validate(*root, *root);
    t.fields_ = KeepFields(*root);
    t.root_ = std::move(root);
    // Read by Nested when another file includes this template, to hold the including file to the
    // object limit.
    t.objectCount_ = p.objects();
    return t;
}

Template Template::LoadFile(const std::string& file, const std::string& contentPath) {
    try {
        Template t = Parse(ContentJson::LoadDocument(file), file);
        // Errors name the real file, while the finished template carries the content path.
        t.path_ = contentPath;
        return t;
    } catch (const ContentError& e) {
        Log::Error("{}", e.what());
    }
    // An empty template: it has no root, so the instantiate calls on it return null or an empty
    // list.
    return {};
}

GameObject* Template::Instantiate(Transform* parent) const {
    if (!root_) return nullptr;
    auto roots = Make(*root_, false, parent, nullptr, nullptr);
    return roots.empty() ? nullptr : roots.front();
}

GameObject* Template::Instantiate(const Vector3& position, const Quaternion& rotation,
                                  Transform* parent) const {
    if (!root_) return nullptr;
    auto roots = Make(*root_, false, parent, &position, &rotation);
    return roots.empty() ? nullptr : roots.front();
}

std::vector<GameObject*> Template::InstantiateScene() const {
    if (!root_) return {};
    // Passing isScene_ on lets a plain template work here too; it gives a list with its single
    // root.
    return Make(*root_, isScene_, nullptr, nullptr, nullptr);
}

namespace {
// Leaves out the tag, layer and active flag when they hold "Untagged", 0 and true, while the
// transform is written in full. Children are saved depth-first in their hierarchy order.
Json SaveNode(const GameObject& go, FieldContext& ctx) {
    Json j = Json::object();
    const Transform& t = go.transform();
    j["name"] = go.name;
    if (go.tag != "Untagged") j["tag"] = go.tag;
    if (go.layer != 0) j["layer"] = go.layer;
    if (!go.activeSelf()) j["active"] = false;
    j["position"] = FieldTraits<Vector3>::Write(t.localPosition(), ctx);
    j["rotation"] = FieldTraits<Quaternion>::Write(t.localRotation(), ctx);
    j["scale"] = FieldTraits<Vector3>::Write(t.localScale(), ctx);
    Json comps = Json::array();
    for (size_t i = 1; i < go.components().size(); ++i) {
        Json c = ComponentRegistry::Global().WriteComponent(*go.components()[i], ctx);
        // A component that writes as null is left out, so the saved list can be shorter than the
        // object's.
        if (!c.is_null()) comps.push_back(std::move(c));
    }
    if (!comps.empty()) j["components"] = std::move(comps);
    Json children = Json::array();
    for (Transform* child : t.children())
        children.push_back(SaveNode(child->gameObject(), ctx));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}
} // namespace

Json Template::Save(const GameObject& root) {
    FieldContext ctx;
    // Walks up from the target and puts each name in front: for a Muzzle in a Gun below the root,
    // the path grows from "Muzzle" to "Gun/Muzzle". The root itself is ".", and an object outside
    // the saved tree gives "". The target must not be null.
    ctx.pathOf = [&root](const GameObject* target) -> std::string {
        if (target == &root) return ".";
        std::string path;
        for (const Transform* t = &target->transform(); t; t = t->parent()) {
            if (&t->gameObject() == &root) return path;
            path = path.empty() ? t->gameObject().name : t->gameObject().name + "/" + path;
        }
        return "";
    };
    return SaveNode(root, ctx);
}

} // namespace engine
