// A stream that is not a well-formed MS-NRBF stream of the expected record.
#pragma once
#include <stdexcept>
#include <string>

namespace Tarn {

class NrbfError : public std::runtime_error {
  public:
    explicit NrbfError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace Tarn
