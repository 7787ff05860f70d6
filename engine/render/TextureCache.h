// GL textures by name: "" is plain white, "Circle" a built-in anti-aliased disc, anything else a PNG
// under content/ (loaded once; a missing or unsafe name warns once and draws white). 9-slice borders
// map one screen pixel to one texel.
#pragma once
#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace engine {

struct Texture {
    GLuint id = 0;
    int width = 1, height = 1; // texels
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
    const Texture& white() const { return white_; }
    TextureBinding Bind(const std::string& name, bool repeat) { return {Get(name).id, Sampler(repeat)}; }
    GLuint Sampler(bool repeat) const { return repeat ? repeat_ : clamp_; }

  private:
    Texture Load(const std::string& name);

    Texture white_;
    GLuint repeat_ = 0, clamp_ = 0;
    std::unordered_map<std::string, Texture> textures_;
};

} // namespace engine
