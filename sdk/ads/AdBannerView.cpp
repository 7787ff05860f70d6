/*
 * Builds a canvas holding one coloured strip with a button and label, then switches only the strip
 * on and off, so the root carrying the component stays active.
 */
#include "sdk/ads/AdBannerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "sdk/ads/AdViewElements.h"

namespace sdk {

AdBannerView* AdBannerView::Create(const std::string& networkName) {
    using E = AdViewElements;
    engine::GameObject* root = E::MakeCanvas("Ad Banner", SORT_ORDER);
    auto* view = root->AddComponent<AdBannerView>();
    E::Place place{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {WIDTH, HEIGHT}};
    engine::GameObject* strip = E::MakePanel(*root, "Banner", place, {0.2f, 0.55f, 0.95f, 1});
    view->button = strip->AddComponent<engine::Button>();
    E::MakeLabel(*strip, "Ad  " + networkName, 40, {1, 1, 1, 1}, true);
    view->strip = strip;
    // It has to start hidden: the mediation's ShowBanner takes a visible strip as already shown
    // and would report no revenue for it.
    strip->SetActive(false);
    return view;
}

void AdBannerView::SetVisible(bool visible) {
    if (strip) strip->SetActive(visible);
}

bool AdBannerView::IsVisible() const {
    return strip && strip->activeSelf();
}

} // namespace sdk
