// Decoded values: a member holds a primitive, a null, or the id of an object of the document.
#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace Tarn {

struct NrbfChar {
    std::string utf8; // one UTF-8 encoded character
    bool operator==(const NrbfChar&) const = default;
};
struct NrbfDecimal {
    std::string text; // the format stores decimals as their invariant-culture text
    bool operator==(const NrbfDecimal&) const = default;
};
struct NrbfDateTime {
    uint64_t raw; // ticks in the low 62 bits, the kind in the top two
    bool operator==(const NrbfDateTime&) const = default;
};
struct NrbfTimeSpan {
    int64_t ticks; // 100 ns units
    bool operator==(const NrbfTimeSpan&) const = default;
};

using NrbfPrimitive =
    std::variant<bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float,
                 double, NrbfChar, NrbfDecimal, NrbfDateTime, NrbfTimeSpan>;

struct NrbfNull {
    bool operator==(const NrbfNull&) const = default;
};
struct NrbfObjectRef {
    int32_t id;
    bool operator==(const NrbfObjectRef&) const = default;
};

using NrbfValue = std::variant<NrbfNull, NrbfPrimitive, NrbfObjectRef>;

} // namespace Tarn
