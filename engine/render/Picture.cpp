/*
 * Reads, pads and saves pictures held as tightly packed rows of four bytes per pixel, bottom row
 * first. Reading outside gives zeros, whereas padding repeats the edge.
 */
#include "engine/render/Picture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>

namespace engine {

std::array<std::uint8_t, 4> Picture::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// Clamping picks the source texel: with left = 2 and a width of 4, output columns 0 to 2 copy
// column 0, and those from 5 on copy column 3. This picture needs at least one texel.
Picture Picture::Extended(int left, int bottom, int outWidth, int outHeight) const {
    Picture out{outWidth, outHeight,
                std::vector<std::uint8_t>(static_cast<size_t>(outWidth) * outHeight * 4)};
    for (int y = 0; y < outHeight; ++y) {
        const std::uint8_t* from =
            &rgba[static_cast<size_t>(std::clamp(y - bottom, 0, height - 1)) * width * 4];
        std::uint8_t* to = &out.rgba[static_cast<size_t>(y) * outWidth * 4];
        for (int x = 0; x < outWidth; ++x)
            std::copy_n(from + static_cast<size_t>(std::clamp(x - left, 0, width - 1)) * 4, 4,
                        to + static_cast<size_t>(x) * 4);
    }
    return out;
}

bool Picture::SavePng(const std::string& path) const {
    if (width <= 0 || height <= 0) return false;
    // Alpha is overwritten in a copy, so the picture keeps its own.
    std::vector<std::uint8_t> opaque = rgba;
    for (size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;
    const int stride = width * 4;
    // Start at the top row and walk down: a negative stride flips without a copy.
    const std::uint8_t* top = opaque.data() + static_cast<size_t>(height - 1) * static_cast<size_t>(stride);
    return stbi_write_png(path.c_str(), width, height, 4, top, -stride) != 0;
}

} // namespace engine
