// The remoting type of a class member, as listed in a class record's member type information.
#pragma once
#include <cstdint>

namespace Tarn {

enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

} // namespace Tarn
