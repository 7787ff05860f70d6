// A raw input happening, as sources deliver them: keys and fingers going down, moving and up.
#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/MathTypes.h"
#include "engine/input/Key.h"

namespace engine {

struct InputEvent {
    enum class Type { KeyDown, KeyUp, FingerDown, FingerMove, FingerUp, FingerCancel };
    Type type = Type::KeyDown;
    Key key = Key::None;    // key events
    int fingerId = 0;       // finger events; the mouse is 0
    Vector2 position{0, 0}; // finger events: pixels from the bottom left (unused by FingerCancel)

    static InputEvent KeyDown(Key k) { return {Type::KeyDown, k, 0, {}}; }
    static InputEvent KeyUp(Key k) { return {Type::KeyUp, k, 0, {}}; }
    static InputEvent FingerDown(int id, Vector2 p) { return {Type::FingerDown, Key::None, id, p}; }
    static InputEvent FingerMove(int id, Vector2 p) { return {Type::FingerMove, Key::None, id, p}; }
    static InputEvent FingerUp(int id, Vector2 p) { return {Type::FingerUp, Key::None, id, p}; }
    static InputEvent FingerCancel(int id) { return {Type::FingerCancel, Key::None, id, {}}; }
    bool operator==(const InputEvent&) const = default;
};

} // namespace engine

ENGINE_ENUM_NAMED(engine::InputEvent::Type, {engine::InputEvent::Type::KeyDown, "key_down"},
                  {engine::InputEvent::Type::KeyUp, "key_up"},
                  {engine::InputEvent::Type::FingerDown, "finger_down"},
                  {engine::InputEvent::Type::FingerMove, "finger_move"},
                  {engine::InputEvent::Type::FingerUp, "finger_up"},
                  {engine::InputEvent::Type::FingerCancel, "finger_cancel"})
