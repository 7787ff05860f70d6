#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/AssetPath.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <algorithm>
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return {texture, width, height};
}

// White disc whose alpha falls off over the outermost texel, so edges stay smooth when scaled.
Texture MakeCircle() {
    std::vector<unsigned char> pixels(kCircleSize * kCircleSize * 4, 255);
    const float radius = kCircleSize * 0.5f;
    for (int y = 0; y < kCircleSize; ++y)
        for (int x = 0; x < kCircleSize; ++x) {
            float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            float alpha = std::clamp(radius - d, 0.0f, 1.0f);
            pixels[(y * kCircleSize + x) * 4 + 3] = static_cast<unsigned char>(alpha * 255);
        }
    return Upload(kCircleSize, kCircleSize, pixels.data());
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

} // namespace

void TextureBinding::Bind() const {
    glBindTexture(GL_TEXTURE_2D, texture);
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
    for (auto& [name, texture] : textures_)
        if (texture.id != white_.id) glDeleteTextures(1, &texture.id);
}

const Texture& TextureCache::Get(const std::string& name) {
    if (name.empty()) return white_;
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    return textures_[name] = Load(name);
}

Texture TextureCache::Load(const std::string& name) {
    if (name == "Circle") return MakeCircle();
    if (!AssetPath::IsSafe(name)) {
        Log::Warning("Texture \"{}\" is not a content path; drawing plain colour", name);
        return white_;
    }
    std::string file = AssetPath::File(name, ".png");
    int width = 0, height = 0, channels = 0;
    // GL's first row is the bottom one.
    stbi_set_flip_vertically_on_load(1);
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Warning("Texture {}: {}; drawing plain colour", file, stbi_failure_reason());
        return white_;
    }
    Texture texture = Upload(width, height, pixels);
    stbi_image_free(pixels);
    return texture;
}

} // namespace engine
