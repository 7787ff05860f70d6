#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path);
}

// Closes the descriptor on every path out.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Close errors matter: on some file systems they are the first report of a failed write.
    int release() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

  private:
    int fd_;
};

std::vector<uint8_t> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read", path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

void AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes, bool keepBackup) {
    const std::string tmp = path + ".tmp";
    try {
        WriteAndSync(tmp, bytes);
        if (keepBackup) KeepBackup(path);
        if (::rename(tmp.c_str(), path.c_str()) != 0) Fail("cannot replace", path);
    } catch (...) {
        ::unlink(tmp.c_str());
        throw;
    }
    SyncFolderOf(path);
}

void AtomicFile::WriteAndSync(const std::string& path, std::span<const uint8_t> bytes) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) Fail("cannot create", path);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail("cannot write", path);
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd.get()) != 0) Fail("cannot sync", path);
    if (fd.release() != 0) Fail("cannot close", path);
}

// A hard link keeps the old content under the backup name at no copying cost; file systems
// without links get a copy.
void AtomicFile::KeepBackup(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return; // nothing to keep yet
    const std::string bak = path + ".bak";
    if (::unlink(bak.c_str()) != 0 && errno != ENOENT) Fail("cannot replace", bak);
    if (::link(path.c_str(), bak.c_str()) == 0) return;
    WriteAndSync(bak, ReadWhole(path));
}

// The rename has already happened; a failed folder sync only weakens durability, so it is not an error.
void AtomicFile::SyncFolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

} // namespace engine
