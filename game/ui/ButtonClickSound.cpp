/*
 * Adds a click listener to the button on the same object, which looks up SoundControl at each
 * click rather than keeping it.
 */
#include "game/ui/ButtonClickSound.h"

#include "engine/ui/Button.h"
#include "game/audio/SoundControl.h"

namespace UIs {

void ButtonClickSound::Describe(engine::TypeBuilder<ButtonClickSound>& b) {
    b.Field("soundIndex", &ButtonClickSound::soundIndex);
}

void ButtonClickSound::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<ButtonClickSound> self = this;
    button->onClick.AddListener([self] {
        // The listener stays with the button and may outlive this component, hence the Ref;
        // disabling the component mutes it.
        if (!self || !self->enabled()) return;
        if (Sounds::SoundControl* sounds = Sounds::SoundControl::Instance())
            sounds->PlaySound(self->soundIndex);
    });
}

} // namespace UIs
