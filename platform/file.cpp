#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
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

std::optional<std::size_t> ProjectFile::ReadInto(
    std::span<const std::span<std::uint8_t>> buffers) const {
    std::vector<iovec> vectors;
    vectors.reserve(buffers.size());
    for (const auto& b : buffers) vectors.push_back({b.data(), b.size()});
    std::size_t done = 0;
    std::size_t first = 0;  // the first buffer not yet full
    while (first < vectors.size()) {
        const int count = static_cast<int>(std::min<std::size_t>(vectors.size() - first, IOV_MAX));
        const ssize_t n = ::preadv(fd_, vectors.data() + first, count, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;  // shrank meanwhile
        done += static_cast<std::size_t>(n);
        // Skip the buffers that are full and move into the one read part of the way.
        for (std::size_t left = static_cast<std::size_t>(n); left > 0;) {
            iovec& v = vectors[first];
            const std::size_t take = std::min(left, v.iov_len);
            v.iov_base = static_cast<std::uint8_t*>(v.iov_base) + take;
            v.iov_len -= take;
            left -= take;
            if (v.iov_len == 0) ++first;
        }
    }
    return done;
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
