/*
 * Loads pictures by name, uploads them to GL and keeps the results in two maps: textures_ for
 * pictures at their own size, padded_ for those extended to power-of-two sides. Get and Picture
 * look there first and go through Load and Decode only on a miss. A failed load is stored as a
 * copy of white_, so the warning comes once per name. A GL context must be current when the cache
 * is created, loads a texture or is destroyed.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int kCircleSize = 128;

Texture Upload(int width, int height, const unsigned char* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, so without this the
    // texture would be incomplete. A bound sampler overrides these four settings.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return {texture, width, height};
}

// White disc whose alpha falls off over the outermost texel, so edges stay smooth when scaled.
Picture Circle() {
    Picture circle{kCircleSize, kCircleSize, std::vector<std::uint8_t>(kCircleSize * kCircleSize * 4, 255)};
    const float radius = kCircleSize * 0.5f;
    for (int y = 0; y < kCircleSize; ++y)
        for (int x = 0; x < kCircleSize; ++x) {
            // Distance is taken from texel centres: texel (127, 63) lies about 63.5 from the
            // middle, which gives an alpha near 0.5, while the corners get 0. The colour stays
            // white there, so filtering brings in no dark rim.
            float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            float alpha = std::clamp(radius - d, 0.0f, 1.0f);
            circle.rgba[(y * kCircleSize + x) * 4 + 3] = static_cast<unsigned char>(alpha * 255);
        }
    return circle;
}

// The picture's texels bottom row first (GL's first row is the bottom one); empty, with why, when it
// does not load.
Picture Decode(const std::string& name, std::string& problem) {
    if (name == "Circle") return Circle();
    if (!AssetPath::IsSafe(name)) {
        problem = "Texture \"" + name + "\" is not a content path";
        return {};
    }
    const std::string file = AssetPath::File(name, ".png");
    int width = 0, height = 0, channels = 0;
    // The flip is a global setting of stb_image, so it is set before each load.
    stbi_set_flip_vertically_on_load(1);
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        problem = "Texture " + file + ": " + stbi_failure_reason();
        return {};
    }
    Picture picture{width, height,
                    std::vector<std::uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    return picture;
}

GLuint MakeSampler(GLenum wrap) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

// The picture in the bottom-left corner of a power-of-two texture, its last column and row repeated to
// the texture's edges: sampled clamped inside the picture's extent, it reads as the picture alone.
Texture UploadPadded(const Picture& picture) {
    const int width = picture.width, height = picture.height;
    const int paddedWidth = static_cast<int>(std::bit_ceil(static_cast<unsigned>(width)));
    const int paddedHeight = static_cast<int>(std::bit_ceil(static_cast<unsigned>(height)));
    if (paddedWidth == width && paddedHeight == height) return Upload(width, height, picture.rgba.data());
    const Picture padded = picture.Extended(0, 0, paddedWidth, paddedHeight);
    Texture texture = Upload(paddedWidth, paddedHeight, padded.rgba.data());
    texture.width = width;
    texture.height = height;
    // A picture of 100 by 60 sits in 128 by 64, so u1 is 0.78125 and v1 is 0.9375; width and
    // height still give the picture's own size.
    texture.u1 = static_cast<float>(width) / static_cast<float>(paddedWidth);
    texture.v1 = static_cast<float>(height) / static_cast<float>(paddedHeight);
    return texture;
}

} // namespace

void TextureBinding::Bind() const {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The sampler goes to unit 0 but the texture to the active unit, so unit 0 must be active for
    // the two to work together.
    glBindSampler(0, sampler);
}

TextureCache::TextureCache() : repeat_(MakeSampler(GL_REPEAT)), clamp_(MakeSampler(GL_CLAMP_TO_EDGE)) {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white);
}

TextureCache::~TextureCache() {
    glDeleteSamplers(1, &repeat_);
    glDeleteSamplers(1, &clamp_);
    glDeleteTextures(1, &white_.id);
    // Failed loads hold white_'s id, which is already deleted above. A name may be in both maps,
    // but then with two separate textures.
    for (const auto* cache : {&textures_, &padded_})
        for (auto& [name, texture] : *cache)
            if (texture.id != white_.id) glDeleteTextures(1, &texture.id);
}

const Texture& TextureCache::Get(const std::string& name) {
    if (name.empty()) return white_;
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    // References handed out stay valid while the cache lives, as unordered_map doesn't move its
    // elements and none are erased.
    return textures_[name] = Load(name, false);
}

const Texture& TextureCache::Picture(const std::string& name) {
    if (name.empty()) return white_;
    if (auto it = padded_.find(name); it != padded_.end()) return it->second;
    // A texture that is already loaded is reused only if both sides are powers of two; otherwise
    // the file is decoded again for a padded copy.
    auto plain = textures_.find(name);
    if (plain != textures_.end() && std::has_single_bit(static_cast<unsigned>(plain->second.width)) &&
        std::has_single_bit(static_cast<unsigned>(plain->second.height)))
        return plain->second;
    Texture texture = Load(name, true);
    // Already of power-of-two sides (or not loaded): the plain texture serves both ways.
    if (texture.u1 == 1 && texture.v1 == 1) return textures_.emplace(name, texture).first->second;
    return padded_[name] = texture;
}

TextureBinding TextureCache::Bind(const std::string& name, bool repeat) {
    const Texture& texture = Get(name);
    return {texture.id, Sampler(repeat && (texture.width > 1 || texture.height > 1))};
}

engine::Picture TextureCache::Pixels(const std::string& name) {
    std::string problem;
    return Decode(name, problem);
}

Texture TextureCache::Load(const std::string& name, bool padded) {
    std::string problem;
    const engine::Picture picture = Decode(name, problem);
    // Width 0 is the sign that Decode failed, with the reason left in problem.
    if (picture.width == 0) {
        Log::Warning("{}; drawing plain colour", problem);
        return white_;
    }
    return padded ? UploadPadded(picture) : Upload(picture.width, picture.height, picture.rgba.data());
}

} // namespace engine
