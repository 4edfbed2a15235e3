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

#include "platform/file_ops.h"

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

// Journal layout: magic, offset, old length, new length, byte count, the old bytes, then a
// checksum of everything before it. A journal cut short by a crash fails the checksum.
constexpr char kJournalMagic[8] = {'V', 'E', 'L', 'A', 'J', 'N', 'L', '1'};
constexpr std::size_t kJournalHead = sizeof kJournalMagic + 4 * 8;
constexpr std::size_t kJournalOverhead = kJournalHead + 8;

void Put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint64_t Get64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

std::uint64_t Checksum(const std::uint8_t* p, std::size_t n) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

}  // namespace

std::filesystem::path ProjectFile::JournalPath(const std::filesystem::path& path) {
    std::filesystem::path journal = path;
    journal += ".journal";
    return journal;
}

ProjectFile::OpenResult ProjectFile::Open(const std::filesystem::path& path) {
    const std::string name = path.string();
    int fd = OpenNoInterrupt(name.c_str(), O_RDWR);
    bool created = false;
    if (fd < 0 && errno == ENOENT) {
        // Created only when absent, so a file we cannot open is never replaced.
        fd = OpenNoInterrupt(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return {OpenStatus::CreateFailed, nullptr, fileops::SystemReason(errno)};
        created = true;
    }
    if (fd < 0) {
        const std::string reason = fileops::SystemReason(errno);
        struct stat st {};
        // An existing empty file is a new project that could not be taken.
        if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
            return {OpenStatus::CreateFailed, nullptr, reason};
        return {OpenStatus::OpenFailed, nullptr, reason};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const std::string reason =
            ::fstat(fd, &st) != 0 ? fileops::SystemReason(errno) : name + " 不是普通文件";
        ::close(fd);
        return {OpenStatus::OpenFailed, nullptr, reason};
    }
    if (!LockExclusive(fd)) {
        const std::string reason =
            errno == EWOULDBLOCK ? "工程文件正被另一个程序使用" : fileops::SystemReason(errno);
        ::close(fd);
        const bool empty = st.st_size == 0;
        return {created || empty ? OpenStatus::CreateFailed : OpenStatus::OpenFailed, nullptr,
                reason};
    }
    std::unique_ptr<ProjectFile> file(new ProjectFile(fd, path));
    // Only the holder of the lock may touch the journal.
    bool recovered = false;
    bool growth = false;
    if (!file->Recover(recovered, growth)) {
        return {OpenStatus::OpenFailed, nullptr, "无法撤销上次中断的修改：" + file->error()};
    }
    OpenResult result{created ? OpenStatus::Created : OpenStatus::Opened, std::move(file), {}};
    result.recovered = recovered;
    result.recoveredGrowth = growth;
    return result;
}

ProjectFile::~ProjectFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::int64_t> ProjectFile::Length() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return std::nullopt;
    return static_cast<std::int64_t>(st.st_size);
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

bool ProjectFile::Fail(std::string why) {
    error_ = std::move(why);
    return false;
}

bool ProjectFile::FailWithErrno(const char* what) {
    const int saved = errno;
    std::string why = what;
    why += fileops::SystemReason(saved);
    return Fail(std::move(why));
}

bool ProjectFile::StillOurs() {
    const std::string name = path_.string();
    struct stat held {};
    if (::fstat(fd_, &held) != 0) return FailWithErrno("无法检查工程文件：");
    struct stat named {};
    const bool found = ::stat(name.c_str(), &named) == 0;
    if (found && (named.st_dev != held.st_dev || named.st_ino != held.st_ino))
        return Fail("工程文件 " + name + " 已被另一个文件替换，无法写入。");
    if (held.st_nlink == 0 || (!found && errno == ENOENT))
        return Fail("工程文件 " + name + " 已被删除，无法写入。");
    if (!found) return FailWithErrno("无法检查工程文件：");
    return true;
}

bool ProjectFile::BeginChange() {
    if (!StillOurs()) return false;
    if (pending_) {
        if (!RollBack(*pending_)) return FailWithErrno("无法撤销上次未完成的修改：");
        pending_.reset();
    }
    return true;
}

bool ProjectFile::WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes) {
    if (offset < 0) return Fail("写入位置无效");
    if (!BeginChange()) return false;
    if (!fileops::WriteAll(fd_, bytes, offset)) return FailWithErrno("");
    return true;
}

bool ProjectFile::Truncate(std::int64_t length) {
    if (length < 0) return Fail("文件长度无效");
    if (!BeginChange()) return false;
    if (!fileops::TruncateTo(fd_, length)) return FailWithErrno("");
    // The cut is made, for this program and every other reader; a failed sync only leaves its
    // survival of a power loss in doubt, which is no reason to report the command as failed.
    (void)fileops::Sync(fd_);
    return true;
}

bool ProjectFile::WriteJournal(const Undo& undo) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kJournalOverhead + undo.old.size());
    bytes.insert(bytes.end(), std::begin(kJournalMagic), std::end(kJournalMagic));
    Put64(bytes, static_cast<std::uint64_t>(undo.offset));
    Put64(bytes, static_cast<std::uint64_t>(undo.oldLength));
    Put64(bytes, static_cast<std::uint64_t>(undo.newLength));
    Put64(bytes, undo.old.size());
    bytes.insert(bytes.end(), undo.old.begin(), undo.old.end());
    Put64(bytes, Checksum(bytes.data(), bytes.size()));

    const std::filesystem::path journal = JournalPath(path_);
    const int fd = fileops::CreateForWriting(journal);
    if (fd < 0) return FailWithErrno("无法创建日志文件：");
    bool ok = fileops::WriteAll(fd, bytes) && fileops::Sync(fd);
    int saved = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    // The journal must be on the disk before the project file changes.
    if (ok && !fileops::SyncFolder(path_.parent_path())) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        // A journal cut short is ignored at start-up; removing it just keeps the folder clean.
        (void)fileops::Remove(journal);
        errno = saved;
        return FailWithErrno("无法写入日志文件：");
    }
    return true;
}

bool ProjectFile::RollBack(const Undo& undo) {
    if (!fileops::WriteAll(fd_, undo.old, undo.offset)) return false;
    if (!fileops::TruncateTo(fd_, undo.oldLength)) return false;
    if (!fileops::Sync(fd_)) return false;
    if (!fileops::Remove(JournalPath(path_)) && errno != ENOENT) return false;
    (void)fileops::SyncFolder(path_.parent_path());
    return true;
}

bool ProjectFile::ReplaceTail(std::int64_t offset, std::span<const std::uint8_t> tail) {
    if (!BeginChange()) return false;
    const auto length = Length();
    if (!length) return FailWithErrno("");
    if (offset < 0 || offset > *length) return Fail("写入位置无效");

    Undo undo;
    undo.offset = offset;
    undo.oldLength = *length;
    undo.newLength = offset + static_cast<std::int64_t>(tail.size());
    undo.old.resize(static_cast<std::size_t>(*length - offset));
    if (!fileops::ReadExactly(fd_, undo.old.data(), undo.old.size(), offset))
        return FailWithErrno("无法读取工程文件：");
    if (undo.newLength == undo.oldLength && std::equal(tail.begin(), tail.end(), undo.old.begin()))
        return true;

    if (!WriteJournal(undo)) return false;
    bool ok = fileops::WriteAll(fd_, tail, offset) && fileops::TruncateTo(fd_, undo.newLength) &&
              fileops::Sync(fd_);
    // Removing the journal is the moment the replacement counts as done.
    if (ok && !fileops::Remove(JournalPath(path_))) ok = false;
    if (ok) {
        // Its removal is done for every reader; a failed sync only risks an undo after a power
        // loss, which leaves the file as it was before: still a whole state.
        (void)fileops::SyncFolder(path_.parent_path());
        return true;
    }
    const int saved = errno;
    if (!RollBack(undo)) pending_ = std::move(undo);
    errno = saved;
    return FailWithErrno("");
}

bool ProjectFile::Recover(bool& recovered, bool& growth) {
    recovered = false;
    growth = false;
    const std::filesystem::path journal = JournalPath(path_);
    const int fd = OpenNoInterrupt(journal.c_str(), O_RDONLY);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        return FailWithErrno("无法读取日志文件：");
    }
    std::vector<std::uint8_t> bytes;
    struct stat st {};
    bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (read) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        read = fileops::ReadExactly(fd, bytes.data(), bytes.size(), 0);
    }
    const int saved = errno;
    ::close(fd);
    if (!read) {
        errno = saved;
        return FailWithErrno("无法读取日志文件：");
    }

    std::optional<Undo> undo;
    if (bytes.size() >= kJournalOverhead &&
        std::equal(std::begin(kJournalMagic), std::end(kJournalMagic), bytes.begin()) &&
        Get64(bytes.data() + bytes.size() - 8) == Checksum(bytes.data(), bytes.size() - 8)) {
        const std::uint8_t* head = bytes.data() + sizeof kJournalMagic;
        Undo u;
        u.offset = static_cast<std::int64_t>(Get64(head));
        u.oldLength = static_cast<std::int64_t>(Get64(head + 8));
        u.newLength = static_cast<std::int64_t>(Get64(head + 16));
        const std::uint64_t count = Get64(head + 24);
        const auto length = Length();
        // Only a file in one of the states the replacement passes through is ours to undo;
        // anything else was changed by someone else since, and the journal is stale.
        if (length && u.offset >= 0 && u.oldLength >= u.offset && u.newLength >= u.offset &&
            count == bytes.size() - kJournalOverhead &&
            count == static_cast<std::uint64_t>(u.oldLength - u.offset) &&
            *length >= std::min(u.oldLength, u.newLength) &&
            *length <= std::max(u.oldLength, u.newLength)) {
            u.old.assign(bytes.begin() + kJournalHead, bytes.end() - 8);
            undo = std::move(u);
        }
    }
    if (!undo) {
        // Cut short before the file was touched, or stale: there is nothing to undo.
        if (!fileops::Remove(journal) && errno != ENOENT)
            return FailWithErrno("无法删除日志文件：");
        (void)fileops::SyncFolder(path_.parent_path());
        return true;
    }
    if (!RollBack(*undo)) return FailWithErrno("");
    recovered = true;
    growth = undo->newLength > undo->oldLength;
    return true;
}

}  // namespace vela
