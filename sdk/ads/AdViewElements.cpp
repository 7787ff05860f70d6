/*
 * Makes the three building blocks of the ad views: a root canvas, a coloured panel and a text
 * label. Each call creates a new object and gives it a RectTransform before its visual component.
 * Panels and labels are attached to the parent given, so a view is built from the canvas
 * downwards.
 */
#include "sdk/ads/AdViewElements.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

engine::GameObject* AdViewElements::MakeCanvas(const std::string& name, int sortOrder) {
    engine::GameObject* go = engine::Runtime::Current().CreateObject(name);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
    // Without this a scene load would remove the view while the mediation still counts its ad as
    // showing.
    engine::DontDestroyOnLoad(*go);
    return go;
}

engine::GameObject* AdViewElements::MakePanel(engine::GameObject& parent, const std::string& name,
                                              const Place& p, engine::Color color) {
    engine::GameObject* go = engine::Runtime::Current().CreateObject(name, &parent.transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->anchorMin = p.anchorMin;
    rect->anchorMax = p.anchorMax;
    rect->pivot = p.pivot;
    rect->anchoredPosition = p.position;
    // Added to the span between the anchors: with equal anchors it is the size itself, with spread
    // ones the difference from the stretch.
    rect->sizeDelta = p.size;
    go->AddComponent<engine::Image>()->color = color;
    return go;
}

engine::Text* AdViewElements::MakeLabel(engine::GameObject& parent, const std::string& text, float fontSize,
                                        engine::Color color, bool bold) {
    engine::GameObject* go = engine::Runtime::Current().CreateObject("Label", &parent.transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // Only anchors and size are taken from Fill; pivot and position keep the component's defaults.
    Place fill = Fill();
    rect->anchorMin = fill.anchorMin;
    rect->anchorMax = fill.anchorMax;
    rect->sizeDelta = fill.size;
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->font = bold ? "Bold" : "Regular";
    return label;
}

} // namespace sdk
