// Templates by content path ("levels/Normal/Level 00"), loaded once and kept.
#pragma once
#include "engine/core/Template.h"

#include <string>

namespace engine {

class Resources {
  public:
    // Empty when the file is missing; a broken file logs its error and is empty too.
    static const Template& Load(const std::string& path);
    static bool Exists(const std::string& path);
    static std::string FilePath(const std::string& path);
    static void ClearCache();
};

} // namespace engine
