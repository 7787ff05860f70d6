/*
 * Opens the file once and makes each check on that descriptor, so replacing the path meanwhile
 * cannot change what is being read. It reads exactly the reported size, then tries one more byte
 * to detect growth.
 */
#include "engine/core/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

RegularFile::Result Failed(RegularFile::Status status, std::string problem) {
    RegularFile::Result r;
    r.status = status;
    r.problem = std::move(problem);
    return r;
}

RegularFile::Result FromErrno(int error) {
    using S = RegularFile::Status;
    switch (error) {
    case ENOENT:
    // A parent in the path that is not a folder also means the file does not exist.
    case ENOTDIR:
        return Failed(S::Missing, "not found");
    case ELOOP:
        return Failed(S::NotRegular, "a link loop");
    default:
        return Failed(S::ReadError, std::strerror(error));
    }
}

} // namespace

RegularFile::Result RegularFile::Read(const std::string& path, std::uintmax_t maxSize) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FromErrno(errno);
    struct Closer {
        int fd;
        // Closes on each return path. The error returns build their result from errno first,
        // before this can change it.
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return FromErrno(errno);
    if (!S_ISREG(st.st_mode)) return Failed(Status::NotRegular, "not a regular file");
    // A file of exactly maxSize bytes is accepted.
    if (static_cast<std::uintmax_t>(st.st_size) > maxSize)
        return Failed(Status::TooLarge, "larger than " + std::to_string(maxSize) + " bytes");
    Result r;
    r.bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < r.bytes.size()) {
        // A read may deliver less than asked, so each pass continues at done. Zero before the end
        // means the file shrank.
        ssize_t n = ::read(fd, r.bytes.data() + done, r.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FromErrno(errno);
        if (n == 0) return Failed(Status::ReadError, "shorter than its size");
        done += static_cast<size_t>(n);
    }
    // A file that grew while being read is not the file whose size was checked.
    char extra;
    ssize_t more;
    while ((more = ::read(fd, &extra, 1)) < 0 && errno == EINTR) {
    }
    if (more != 0) return Failed(Status::ReadError, more < 0 ? std::strerror(errno) : "changed while read");
    r.status = Status::Ok;
    return r;
}

} // namespace engine
