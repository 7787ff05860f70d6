// A content file that cannot be loaded: names the file and the JSON path of the fault.
#pragma once
#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
  public:
    ContentError(const std::string& file, const std::string& path, const std::string& message)
        : std::runtime_error(file + ": " + (path.empty() ? "/" : path) + ": " + message), file_(file),
          path_(path) {}
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }

  private:
    std::string file_, path_;
};

} // namespace engine
