// Text in the world, in the xy plane facing the camera, drawn with the system TrueType font.
#pragma once
#include "engine/render/OverlayDrawList.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

class TextMesh : public Renderer {
  public:
    TextMesh() : Renderer(Kind::Text) {}
    std::string text;
    // One em is characterSize × fontSize / 10 world units tall (fontSize 10, characterSize 1: one unit).
    float fontSize = 10;
    float characterSize = 1;
    Color color; // multiplied with the material colour
    // Where the object's origin sits on the text block: Center/Middle puts it in the middle.
    HorizontalAlign horizontalAlignment = HorizontalAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    bool bold = false;
    bool richText = true;

    static void Describe(TypeBuilder<TextMesh>& b);

    // Height of one em in world units.
    float EmHeight() const { return characterSize * fontSize / 10; }
};

} // namespace engine
