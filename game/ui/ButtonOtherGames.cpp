/*
 * Opens the store link of gameName on a click and reports the choice to analytics first; OpenGame
 * is also an op, so it can run without the button.
 */
#include "game/ui/ButtonOtherGames.h"

#include "engine/ui/Button.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/ui/AppURL.h"
#include "sdk/url/UrlOpener.h"

namespace UIs {

void ButtonOtherGames::Describe(engine::TypeBuilder<ButtonOtherGames>& b) {
    b.Field("gameName", &ButtonOtherGames::gameName).Op("OpenGame", &ButtonOtherGames::OpenGame);
}

void ButtonOtherGames::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<ButtonOtherGames> self = this;
    button->onClick.AddListener([self] {
        if (self) self->OpenGame();
    });
}

void ButtonOtherGames::OpenGame() {
    // Empty for a title without a link; the event is still sent and the opener receives the empty
    // string.
    std::string link = AppURL::Link(gameName);
    // A local copy lets the lambda capture the value alone, not this.
    auto game = gameName;
    Game::IAnalyticsEvents::With("the other-games event",
                                 [game](Game::IAnalyticsEvents& e) { e.OpenOtherGames(game); });
    sdk::UrlOpener::Open(link);
}

} // namespace UIs
