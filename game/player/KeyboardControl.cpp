/*
 * Turns key presses into two held-direction flags and repeats the matching run command every frame
 * while one is set. A press sets its own flag and clears the other, so the latest direction wins.
 */
#include "game/player/KeyboardControl.h"

#include "engine/input/Input.h"
#include "game/player/InputControl.h"

namespace Game {

namespace {
using engine::Input;
using engine::Key;

bool Down(Key a, Key b) {
    return Input::GetKeyDown(a) || Input::GetKeyDown(b);
}
bool Up(Key a, Key b) {
    return Input::GetKeyUp(a) || Input::GetKeyUp(b);
}
} // namespace

void KeyboardControl::Awake() {
    inputControl = GetComponent<InputControl>();
}

void KeyboardControl::Update() {
    // Read before the commands go out: a press runs in the same frame, and a release is not
    // followed by one more run command.
    ReadKeys();
    if (isMoveRight) inputControl->MoveRight();
    if (isMoveLeft) inputControl->MoveLeft();
}

void KeyboardControl::ReadKeys() {
    if (Down(Key::Right, Key::D)) {
        isMoveRight = true;
        isMoveLeft = false;
    }
    if (Down(Key::Left, Key::A)) {
        isMoveLeft = true;
        isMoveRight = false;
    }
    if (Input::GetKeyDown(Key::Space)) inputControl->Jump();
    // Like the buttons: releasing either direction stops, even while the other is still held.
    if (Up(Key::Right, Key::D) || Up(Key::Left, Key::A)) {
        isMoveLeft = false;
        isMoveRight = false;
        inputControl->MoveStop();
    }
}

} // namespace Game
