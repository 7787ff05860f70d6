// The persistent data folder: --data-dir, else $NORIX_DATA_DIR, else $XDG_DATA_HOME/norix,
// else ~/.local/share/norix. Created when missing.
#pragma once
#include <string>

namespace engine {

class DataPath {
  public:
    // The folder the rule picks; `commandLineDir` (from --data-dir) wins when not empty.
    static std::string Resolve(const std::string& commandLineDir = "");
    // Uses `dir` from now on (tests point it at a temporary folder) and creates it.
    static void Set(const std::string& dir);
    // The current folder, without a trailing slash; resolved from the environment on first use.
    static const std::string& Get();

  private:
    static std::string& Current();
    static void Create(const std::string& dir);
};

} // namespace engine
