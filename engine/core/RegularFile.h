// Reads a whole file that must be a regular file of bounded size. Opening never blocks (a FIFO or a
// device in a file's place is refused, not waited on), and the outcome tells a missing file from a
// file that is there but could not be read, so callers can treat damage and read errors apart.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class RegularFile {
  public:
    enum class Status {
        Ok,         // bytes hold the whole file
        Missing,    // no such file (a dangling link included)
        NotRegular, // a folder, FIFO, device or socket, or a link loop
        TooLarge,   // larger than the limit asked for
        ReadError,  // there, but opening or reading it failed (EIO, EMFILE, EACCES, ...)
    };
    struct Result {
        Status status = Status::ReadError;
        std::vector<uint8_t> bytes;
        std::string problem; // why, for the log; empty when Ok

        bool ok() const { return status == Status::Ok; }
        std::string text() const { return {bytes.begin(), bytes.end()}; }
    };

    static Result Read(const std::string& path, std::uintmax_t maxSize);
};

} // namespace engine
