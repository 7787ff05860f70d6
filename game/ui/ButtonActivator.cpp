/*
 * Gives a button's texts and images one common opacity and, unless told otherwise, sets the
 * button's interactable flag to match.
 */
#include "game/ui/ButtonActivator.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {

namespace {
// Writes only the alpha, so each graphic keeps its own tint; unset references in the list are
// skipped.
template <class G> void SetAlpha(const std::vector<engine::Ref<G>>& graphics, float alpha) {
    for (auto& g : graphics)
        if (g) g->color.a = alpha;
}
} // namespace

void ButtonActivator::Describe(engine::TypeBuilder<ButtonActivator>& b) {
    b.Field("buttonTextsTMP", &ButtonActivator::buttonTextsTMP)
        .Field("buttonImages", &ButtonActivator::buttonImages)
        .Field("buttonTexts", &ButtonActivator::buttonTexts)
        .Field("isDisableOnStart", &ButtonActivator::isDisableOnStart);
}

void ButtonActivator::Awake() {
    button = GetComponent<engine::Button>();
    if (isDisableOnStart) SetButton(false, true);
}

void ButtonActivator::SetButton(bool isEnable, bool isIncludeInteractable) {
    // A panel may set its buttons while they are still asleep on an inactive object.
    if (!button) button = GetComponent<engine::Button>();
    // With isIncludeInteractable false only the look changes: the button can be grey and still
    // clickable, and IsEnabled, which reads interactable, does not follow the opacity.
    if (isIncludeInteractable && button) button->interactable = isEnable;
    float alpha = isEnable ? 1.0f : DISABLED_ALPHA;
    SetAlpha(buttonTextsTMP, alpha);
    SetAlpha(buttonImages, alpha);
    SetAlpha(buttonTexts, alpha);
}

bool ButtonActivator::IsEnabled() const {
    // A const method cannot store the button it finds, so before Awake it looks it up at each
    // call; an object without a button counts as disabled.
    const engine::Button* b = button ? button.get() : GetComponent<engine::Button>();
    return b && b->interactable;
}

} // namespace UIs
