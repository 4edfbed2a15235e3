#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vela {
namespace {

int OpenNoInterrupt(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool LockExclusive(int fd) {
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

}  // namespace

ProjectFile::OpenResult ProjectFile::Open(const std::filesystem::path& path) {
    const std::string name = path.string();
    int fd = OpenNoInterrupt(name.c_str(), O_RDWR);
    bool created = false;
    if (fd < 0 && errno == ENOENT) {
        // Created only when absent, so a file we cannot open is never replaced.
        fd = OpenNoInterrupt(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return {OpenStatus::CreateFailed, nullptr, std::strerror(errno)};
        created = true;
    }
    if (fd < 0) {
        const std::string reason = std::strerror(errno);
        struct stat st {};
        // An existing empty file is a new project that could not be taken.
        if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
            return {OpenStatus::CreateFailed, nullptr, reason};
        return {OpenStatus::OpenFailed, nullptr, reason};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const std::string reason = std::strerror(::fstat(fd, &st) != 0 ? errno : EISDIR);
        ::close(fd);
        return {OpenStatus::OpenFailed, nullptr, reason};
    }
    if (!LockExclusive(fd)) {
        const std::string reason =
            errno == EWOULDBLOCK ? "locked by another process" : std::strerror(errno);
        ::close(fd);
        const bool empty = st.st_size == 0;
        return {created || empty ? OpenStatus::CreateFailed : OpenStatus::OpenFailed, nullptr,
                reason};
    }
    std::unique_ptr<ProjectFile> file(new ProjectFile(fd, path));
    return {created ? OpenStatus::Created : OpenStatus::Opened, std::move(file), {}};
}

ProjectFile::~ProjectFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::int64_t> ProjectFile::Length() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return std::nullopt;
    return static_cast<std::int64_t>(st.st_size);
}

bool ProjectFile::ReadAll(std::vector<std::uint8_t>& out) const {
    const auto length = Length();
    if (!length) return false;
    out.assign(static_cast<size_t>(*length), 0);
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n =
            ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;  // shrank meanwhile
        done += static_cast<size_t>(n);
    }
    out.resize(done);
    return true;
}

bool ProjectFile::WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes) {
    if (offset < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ProjectFile::Truncate(std::int64_t length) {
    if (length < 0) return false;
    int rc;
    do {
        rc = ::ftruncate(fd_, static_cast<off_t>(length));
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

}  // namespace vela
