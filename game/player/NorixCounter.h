// The countdown Norix carries over his head for a timed bonus: counts whole seconds of real time down to
// zero, holding while the game is paused, then clears, hides the message line and calls the bonus's end.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
template <class T> class TypeBuilder;
class TextMesh;
} // namespace engine

namespace Game {

class Norix;

class NorixCounter : public engine::Behaviour {
  public:
    engine::Ref<Norix> norix;
    std::function<void()> Bonus_Complete; // called once at zero, then forgotten
    bool IsPause = false;                 // set by the pause panel

    static void Describe(engine::TypeBuilder<NorixCounter>& b);

    void Awake() override;

    engine::Routine StartCounter(int counterTime);
    // Ends a running count now: its bonus end is called and the text cleared in this frame.
    void SetCounter();

    int Count() const { return count; }

  private:
    void Show(int value);

    engine::Ref<engine::TextMesh> text;
    int count = 0;
};

} // namespace Game
