// An RGBA8 picture read back from the renderer; row 0 is the bottom row, as on screen coordinates.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // x from the left, y from the bottom; out-of-range reads give zeros.
    std::array<std::uint8_t, 4> Pixel(int x, int y) const;
    // This picture at (left, bottom) in a larger one of width × height, each texel outside it a copy of
    // the nearest edge texel: read clamped within this picture's extent, the larger one reads as this.
    Picture Extended(int left, int bottom, int width, int height) const;
    // Writes a PNG (top row first, opaque); false when the file cannot be written.
    bool SavePng(const std::string& path) const;
};

} // namespace engine
