// Building blocks of the stand-in's own screens: a canvas above the game and its UI, and elements
// placed in it. Everything is built in code, so no content file is needed to show an advertisement.
#pragma once
#include "engine/core/MathTypes.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace sdk {

class AdViewElements {
  public:
    struct Place {
        engine::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
        engine::Vector2 position{0, 0}, size{100, 100};
    };

    // A root object with a canvas of this sort order; it survives scene loads.
    static engine::GameObject* MakeCanvas(const std::string& name, int sortOrder);
    // A child with a plain image of this colour that catches the pointer.
    static engine::GameObject* MakePanel(engine::GameObject& parent, const std::string& name,
                                         const Place& place, engine::Color color);
    // A text filling its parent, centred.
    static engine::Text* MakeLabel(engine::GameObject& parent, const std::string& text, float fontSize,
                                   engine::Color color, bool bold = false);
    static Place Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
};

} // namespace sdk
