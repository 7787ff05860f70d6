/*
 * Shows a slider's value as text, once at Start and then on each change.
 */
#include "sandbox/SliderValueText.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <spdlog/fmt/fmt.h>

namespace Sandbox {

using namespace engine;

void SliderValueText::Describe(TypeBuilder<SliderValueText>& b) {
    b.Field("slider", &SliderValueText::slider)
        .Field("prefix", &SliderValueText::prefix)
        .Field("suffix", &SliderValueText::suffix)
        .Field("multiplier", &SliderValueText::multiplier)
        .Field("decimals", &SliderValueText::decimals)
        .Op("Show", &SliderValueText::Show);
}

void SliderValueText::Start() {
    Slider* s = slider.get();
    if (!s) return;
    // Remembered so that OnDestroy removes the listener from this very slider, even if the slider
    // field has changed since; the listener captures this and must not outlive it.
    listened_ = s;
    listener_ = s->onValueChanged.AddListener([this](float v) { Show(v); });
    Show(s->value());
}

void SliderValueText::OnDestroy() {
    if (Slider* s = listened_.get()) s->onValueChanged.RemoveListener(listener_);
}

void SliderValueText::Show(float value) {
    Text* text = GetComponent<Text>();
    if (!text) return;
    // A value of 0.5 with multiplier 100 and 1 decimal gives 50.0. The clamp matters because fmt
    // rejects a negative precision.
    text->text = prefix + fmt::format("{:.{}f}", value * multiplier, std::clamp(decimals, 0, 6)) + suffix;
}

} // namespace Sandbox
