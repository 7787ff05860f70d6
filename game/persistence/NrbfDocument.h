// A decoded MS-NRBF stream: its libraries and objects by id, and which object is the root.
#pragma once
#include "game/persistence/NrbfObject.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace Tarn {

struct NrbfDocument {
    int32_t rootId = 0;
    std::unordered_map<int32_t, std::string> libraries;
    std::unordered_map<int32_t, NrbfObject> objects;
    size_t size = 0; // bytes up to and including the message end; anything after it is not part of the stream

    const NrbfObject* Find(int32_t id) const {
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : &it->second;
    }
    const std::string* LibraryName(int32_t id) const {
        auto it = libraries.find(id);
        return it == libraries.end() ? nullptr : &it->second;
    }
};

} // namespace Tarn
