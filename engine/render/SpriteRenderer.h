// A flat, unlit, alpha-blended picture in the xy plane, centred on the object.
#pragma once
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() : Renderer(Kind::Sprite) {}
    Color color;        // multiplied with the material colour
    Vector2 size{1, 1}; // world units before the object's scale
    // Empty = a plain square; "Circle" = built-in disc; else a PNG under content/ without extension.
    std::string sprite;
    bool flipX = false, flipY = false;

    static void Describe(TypeBuilder<SpriteRenderer>& b);
};

} // namespace engine
