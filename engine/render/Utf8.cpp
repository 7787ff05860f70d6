/*
 * Converts between UTF-8 bytes and code points, one code point per call.
 */
#include "engine/render/Utf8.h"

namespace engine::utf8 {

namespace {
constexpr std::uint32_t kReplacement = 0xFFFD;

// The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence, such as
// 0x80.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}
} // namespace

// The caller must keep index below text.size(), since the lead byte is read unchecked.
std::uint32_t Next(std::string_view text, std::size_t& index) {
    auto lead = static_cast<unsigned char>(text[index]);
    int length = SequenceLength(lead);
    if (length == 1) {
        ++index;
        return lead;
    }
    // Only one byte is skipped, so decoding resumes at the very next byte.
    if (length == 0 || index + length > text.size()) {
        ++index;
        return kReplacement;
    }
    // The mask keeps the lead's payload bits, 0x0F for length 3. E2 82 AC gives 0x2, then 0x82,
    // then 0x20AC.
    std::uint32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        auto byte = static_cast<unsigned char>(text[index + k]);
        if ((byte & 0xC0) != 0x80) {
            ++index;
            return kReplacement;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    index += length;
    return cp;
}

void Append(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace engine::utf8
