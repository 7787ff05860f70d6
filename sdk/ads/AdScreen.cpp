/*
 * Builds the full-screen ad as one tree: a canvas, an opaque background in it, and on that the
 * card, the status line and the close button. Create hands back the component with its buttons
 * still unconnected; the mediation adds the listeners and then fills the empty status line through
 * SetStatus. Positions are offsets from the anchors, in canvas units.
 */
#include "sdk/ads/AdScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdViewElements.h"

namespace sdk {

AdScreen* AdScreen::Create(AdFormat format, const std::string& networkName) {
    using E = AdViewElements;
    engine::GameObject* root = E::MakeCanvas("Ad Screen", SORT_ORDER);
    auto* screen = root->AddComponent<AdScreen>();
    engine::GameObject* back = E::MakePanel(*root, "Background", E::Fill(), {0.06f, 0.07f, 0.11f, 1});

    E::Place cardPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {1100, 620}};
    engine::GameObject* card = E::MakePanel(*back, "Advertisement", cardPlace, {0.98f, 0.74f, 0.18f, 1});
    screen->adButton = card->AddComponent<engine::Button>();
    bool rewarded = format == AdFormat::Rewarded;
    E::MakeLabel(*card, rewarded ? "Rewarded video" : "Advertisement", 96, {0.08f, 0.08f, 0.12f, 1}, true);
    // Anchored from the card's left to its right edge with no extra width, so the line follows the
    // card's width.
    E::Place byPlace{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 90}};
    engine::GameObject* by = E::MakePanel(*card, "Network", byPlace, {0, 0, 0, 0});
    E::MakeLabel(*by, "by " + networkName + " - tap to learn more", 44, {0.15f, 0.15f, 0.2f, 1});

    E::Place statusPlace{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 90}, {1400, 110}};
    engine::GameObject* line = E::MakePanel(*back, "Status", statusPlace, {0, 0, 0, 0});
    screen->status = E::MakeLabel(*line, "", 60, {1, 1, 1, 1});

    // Pinned to the top-right corner and moved 40 units inwards on both axes.
    E::Place closePlace{{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {140, 140}};
    engine::GameObject* close = E::MakePanel(*back, "Close", closePlace, {0.85f, 0.87f, 0.9f, 1});
    screen->closeButton = close->AddComponent<engine::Button>();
    E::MakeLabel(*close, "X", 84, {0.1f, 0.1f, 0.12f, 1}, true);
    return screen;
}

void AdScreen::SetStatus(const std::string& text) {
    if (status) status->text = text;
}

} // namespace sdk
