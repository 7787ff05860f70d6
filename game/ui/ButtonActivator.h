// Enables a button and greys it out together with its labels and images (opacity 0.3 when off).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace UIs {

class ButtonActivator : public engine::Behaviour {
  public:
    static constexpr float DISABLED_ALPHA = 0.3f;

    std::vector<engine::Ref<engine::Text>> buttonTextsTMP; // rich-text labels
    std::vector<engine::Ref<engine::Image>> buttonImages;
    std::vector<engine::Ref<engine::Text>> buttonTexts; // plain labels
    bool isDisableOnStart = false;
    engine::Ref<engine::Button> button; // on the same object

    static void Describe(engine::TypeBuilder<ButtonActivator>& b);

    void Awake() override;

    void SetButton(bool isEnable, bool isIncludeInteractable = true);
    bool IsEnabled() const;
};

} // namespace UIs
