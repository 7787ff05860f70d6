/*
 * Counts a bonus down in real seconds, shows the rest and runs Bonus_Complete at the end.
 * SetCounter ends it early: it runs the callback itself, stops the countdown and uses
 * StartCounter(0) to clear the display.
 */
#include "game/player/NorixCounter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/TextMesh.h"
#include "game/core/INorixPanels.h"
#include "game/player/Norix.h"

#include <string>

namespace Game {

void NorixCounter::Describe(engine::TypeBuilder<NorixCounter>& b) {
    b.Field("norix", &NorixCounter::norix);
}

void NorixCounter::Awake() {
    text = GetComponent<engine::TextMesh>();
    Show(0);
}

void NorixCounter::Show(int value) {
    count = value;
    if (text) text->text = value > 0 ? std::to_string(value) : std::string();
}

engine::Routine NorixCounter::StartCounter(int counterTime) {
    Show(counterTime);
    while (count > 0) {
        co_await engine::RealSeconds(1);
        // A paused second is not counted: 3 stays 3 until a wake-up finds IsPause cleared.
        if (!IsPause) Show(count - 1);
    }
    Show(0);
    INorixPanels::With("HideMessage", [](INorixPanels& p) { p.HideMessage(); });
    std::function<void()> complete = std::move(Bonus_Complete);
    // Emptied before the call, so a callback set by the finishing bonus is not wiped.
    Bonus_Complete = nullptr;
    if (complete) complete();
}

void NorixCounter::SetCounter() {
    std::function<void()> complete = std::move(Bonus_Complete);
    Bonus_Complete = nullptr;
    if (complete) complete();
    StopAllRoutines();
    StartRoutine(StartCounter(0));
}

} // namespace Game
