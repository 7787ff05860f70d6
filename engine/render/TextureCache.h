// GL textures by name: "" is plain white, "Circle" a built-in anti-aliased disc, anything else a PNG
// under content/ (loaded once; a missing or unsafe name warns once and draws white). 9-slice borders
// map one screen pixel to one texel.
#pragma once
#include "engine/render/Picture.h"

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace engine {

struct Texture {
    GLuint id = 0;
    int width = 1, height = 1; // texels of the picture
    float u1 = 1, v1 = 1;      // its far edges in texture coordinates: below 1 where padded (Picture)
};

// A texture with the sampler to read it through: repeating for tiled materials and lines, clamped for
// pictures (sprites, particles, glyphs, the UI) so that their edges do not bleed into each other.
struct TextureBinding {
    GLuint texture = 0, sampler = 0;
    auto operator<=>(const TextureBinding&) const = default;
    void Bind() const;
};

class TextureCache {
  public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Texture& Get(const std::string& name);
    // The same picture for drawing clamped (by the overlay, when too large for its atlas), its sides padded
    // to powers of two by repeating its edge texels: read through u1, v1 it looks the same, and a software
    // driver draws it with the code it already has for every other picture.
    const Texture& Picture(const std::string& name);
    // The texels of a picture, bottom row first, decoded afresh (for the overlay's atlas); empty when
    // it does not load, which Picture() and Get() report.
    static engine::Picture Pixels(const std::string& name);
    const Texture& white() const { return white_; }
    // A single texel reads the same either way, so it always takes the clamped sampler: one state less.
    TextureBinding Bind(const std::string& name, bool repeat);
    GLuint Sampler(bool repeat) const { return repeat ? repeat_ : clamp_; }

  private:
    Texture Load(const std::string& name, bool padded);

    Texture white_;
    GLuint repeat_ = 0, clamp_ = 0;
    std::unordered_map<std::string, Texture> textures_, padded_;
};

} // namespace engine
