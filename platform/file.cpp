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
#include <string_view>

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

// Journal layout (second format): magic; the file's device and inode; offset, old length, new
// length; a checksum of the file's bytes before offset; the number of new-tail checksums and of
// old bytes; those checksums; the old bytes; then a checksum of everything before it. A journal
// cut short by a crash fails the last checksum. The first format held the offset, the lengths,
// the byte count and the old bytes only.
constexpr char kJournalMagic1[8] = {'V', 'E', 'L', 'A', 'J', 'N', 'L', '1'};
constexpr char kJournalMagic[8] = {'V', 'E', 'L', 'A', 'J', 'N', 'L', '2'};
constexpr std::size_t kJournalHead1 = sizeof kJournalMagic + 4 * 8;
constexpr std::size_t kJournalHead = sizeof kJournalMagic + 8 * 8;

// A killed process leaves each page of a write wholly new or wholly old, so the new tail is
// checked page by page of the file: the first piece runs from the offset to the next boundary.
constexpr std::int64_t kPage = 4096;

constexpr std::string_view kStaleSuffix = ".unused";
constexpr std::string_view kReadOnlyText = "工程文件是只读的，无法写入。";

void Put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint64_t Get64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

constexpr std::uint64_t kChecksumStart = 14695981039346656037ull;

// FNV-1a, continued from `h`.
std::uint64_t Checksum(const std::uint8_t* p, std::size_t n, std::uint64_t h = kChecksumStart) {
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The checksum of the file's first `length` bytes; nullopt on a read error.
std::optional<std::uint64_t> FileChecksum(int fd, std::int64_t length) {
    std::vector<std::uint8_t> buffer(
        static_cast<std::size_t>(std::min<std::int64_t>(length, 1 << 16)));
    std::uint64_t h = kChecksumStart;
    for (std::int64_t at = 0; at < length;) {
        const auto n = static_cast<std::size_t>(std::min<std::int64_t>(length - at, 1 << 16));
        if (!fileops::ReadExactly(fd, buffer.data(), n, at)) return std::nullopt;
        h = Checksum(buffer.data(), n, h);
        at += static_cast<std::int64_t>(n);
    }
    return h;
}

// Where the page after `at` begins.
std::int64_t NextPage(std::int64_t at) {
    return (at / kPage + 1) * kPage;
}

}  // namespace

std::filesystem::path ProjectFile::RealPath(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
    std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : real;
}

std::filesystem::path ProjectFile::JournalPath(const std::filesystem::path& path) {
    std::filesystem::path journal = RealPath(path);
    journal += ".journal";
    return journal;
}

std::filesystem::path ProjectFile::StaleJournalPath(const std::filesystem::path& path) {
    std::filesystem::path aside = JournalPath(path);
    aside += kStaleSuffix;
    return aside;
}

ProjectFile::ProjectFile(int fd, std::filesystem::path path, bool readOnly)
    : fd_(fd), path_(std::move(path)), journal_(JournalPath(path_)), readOnly_(readOnly) {}

ProjectFile::OpenResult ProjectFile::Open(const std::filesystem::path& path, Access access) {
    const std::string name = path.string();
    bool readOnly = access == Access::ReadOnly;
    int fd = OpenNoInterrupt(name.c_str(), readOnly ? O_RDONLY : O_RDWR);
    bool created = false;
    if (fd < 0 && errno == ENOENT && !readOnly) {
        // Created only when absent, so a file we cannot open is never replaced.
        fd = OpenNoInterrupt(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return {OpenStatus::CreateFailed, nullptr, fileops::SystemReason(errno)};
        created = true;
    }
    struct stat st {};
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS) && !readOnly) {
        // A project that may not be written can still be viewed; an empty one holds nothing to
        // view and stays a new project that could not be taken.
        const int saved = errno;
        if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            fd = OpenNoInterrupt(name.c_str(), O_RDONLY);
            readOnly = fd >= 0;
        }
        if (fd < 0) errno = saved;
    }
    if (fd < 0) {
        const std::string reason = fileops::SystemReason(errno);
        // An existing empty file is a new project that could not be taken.
        if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
            return {OpenStatus::CreateFailed, nullptr, reason};
        return {OpenStatus::OpenFailed, nullptr, reason};
    }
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
    OpenResult result{created ? OpenStatus::Created : OpenStatus::Opened,
                      std::unique_ptr<ProjectFile>(new ProjectFile(fd, path, readOnly)),
                      {}};
    // Only the holder of the lock may touch the journal.
    if (!result.file->Recover(result)) {
        return {OpenStatus::OpenFailed, nullptr, "无法撤销上次中断的修改：" + result.file->error()};
    }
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
    if (readOnly_) return Fail(std::string(kReadOnlyText));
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

std::vector<std::uint8_t> ProjectFile::JournalBytes(const Undo& undo) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kJournalHead + 8 * undo.newSums.size() + undo.old.size() + 8);
    bytes.insert(bytes.end(), std::begin(kJournalMagic), std::end(kJournalMagic));
    for (const std::uint64_t v :
         {undo.device, undo.inode, static_cast<std::uint64_t>(undo.offset),
          static_cast<std::uint64_t>(undo.oldLength), static_cast<std::uint64_t>(undo.newLength),
          undo.prefixSum, static_cast<std::uint64_t>(undo.newSums.size()),
          static_cast<std::uint64_t>(undo.old.size())})
        Put64(bytes, v);
    for (const std::uint64_t sum : undo.newSums) Put64(bytes, sum);
    bytes.insert(bytes.end(), undo.old.begin(), undo.old.end());
    Put64(bytes, Checksum(bytes.data(), bytes.size()));
    return bytes;
}

std::optional<ProjectFile::Undo> ProjectFile::ParseJournal(std::span<const std::uint8_t> bytes) {
    const bool first =
        bytes.size() >= sizeof kJournalMagic1 &&
        std::equal(std::begin(kJournalMagic1), std::end(kJournalMagic1), bytes.begin());
    const bool second =
        bytes.size() >= sizeof kJournalMagic &&
        std::equal(std::begin(kJournalMagic), std::end(kJournalMagic), bytes.begin());
    const std::size_t head = first ? kJournalHead1 : kJournalHead;
    if ((!first && !second) || bytes.size() < head + 8 ||
        Get64(bytes.data() + bytes.size() - 8) != Checksum(bytes.data(), bytes.size() - 8))
        return std::nullopt;
    const std::uint8_t* p = bytes.data() + sizeof kJournalMagic;
    Undo u;
    u.hasOwner = second;
    if (second) {
        u.device = Get64(p);
        u.inode = Get64(p + 8);
        p += 16;
    }
    u.offset = static_cast<std::int64_t>(Get64(p));
    u.oldLength = static_cast<std::int64_t>(Get64(p + 8));
    u.newLength = static_cast<std::int64_t>(Get64(p + 16));
    std::uint64_t sums = 0;
    if (second) {
        u.prefixSum = Get64(p + 24);
        sums = Get64(p + 32);
        p += 16;
    }
    const std::uint64_t count = Get64(p + 24);
    const std::uint64_t body = bytes.size() - head - 8;
    if (u.offset < 0 || u.oldLength < u.offset || u.newLength < u.offset ||
        count != static_cast<std::uint64_t>(u.oldLength - u.offset) || sums > body / 8 ||
        count != body - 8 * sums)
        return std::nullopt;
    const std::uint8_t* at = bytes.data() + head;
    for (std::uint64_t i = 0; i < sums; ++i, at += 8) u.newSums.push_back(Get64(at));
    u.old.assign(at, at + count);
    return u;
}

bool ProjectFile::WriteJournal(const Undo& undo) {
    const std::vector<std::uint8_t> bytes = JournalBytes(undo);
    const int fd = fileops::CreateForWriting(journal_);
    if (fd < 0) return FailWithErrno("无法创建日志文件：");
    bool ok = fileops::WriteAll(fd, bytes) && fileops::Sync(fd);
    int saved = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    // The journal must be on the disk before the project file changes.
    if (ok && !fileops::SyncFolder(journal_.parent_path())) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        // A journal cut short is ignored at start-up; removing it just keeps the folder clean.
        (void)fileops::Remove(journal_);
        errno = saved;
        return FailWithErrno("无法写入日志文件：");
    }
    return true;
}

bool ProjectFile::RollBack(const Undo& undo) {
    if (!fileops::WriteAll(fd_, undo.old, undo.offset)) return false;
    if (!fileops::TruncateTo(fd_, undo.oldLength)) return false;
    if (!fileops::Sync(fd_)) return false;
    if (!fileops::Remove(journal_) && errno != ENOENT) return false;
    (void)fileops::SyncFolder(journal_.parent_path());
    return true;
}

bool ProjectFile::ReplaceTail(std::int64_t offset, std::span<const std::uint8_t> tail) {
    if (!BeginChange()) return false;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return FailWithErrno("");
    const std::int64_t length = st.st_size;
    if (offset < 0 || offset > length) return Fail("写入位置无效");

    Undo undo;
    undo.offset = offset;
    undo.oldLength = length;
    undo.newLength = offset + static_cast<std::int64_t>(tail.size());
    undo.old.resize(static_cast<std::size_t>(length - offset));
    if (!fileops::ReadExactly(fd_, undo.old.data(), undo.old.size(), offset))
        return FailWithErrno("无法读取工程文件：");
    if (undo.newLength == undo.oldLength && std::equal(tail.begin(), tail.end(), undo.old.begin()))
        return true;
    // What ties the journal to this file: which file it is, what stays before the offset, and
    // what each page of the new tail will hold.
    undo.device = static_cast<std::uint64_t>(st.st_dev);
    undo.inode = static_cast<std::uint64_t>(st.st_ino);
    const auto prefix = FileChecksum(fd_, offset);
    if (!prefix) return FailWithErrno("无法读取工程文件：");
    undo.prefixSum = *prefix;
    for (std::int64_t at = offset; at < undo.newLength;) {
        const std::int64_t end = std::min(NextPage(at), undo.newLength);
        undo.newSums.push_back(
            Checksum(tail.data() + (at - offset), static_cast<std::size_t>(end - at)));
        at = end;
    }

    if (!WriteJournal(undo)) return false;
    bool ok = fileops::WriteAll(fd_, tail, offset) && fileops::TruncateTo(fd_, undo.newLength) &&
              fileops::Sync(fd_);
    // Removing the journal is the moment the replacement counts as done.
    if (ok && !fileops::Remove(journal_)) ok = false;
    if (ok) {
        // Its removal is done for every reader; a failed sync only risks an undo after a power
        // loss, which leaves the file as it was before: still a whole state.
        (void)fileops::SyncFolder(journal_.parent_path());
        return true;
    }
    const int saved = errno;
    if (!RollBack(undo)) pending_ = std::move(undo);
    errno = saved;
    return FailWithErrno("");
}

std::optional<bool> ProjectFile::Belongs(const Undo& u) const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return std::nullopt;
    const std::int64_t length = st.st_size;
    if (length < std::min(u.oldLength, u.newLength) || length > std::max(u.oldLength, u.newLength))
        return false;
    // A journal of the first format knows nothing more of its file.
    if (!u.hasOwner) return true;
    if (static_cast<std::uint64_t>(st.st_dev) != u.device ||
        static_cast<std::uint64_t>(st.st_ino) != u.inode)
        return false;
    const auto prefix = FileChecksum(fd_, u.offset);
    if (!prefix) return std::nullopt;
    if (*prefix != u.prefixSum) return false;

    std::vector<std::uint8_t> now(static_cast<std::size_t>(length - u.offset));
    if (!fileops::ReadExactly(fd_, now.data(), now.size(), u.offset)) return std::nullopt;
    const auto fileAt = [&](std::int64_t x) { return now.begin() + (x - u.offset); };
    const auto holdsOld = [&](std::int64_t from, std::int64_t to) {
        return from >= to ||
               std::equal(fileAt(from), fileAt(to), u.old.begin() + (from - u.offset));
    };
    // Each page must hold what it held before, or what the replacement writes there.
    for (std::int64_t a = u.offset; a < length;) {
        const std::int64_t pageEnd = NextPage(a);
        const std::int64_t b = std::min(pageEnd, length);
        // Before: the old bytes, and nothing past the old end, which a power loss may leave as
        // zeros when the file's new length got to the disk but the page did not.
        const std::int64_t oldEnd = std::clamp(u.oldLength, a, b);
        const bool old = holdsOld(a, oldEnd) && std::all_of(fileAt(oldEnd), fileAt(b),
                                                            [](std::uint8_t c) { return c == 0; });
        // After: the new piece whole (one cut by the file's end only when it ends there too),
        // then the old bytes that the truncation has not cut off yet.
        const std::int64_t n = std::min(pageEnd, u.newLength);
        const auto piece = static_cast<std::size_t>(a / kPage - u.offset / kPage);
        const bool fresh =
            !old && a < n && b >= n && piece < u.newSums.size() &&
            Checksum(&*fileAt(a), static_cast<std::size_t>(n - a)) == u.newSums[piece] &&
            (b == n || (b <= u.oldLength && holdsOld(n, b)));
        if (!old && !fresh) return false;
        a = b;
    }
    return true;
}

bool ProjectFile::Recover(OpenResult& result) {
    const int fd = OpenNoInterrupt(journal_.c_str(), O_RDONLY);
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

    const std::optional<Undo> undo = ParseJournal(bytes);
    std::optional<bool> belongs = false;
    if (undo) belongs = Belongs(*undo);
    if (!belongs) return FailWithErrno("无法读取工程文件：");
    if (readOnly_) {
        // Nothing may be written: what the crash left is shown as it is.
        result.journalLeft = *belongs;
        return true;
    }
    if (!undo) {
        // Cut short before the file was touched: there is nothing to undo.
        if (!fileops::Remove(journal_) && errno != ENOENT)
            return FailWithErrno("无法删除日志文件：");
        (void)fileops::SyncFolder(journal_.parent_path());
        return true;
    }
    if (!*belongs) {
        // Whole, but of another file, or of this one before it was replaced: never applied, and
        // kept aside rather than lost, since it holds the only copy of its old bytes.
        std::filesystem::path aside = journal_;
        aside += kStaleSuffix;
        if (!fileops::Rename(journal_, aside)) return FailWithErrno("无法移开日志文件：");
        (void)fileops::SyncFolder(journal_.parent_path());
        result.staleJournal = true;
        return true;
    }
    if (!RollBack(*undo)) return FailWithErrno("");
    result.recovered = true;
    result.recoveredGrowth = undo->newLength > undo->oldLength;
    return true;
}

}  // namespace vela
