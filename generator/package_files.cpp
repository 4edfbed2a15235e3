#include "generator/package_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "platform/file_ops.h"

namespace vela {
namespace {

constexpr std::size_t kSuffixLength = 6;

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Only the names made here: the prefix and six letters or digits, as mkostemp and RandomSuffix
// fill them in. A user's ".name_GameplayData.xml.backup" is no concern of ours.
bool IsTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kSuffixLength ||
        name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix)
        return false;
    for (char c : name.substr(kTemporaryPrefix.size()))
        if (!IsLetterOrDigit(c)) return false;
    return true;
}

bool LockNoWait(int fd) {
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

std::string RandomSuffix() {
    static constexpr char kChars[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i)
        suffix += kChars[random() % (sizeof kChars - 1)];
    return suffix;
}

// One file on its way: the temporary holding the new content, and a second name of the old file
// while the renames run.
struct Staged {
    std::filesystem::path target;
    std::filesystem::path temporary;
    int fd = -1;  // held, and locked, until the end
    std::optional<std::filesystem::path> backup;
    bool existed = false;
    bool renamed = false;
};

void Discard(std::vector<Staged>& staged) {
    for (Staged& s : staged) {
        if (!s.renamed && !s.temporary.empty()) (void)fileops::Remove(s.temporary);
        if (s.backup) (void)fileops::Remove(*s.backup);
        if (s.fd >= 0) ::close(s.fd);
        s.fd = -1;
    }
}

bool Stage(Staged& s, std::string_view content, std::string& reason) {
    std::string pattern = (s.target.parent_path() / kTemporaryPrefix).string() + "XXXXXX";
    s.fd = fileops::CreateUnique(pattern);
    if (s.fd < 0) {
        reason = fileops::SystemReason(errno);
        return false;
    }
    s.temporary = pattern;
    // Locked, so that a stale-file sweep by another copy of the program passes it by.
    (void)LockNoWait(s.fd);
    if (::fchmod(s.fd, 0644) != 0 || !fileops::WriteAll(s.fd, content) || !fileops::Sync(s.fd)) {
        reason = fileops::SystemReason(errno);
        return false;
    }
    return true;
}

// A second name for the old file, so that it can be put back if a later rename fails.
bool KeepOld(Staged& s, std::string& reason) {
    struct stat st {};
    if (::lstat(s.target.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        reason = fileops::SystemReason(errno);
        return false;
    }
    s.existed = true;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path name =
            s.target.parent_path() / (std::string(kTemporaryPrefix) + RandomSuffix());
        if (fileops::Link(s.target, name)) {
            s.backup = name;
            return true;
        }
        if (errno == EEXIST) continue;
        // A file system without hard links: the old file cannot be kept, only replaced.
        if (errno == EPERM || errno == ENOTSUP || errno == EMLINK || errno == EXDEV) return true;
        reason = fileops::SystemReason(errno);
        return false;
    }
    reason = fileops::SystemReason(EEXIST);
    return false;
}

// Puts back what the renames so far replaced; false when some old file could not be.
bool PutBack(std::vector<Staged>& staged) {
    bool all = true;
    for (Staged& s : staged) {
        if (!s.renamed) continue;
        if (s.backup) {
            if (fileops::Rename(*s.backup, s.target)) {
                s.backup.reset();
            } else {
                all = false;
            }
        } else if (!s.existed) {
            (void)fileops::Remove(s.target);
        } else {
            all = false;
        }
        s.renamed = false;
        s.temporary.clear();
    }
    return all;
}

}  // namespace

bool CommitPackageFiles(std::span<const PackageFile> files, CommitFailure& failure) {
    std::vector<Staged> staged(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        staged[i].target = files[i].path;
        // A folder in the place of a file would stop its rename after others were made.
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(files[i].path, ec);
        if (!ec && std::filesystem::is_directory(status)) {
            failure = {files[i].path, fileops::SystemReason(EISDIR)};
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string reason;
        if (!Stage(staged[i], files[i].content, reason)) {
            failure = {files[i].path, reason};
            Discard(staged);
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string reason;
        if (!KeepOld(staged[i], reason)) {
            failure = {files[i].path, reason};
            Discard(staged);
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!fileops::Rename(staged[i].temporary, staged[i].target)) {
            failure = {files[i].path, fileops::SystemReason(errno)};
            if (!PutBack(staged)) failure.reason += "；已写入的文件未能全部恢复为旧版本";
            Discard(staged);
            return false;
        }
        staged[i].renamed = true;
    }
    std::set<std::filesystem::path> folders;
    for (const Staged& s : staged) folders.insert(s.target.parent_path());
    // The new names are in place for every reader; syncing only hardens them against power loss.
    for (const auto& folder : folders) (void)fileops::SyncFolder(folder);
    Discard(staged);
    return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (IsTemporaryName(it->path().filename().string())) stale.push_back(it->path());
    }
    for (const auto& path : stale) {
        int fd;
        do {
            fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) continue;
        struct stat st {};
        // Removed while we hold the lock, so the writer cannot be halfway.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && LockNoWait(fd))
            (void)fileops::Remove(path);
        ::close(fd);
    }
}

}  // namespace vela
