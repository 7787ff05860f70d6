// UTF-8 decoding for text layout; malformed bytes decode as U+FFFD and never stall the caller.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point starting at text[index] and advances index past it.
std::uint32_t Next(std::string_view text, std::size_t& index);
void Append(std::string& out, std::uint32_t codepoint);

} // namespace engine::utf8
