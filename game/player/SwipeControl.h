// Swipe steering: a finger that starts in the left half of the screen runs the player in the direction
// of its last swipe longer than the threshold until it is lifted; a touch in the right half jumps.
// Only two fingers are followed. Enabled only when the control type is SWIPE.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/GameConstants.h"
#include "game/player/TouchData.h"

namespace engine {
template <class T> class TypeBuilder;
struct Touch;
} // namespace engine

namespace Game {

class InputControl;

class SwipeControl : public engine::Behaviour {
  public:
    int HALF_SCREEN; // pixels, taken at construction
    int SWIPE_SENSITIVITY = Constants::GameConstants::SWIPE_SENSITIVITY_DEFAULT; // pixels; smaller is keener
    engine::Ref<InputControl> inputControl;
    TouchData touchData0;
    TouchData touchData1;
    bool isMoveRight = false;
    bool isMoveLeft = false;
    int touchCount = 0;

    SwipeControl();
    static void Describe(engine::TypeBuilder<SwipeControl>& b);

    void Awake() override;
    void Update() override;
    void JumpTouch();

  private:
    // False when the touch is over the UI: the rest of the frame is left alone.
    bool Process(const engine::Touch& touch);
    void Began(const engine::Touch& touch);
    void Moved(TouchData& slot, float x);
    void Lifted(TouchData& slot);
    TouchData* SlotOf(int fingerId);
};

} // namespace Game
