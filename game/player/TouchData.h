// One of the two finger slots that swipe steering follows.
#pragma once

namespace Game {

struct TouchData {
    bool IS_EMPTY = true;
    int FINGER_ID = -1;
    bool IS_MOVE = false;        // this finger steers; false: it was a jump touch
    float TOUCH_START_POS_X = 0; // reference x in pixels, moved on every swipe and every pause

    void Take(int fingerId, bool isMove, float x) {
        IS_EMPTY = false;
        FINGER_ID = fingerId;
        IS_MOVE = isMove;
        TOUCH_START_POS_X = x;
    }
    void Free() {
        IS_EMPTY = true;
        IS_MOVE = false;
        FINGER_ID = -1;
    }
};

} // namespace Game
