// Where content and generated assets live: settable, else $NORIX_CONTENT_DIR / $NORIX_GENERATED_DIR,
// else beside the executable (<exe>/../content, <exe>/../generated), else ./content.
#pragma once
#include <string>

namespace engine {

class ContentPaths {
  public:
    static const std::string& ContentDir();
    static const std::string& GeneratedDir();
    static void SetContentDir(const std::string& dir);
    static void SetGeneratedDir(const std::string& dir);
    static std::string ExecutableDir();
};

} // namespace engine
