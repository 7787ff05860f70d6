// A class's metadata as a class record carries it; later objects of the class may refer to it by id.
#pragma once
#include "game/persistence/NrbfMemberType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

struct NrbfClassInfo {
    std::string name;                 // the full class name, "Tarn.PlayerData"
    std::optional<int32_t> libraryId; // empty for classes of the system library
    std::vector<std::string> memberNames;
    std::vector<NrbfMemberType> memberTypes; // one per member name
};

} // namespace Tarn
