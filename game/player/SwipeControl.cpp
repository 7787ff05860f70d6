/*
 * Turns raw touches into run and jump calls on InputControl. Update hands each touch to Process,
 * which gives a new finger a free slot or finds the finger's slot by id, then lets the phase
 * change the two direction flags. The flags outlive the frame, so a resting finger keeps the
 * player running.
 */
#include "game/player/SwipeControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/player/InputControl.h"
#include "game/player/Movement.h"

namespace Game {

SwipeControl::SwipeControl() : HALF_SCREEN(engine::Screen::width / 2) {}

void SwipeControl::Describe(engine::TypeBuilder<SwipeControl>& b) {
    b.Field("SWIPE_SENSITIVITY", &SwipeControl::SWIPE_SENSITIVITY).Op("JumpTouch", &SwipeControl::JumpTouch);
}

void SwipeControl::Awake() {
    inputControl = GetComponent<InputControl>();
}

void SwipeControl::Update() {
    touchCount = engine::Input::touchCount();
    for (const engine::Touch& touch : engine::Input::touches())
        if (!Process(touch)) return;
    if (isMoveRight) inputControl->MoveRight();
    if (isMoveLeft) inputControl->MoveLeft();
}

void SwipeControl::JumpTouch() {
    inputControl->Jump();
}

bool SwipeControl::Process(const engine::Touch& touch) {
    if (engine::EventSystem::Get().IsPointerOverUI(touch.fingerId)) return false;
    if (touch.phase == engine::TouchPhase::Began) {
        Began(touch);
        return true;
    }
    TouchData* slot = SlotOf(touch.fingerId);
    // A finger that got no slot, being a third one or having begun over the UI, is ignored until
    // it lifts.
    if (!slot) return true;
    switch (touch.phase) {
    case engine::TouchPhase::Moved:
        Moved(*slot, touch.position.x);
        break;
    case engine::TouchPhase::Stationary:
        // A slow drift never adds up to a swipe.
        if (slot->IS_MOVE) slot->TOUCH_START_POS_X = touch.position.x;
        break;
    default:
        Lifted(*slot);
        break;
    }
    return true;
}

void SwipeControl::Began(const engine::Touch& touch) {
    TouchData* slot = touchData0.IS_EMPTY ? &touchData0 : touchData1.IS_EMPTY ? &touchData1 : nullptr;
    if (!slot) return;
    // With a half width of 540, x = 539 steers and x = 540 jumps.
    bool isMove = touch.position.x < HALF_SCREEN;
    slot->Take(touch.fingerId, isMove, touch.position.x);
    if (!isMove) JumpTouch();
}

void SwipeControl::Moved(TouchData& slot, float x) {
    if (!slot.IS_MOVE) return;
    // With a sensitivity of 50 and a reference of 200, x = 250 does nothing; 251 turns right and
    // becomes the new reference, so turning left then needs x below 201.
    if (x - slot.TOUCH_START_POS_X > SWIPE_SENSITIVITY) {
        isMoveRight = true;
        isMoveLeft = false;
        slot.TOUCH_START_POS_X = x;
    }
    if (slot.TOUCH_START_POS_X - x > SWIPE_SENSITIVITY) {
        isMoveLeft = true;
        isMoveRight = false;
        slot.TOUCH_START_POS_X = x;
    }
}

void SwipeControl::Lifted(TouchData& slot) {
    if (slot.IS_MOVE) {
        // Both slots share these flags, so lifting either steering finger ends the run.
        isMoveRight = false;
        isMoveLeft = false;
        // Past the control gate: lifting the finger always stops the player.
        inputControl->movement->MoveStop();
    }
    slot.Free();
}

TouchData* SwipeControl::SlotOf(int fingerId) {
    if (!touchData0.IS_EMPTY && touchData0.FINGER_ID == fingerId) return &touchData0;
    if (!touchData1.IS_EMPTY && touchData1.FINGER_ID == fingerId) return &touchData1;
    return nullptr;
}

} // namespace Game
