/*
 * Copies an object tree by saving it as a template and instantiating the parsed result, so the
 * copy carries what Save writes.
 */
#include "game/ui/ObjectCopy.h"

#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace UIs {

engine::GameObject* ObjectCopy::Copy(const engine::GameObject& original, engine::Transform* parent) {
    try {
        engine::Template copy = engine::Template::Parse(engine::Template::Save(original), original.name);
        return copy.Instantiate(parent);
    } catch (const engine::ContentError& e) {
        // A ContentError from saving, parsing or instantiating ends here as null; other exceptions
        // pass to the caller.
        engine::Log::Error("Cannot copy \"{}\": {}", original.name, e.what());
        return nullptr;
    }
}

} // namespace UIs
