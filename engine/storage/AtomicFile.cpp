#include "engine/storage/AtomicFile.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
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

// Larger files than any the game keeps are not copied into memory for a backup.
constexpr std::uintmax_t MAX_BACKUP_COPY = 64u << 20;

// A stale temporary file (left by a crash, or planted as a link) is removed, not written through.
void RemoveStale(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("cannot remove", path);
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
    RemoveStale(path);
    // O_EXCL with O_NOFOLLOW: a link that appears in its place makes the open fail, never followed.
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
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

// The old content goes to a temporary name first (a hard link costs no copying; file systems without
// links get a copy), then is renamed over the backup: no moment without a backup, and a backup that
// cannot be removed (a folder, say) does not matter. Any failure here leaves the main write to go on.
void AtomicFile::KeepBackup(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return; // nothing sound to keep
    const std::string bak = path + ".bak";
    const std::string bakTmp = bak + ".tmp";
    try {
        RemoveStale(bakTmp);
        if (::link(path.c_str(), bakTmp.c_str()) != 0) {
            auto old = RegularFile::Read(path, MAX_BACKUP_COPY);
            if (!old.ok()) throw std::runtime_error("cannot read " + path + ": " + old.problem);
            WriteAndSync(bakTmp, old.bytes);
        }
        if (::rename(bakTmp.c_str(), bak.c_str()) != 0) Fail("cannot replace", bak);
    } catch (const std::exception& e) {
        ::unlink(bakTmp.c_str());
        Log::Warning("No backup kept for {}: {}", path, e.what());
    }
}

// The rename has already happened; a failed folder sync only weakens durability, so it is not an error.
void AtomicFile::SyncFolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

} // namespace engine
