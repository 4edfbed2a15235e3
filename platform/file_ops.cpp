/*
 * Thin wrappers over the POSIX calls that the program's file changes go through. Each call that
 * changes the disk first asks write_faults::Allow and returns false (or -1) when it refuses;
 * ReadExactly, which changes nothing, is not asked. Each wrapper repeats a call that a signal
 * interrupted and leaves errno from the failing call for SystemReason to turn into a message.
 * ReplaceFile combines CreateUnique, WriteAll, Sync, Rename and SyncFolder to swap a whole file in
 * one rename.
 */
#include "platform/file_ops.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/write_faults.h"

namespace vela::fileops {
namespace {

// Repeats a call whose success value is 0 for as long as it fails with EINTR; any other result is
// returned as it is. It only suits calls that return 0 on success, not ones that return a
// descriptor or a count.
template <typename Call>
int Retry(Call call) {
    int rc;
    do {
        rc = call();
    } while (rc != 0 && errno == EINTR);
    return rc;
}

}  // namespace

// With a negative offset each chunk goes through write at the current position, which advances it;
// otherwise pwrite puts chunk `done` at offset+done and leaves the position alone. A short write
// loops for the rest: if 10 bytes are asked and the first call takes 6, the last 4 go to offset+6.
// A write that returns zero would loop forever, so it fails as EIO. An empty span writes nothing
// and returns true.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes, std::int64_t offset) {
    if (!write_faults::Allow()) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            offset < 0 ? ::write(fd, bytes.data() + done, bytes.size() - done)
                       : ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                  static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, std::string_view text) {
    return WriteAll(fd, std::span<const std::uint8_t>(
                            reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Same loop as WriteAll, but with pread. A zero return means the file ended before `size` bytes
// were read, and that is reported as EIO.
bool ReadExactly(int fd, std::uint8_t* out, std::size_t size, std::int64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out + done, size - done,
                                  static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool TruncateTo(int fd, std::int64_t length) {
    // A negative length is refused as EINVAL before write_faults is asked.
    if (length < 0) {
        errno = EINVAL;
        return false;
    }
    if (!write_faults::Allow()) return false;
    return Retry([&] { return ::ftruncate(fd, static_cast<off_t>(length)); }) == 0;
}

bool Sync(int fd) {
    if (!write_faults::Allow()) return false;
    return Retry([&] { return ::fsync(fd); }) == 0;
}

bool SyncFolder(const std::filesystem::path& folder) {
    if (!write_faults::Allow()) return false;
    // An empty folder, which parent_path gives for a bare file name, means the current folder.
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    int fd;
    do {
        fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    const int rc = Retry([&] { return ::fsync(fd); });
    // close may overwrite errno, so the fsync error is kept first and restored for the caller.
    const int saved = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; their names are as durable as they get.
    if (rc != 0 && (saved == EINVAL || saved == ENOTSUP)) return true;
    errno = saved;
    return rc == 0;
}

bool Remove(const std::filesystem::path& path) {
    if (!write_faults::Allow()) return false;
    return Retry([&] { return ::unlink(path.c_str()); }) == 0;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!write_faults::Allow(write_faults::Change::Rename)) return false;
    return Retry([&] { return ::rename(from.c_str(), to.c_str()); }) == 0;
}

bool Link(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!write_faults::Allow(write_faults::Change::Link)) return false;
    return Retry([&] { return ::link(from.c_str(), to.c_str()); }) == 0;
}

bool MakeFolder(const std::filesystem::path& path) {
    if (!write_faults::Allow()) return false;
    return Retry([&] { return ::mkdir(path.c_str(), 0755); }) == 0;
}

int CreateForWriting(const std::filesystem::path& path) {
    if (!write_faults::Allow()) return -1;
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// mkostemp rewrites the trailing XXXXXX inside the string itself, which is why the pattern is
// taken by reference and its data() is written.
int CreateUnique(std::string& pattern) {
    if (!write_faults::Allow()) return -1;
    int fd;
    do {
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A known code gets a Chinese phrase followed by strerror's text in full-width parentheses; any
// other code gets strerror's text alone.
std::string SystemReason(int error) {
    const char* chinese = nullptr;
    switch (error) {
        case ENOSPC:
            chinese = "磁盘空间不足";
            break;
        case EDQUOT:
            chinese = "超出磁盘配额";
            break;
        case EACCES:
        case EPERM:
            chinese = "没有权限";
            break;
        case EROFS:
            chinese = "文件系统只读";
            break;
        case ENOENT:
            chinese = "文件或文件夹不存在";
            break;
        case ENOTDIR:
            chinese = "路径中有一项不是文件夹";
            break;
        case EISDIR:
            chinese = "同名的是一个文件夹";
            break;
        case EEXIST:
            chinese = "已有同名的文件";
            break;
        case ENAMETOOLONG:
            chinese = "名称过长";
            break;
        case EFBIG:
            chinese = "文件过大";
            break;
        case EIO:
            chinese = "读写错误";
            break;
        case ENOMEM:
            chinese = "内存不足";
            break;
        default:
            break;
    }
    const std::string system = std::strerror(error);
    return chinese ? std::string(chinese) + "（" + system + "）" : system;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view text, std::string& reason) {
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    // The temporary is a hidden name in the same folder, so the rename stays within one file
    // system: p/save.vp gives p/.save.vp.XXXXXX.
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = fileops::CreateUnique(temporary);
    if (fd < 0) {
        reason = fileops::SystemReason(errno);
        return false;
    }
    // A temporary file is private; the result is as readable as any file the user makes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(fd, 0666 & ~mask);
    // The data is synced before the rename so that after a crash the name never leads to bytes
    // that were not yet written.
    const bool written = fileops::WriteAll(fd, text) && fileops::Sync(fd);
    // Kept before close can change it; this is the reason reported when writing or syncing failed.
    const int error = errno;
    ::close(fd);
    if (written && fileops::Rename(temporary, path)) {
        (void)fileops::SyncFolder(folder);
        return true;
    }
    // When writing succeeded, the failure was the rename and errno still holds its error; the
    // temporary is then removed and the target keeps its old contents.
    reason = fileops::SystemReason(written ? errno : error);
    (void)fileops::Remove(temporary);
    return false;
}

}  // namespace vela::fileops
