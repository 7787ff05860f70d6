// The social SDK stand-in: initialisation with a completion callback and a hide-game callback, and
// the app-activation event, which it counts in the settings store ("social.app_activations") with the
// time of the last one ("social.last_activation", UTC). Callbacks run on the main thread in a later
// frame. The hide-game callback fires when the SDK covers the game (false) and uncovers it (true).
#pragma once
#include <functional>
#include <string>

namespace sdk {

class Social {
  public:
    static constexpr const char* ACTIVATIONS_KEY = "social.app_activations";
    static constexpr const char* LAST_ACTIVATION_KEY = "social.last_activation";

    static bool IsInitialized();
    // A second call while initialised only answers again.
    static void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame);
    // Ignored (with a warning) before the SDK is initialised.
    static void ActivateApp();
    // The SDK putting its own screen over the game, or taking it away.
    static void CoverGame(bool covered);
    // Switched off by configuration: initialisation then completes without initialising.
    static void SetServiceEnabled(bool enabled);
    static void Reset();
};

} // namespace sdk
