// One object of a decoded stream: a class instance, a string or a single-dimension primitive array.
#pragma once
#include "game/persistence/NrbfClassInfo.h"
#include "game/persistence/NrbfPrimitiveType.h"
#include "game/persistence/NrbfValue.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarn {

struct NrbfObject {
    enum class Kind { Class, String, PrimitiveArray };

    Kind kind = Kind::Class;
    int32_t id = 0;
    std::shared_ptr<const NrbfClassInfo> classInfo; // Class: shared with the objects that reuse it
    std::vector<NrbfValue> members;                 // Class: in the order of classInfo's member names
    std::string string;                             // String
    NrbfPrimitiveType elementType = NrbfPrimitiveType::Int32; // PrimitiveArray
    std::vector<NrbfPrimitive> elements;                      // PrimitiveArray
};

} // namespace Tarn
