/*
 * Runs one showing of the star prompt at a time. ShowPanelRateUs opens it with no stars,
 * SetSelectedStarCount records a tap and enables the send button, and RateUsScreenClose reports
 * the outcome, acts on it and hides the prompt again. Star taps, closing and Escape all depend on
 * isShown_, so they do nothing while the prompt is hidden.
 */
#include "game/ui/PanelRateUs.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/ui/AppURL.h"
#include "game/ui/ButtonActivator.h"
#include "game/ui/PanelMenuHome.h"
#include "sdk/url/UrlOpener.h"

namespace UIs {

void PanelRateUs::Describe(engine::TypeBuilder<PanelRateUs>& b) {
    b.Field("touchBlockPanel", &PanelRateUs::touchBlockPanel)
        .Field("imageStars", &PanelRateUs::imageStars)
        .Field("spStarOn", &PanelRateUs::spStarOn)
        .Field("spStarOff", &PanelRateUs::spStarOff)
        .Field("buttonActivatorSend", &PanelRateUs::buttonActivatorSend)
        .Op("ShowPanelRateUs", &PanelRateUs::ShowPanelRateUs)
        .Op("SetSelectedStarCount", &PanelRateUs::SetSelectedStarCount)
        .Op("RateUsScreenClose", &PanelRateUs::RateUsScreenClose);
}

void PanelRateUs::Awake() {
    if (!RegisterInstance(*this)) return;
    anim = GetComponent<engine::Animator>();
}

void PanelRateUs::Update() {
    if (isShown_ && engine::Input::GetKeyDown(engine::Key::Escape)) RateUsScreenClose(false);
}

void PanelRateUs::ShowPanelRateUs(bool isShow) {
    isShown_ = isShow;
    if (touchBlockPanel) touchBlockPanel->SetActive(isShow);
    if (anim) anim->SetBool("IsShow", isShow);
    if (isShow) {
        selectedStarCount = 0;
        SetStars(0);
    } else if (PanelMenuHome* menu = PanelMenuHome::Instance()) {
        // The menu stayed hidden while the prompt was open, so each way of hiding the prompt has
        // to bring it back.
        menu->ShowPanelMenuHome(true);
    }
}

void PanelRateUs::SetSelectedStarCount(int count) {
    if (!isShown_) return;
    selectedStarCount = count;
    SetStars(count);
    if (buttonActivatorSend) buttonActivatorSend->SetButton(true, true);
}

void PanelRateUs::SetStars(int onCount) {
    // Stars with an index below onCount are lit: a count of 3 lights 0, 1 and 2 and turns the rest
    // off.
    for (size_t i = 0; i < imageStars.size(); ++i)
        if (imageStars[i]) imageStars[i]->sprite = static_cast<int>(i) < onCount ? spStarOn : spStarOff;
}

void PanelRateUs::RateUsScreenClose(bool isSendButtonClick) {
    // The send and close buttons stay live through the hiding animation: one close per showing.
    if (!isShown_) return;
    // A close without sending reports -1, even if stars had been picked before it.
    int stars = isSendButtonClick ? selectedStarCount : -1;
    Game::IAnalyticsEvents::With("the rating event", [stars](Game::IAnalyticsEvents& e) { e.Rate(stars); });
    // A sent 5 passes both tests, so the offers end and the store page opens. A 4 passes the
    // second test alone, and 3 or less passes neither.
    if (isSendButtonClick) {
        if (selectedStarCount == STAR_COUNT_COMPLETE)
            Tarn::DefaultDataControl::Instance()->SetRateUsScreenShowComplete();
        if (selectedStarCount >= STAR_COUNT_STORE) sdk::UrlOpener::Open(AppURL::RateLink());
    }
    ShowPanelRateUs(false);
}

} // namespace UIs
