// The declared type of one class member: its binary type and the additional information it carries.
#pragma once
#include "game/persistence/NrbfBinaryType.h"
#include "game/persistence/NrbfPrimitiveType.h"

#include <cstdint>
#include <string>

namespace Tarn {

struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Primitive;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32; // for Primitive and PrimitiveArray
    std::string className;                                  // for SystemClass and Class
    int32_t libraryId = 0;                                  // for Class

    bool operator==(const NrbfMemberType&) const = default;
};

} // namespace Tarn
