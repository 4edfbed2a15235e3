#include "generator/package_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <set>

#include "platform/file_ops.h"

namespace vela {
namespace {

constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kJournalHeader = "vela-generation 1\n";
// A journal names a handful of files; anything larger is no journal of ours.
constexpr off_t kJournalLimit = 64 * 1024;
// The one subfolder of the mod folder that holds files of the package.
constexpr std::string_view kDataFolder = "Data";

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

// A file of the package as a journal names it: "N.modinfo" or "Data/N_....xml", nothing that
// leads out of the mod folder and none of our own names.
bool IsTargetName(std::string_view name) {
    if (name == kDataFolder) return false;
    if (name.substr(0, kDataFolder.size() + 1) == std::string(kDataFolder) + "/")
        name.remove_prefix(kDataFolder.size() + 1);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0\t\n", 4)) == std::string_view::npos &&
           !IsTemporaryName(name) && name != kJournalName;
}

bool LockNoWait(int fd) {
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

int OpenForReading(const std::filesystem::path& path, int flags = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The whole content of a regular file of at most `limit` bytes; false with errno set otherwise.
bool ReadFile(const std::filesystem::path& path, std::string& content, off_t limit) {
    const int fd = OpenForReading(path, O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && (!S_ISREG(st.st_mode) || st.st_size > limit)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EFBIG;
        ok = false;
    }
    if (ok) {
        content.resize(static_cast<std::size_t>(st.st_size));
        ok = fileops::ReadExactly(fd, reinterpret_cast<std::uint8_t*>(content.data()),
                                  content.size(), 0);
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

std::string DigestText(std::uint64_t h) {
    h ^= h >> 29;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 32;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) text[static_cast<std::size_t>(i)] = kHex[h & 15];
    return text;
}

constexpr std::uint64_t kDigestMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t DigestMix(std::uint64_t h, std::uint64_t word) {
    h ^= word * kDigestMultiplier;
    return std::rotl(h, 31) * 0xBF58476D1CE4E5B9ull;
}

std::uint64_t DigestWord(std::string_view bytes, std::size_t at) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    return word;
}

// The last bytes after the whole words, as a word.
std::uint64_t DigestTail(std::string_view bytes, std::size_t at) {
    std::uint64_t last = 0;
    for (std::size_t i = 0; at + i < bytes.size(); ++i)
        last |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return last;
}

// A 64-bit hash of the content: it tells the new content from the old, and a temporary cut
// short, after a crash; nothing here has to withstand an attacker, and the generation should
// not pay for more. Four lanes of eight bytes each, whose multiplies overlap.
std::string Digest(std::string_view bytes) {
    std::uint64_t lanes[4];
    for (int l = 0; l < 4; ++l)
        lanes[l] = (0x243F6A8885A308D3ull + static_cast<std::uint64_t>(l)) ^
                   (bytes.size() * kDigestMultiplier);
    std::size_t at = 0;
    for (; at + 32 <= bytes.size(); at += 32)
        for (int l = 0; l < 4; ++l)
            lanes[l] = DigestMix(lanes[l], DigestWord(bytes, at + 8 * static_cast<std::size_t>(l)));
    for (; at + 8 <= bytes.size(); at += 8) lanes[0] = DigestMix(lanes[0], DigestWord(bytes, at));
    lanes[1] = DigestMix(lanes[1], DigestTail(bytes, at));
    std::uint64_t h = lanes[0];
    for (int l = 1; l < 4; ++l) h = DigestMix(h, lanes[l]);
    return DigestText(h);
}

// The digest journals held before it took four lanes: one lane. A generation cut off by an
// earlier version of the program is still recovered.
std::string OneLaneDigest(std::string_view bytes) {
    std::uint64_t h = 0x243F6A8885A308D3ull ^ (bytes.size() * kDigestMultiplier);
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) h = DigestMix(h, DigestWord(bytes, at));
    return DigestText(DigestMix(h, DigestTail(bytes, at)));
}

// Whether the file's content has the digest; false when it cannot be read.
bool HasDigest(const std::filesystem::path& path, const std::string& digest) {
    std::string content;
    // A package file is text of a few megabytes at most.
    if (!ReadFile(path, content, off_t{1} << 30)) return false;
    return Digest(content) == digest || OneLaneDigest(content) == digest;
}

bool Exists(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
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
    std::string name;  // under the mod folder
    std::filesystem::path temporary;
    std::string digest;  // of the new content
    int fd = -1;         // held, and locked, until the end
    std::optional<std::filesystem::path> backup;
    bool existed = false;
    bool renamed = false;
};

void Close(std::vector<Staged>& staged) {
    for (Staged& s : staged) {
        if (s.fd >= 0) ::close(s.fd);
        s.fd = -1;
    }
}

void Discard(std::vector<Staged>& staged) {
    for (Staged& s : staged) {
        if (!s.renamed && !s.temporary.empty()) (void)fileops::Remove(s.temporary);
        if (s.backup) (void)fileops::Remove(*s.backup);
    }
    Close(staged);
}

bool Stage(Staged& s, std::string_view content, Durability durability, std::string& reason) {
    std::string pattern = (s.target.parent_path() / kTemporaryPrefix).string() + "XXXXXX";
    s.fd = fileops::CreateUnique(pattern);
    if (s.fd < 0) {
        reason = fileops::SystemReason(errno);
        return false;
    }
    s.temporary = pattern;
    s.digest = Digest(content);
    // Locked, so that a stale-file sweep by another copy of the program passes it by.
    (void)LockNoWait(s.fd);
    if (::fchmod(s.fd, 0644) != 0 || !fileops::WriteAll(s.fd, content) ||
        (durability == Durability::Synced && !fileops::Sync(s.fd))) {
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
        if (s.backup ? fileops::Rename(*s.backup, s.target) : fileops::Remove(s.target)) {
            s.backup.reset();
            s.renamed = false;
            s.temporary.clear();
        } else {
            all = false;
        }
    }
    return all;
}

// One line a file: target, temporary, second name of the old file (or nothing), whether the
// target existed, the new content's digest.
std::string JournalText(const std::vector<Staged>& staged) {
    std::string text(kJournalHeader);
    for (const Staged& s : staged) {
        text += s.name + '\t' + s.temporary.filename().string() + '\t' +
                (s.backup ? s.backup->filename().string() : std::string()) + '\t' +
                (s.existed ? '1' : '0') + '\t' + s.digest + '\n';
    }
    return text;
}

struct JournalEntry {
    std::string target;
    std::string temporary;
    std::string backup;
    bool existed = false;
    std::string digest;
};

std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view text) {
    if (text.substr(0, kJournalHeader.size()) != kJournalHeader) return std::nullopt;
    text.remove_prefix(kJournalHeader.size());
    std::vector<JournalEntry> entries;
    std::set<std::string> targets;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        std::string_view fields[5];
        for (int i = 0; i < 5; ++i) {
            const std::size_t tab = line.find('\t');
            if ((tab == std::string_view::npos) != (i == 4)) return std::nullopt;
            fields[i] = line.substr(0, tab);
            line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        }
        JournalEntry e{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                       fields[3] == "1", std::string(fields[4])};
        const bool digestOk = e.digest.size() == 16 &&
                              e.digest.find_first_not_of("0123456789abcdef") == std::string::npos;
        if (!IsTargetName(e.target) || !IsTemporaryName(e.temporary) ||
            (!e.backup.empty() && !IsTemporaryName(e.backup)) ||
            (fields[3] != "0" && fields[3] != "1") || !digestOk || !targets.insert(e.target).second)
            return std::nullopt;
        entries.push_back(std::move(e));
    }
    if (entries.empty()) return std::nullopt;
    return entries;
}

// Writes the journal through a temporary, so that it is there whole or not at all.
bool WriteJournal(const std::filesystem::path& folder, std::string_view text, Durability durability,
                  std::string& reason) {
    std::string pattern = (folder / kTemporaryPrefix).string() + "XXXXXX";
    const int fd = fileops::CreateUnique(pattern);
    if (fd < 0) {
        reason = fileops::SystemReason(errno);
        return false;
    }
    const bool unsynced = durability == Durability::Unsynced;
    const bool written =
        ::fchmod(fd, 0644) == 0 && fileops::WriteAll(fd, text) && (unsynced || fileops::Sync(fd));
    int error = errno;
    ::close(fd);
    const std::filesystem::path journal = folder / kJournalName;
    if (written && fileops::Rename(pattern, journal)) {
        if (unsynced || fileops::SyncFolder(folder)) return true;
        error = errno;
        (void)fileops::Remove(journal);
    } else {
        if (written) error = errno;
        (void)fileops::Remove(pattern);
    }
    reason = fileops::SystemReason(error);
    return false;
}

void Fail(CommitFailure& failure, std::filesystem::path path, std::string reason) {
    failure.path = std::move(path);
    failure.reason = std::move(reason);
}

}  // namespace

PackageFolderLock::PackageFolderLock(const std::filesystem::path& folder) {
    fd_ = OpenForReading(folder, O_DIRECTORY);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    held_ = LockNoWait(fd_);
    if (!held_) error_ = errno;
}

PackageFolderLock::~PackageFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool CommitPackageFiles(const std::filesystem::path& folder, std::span<const PackageFile> files,
                        CommitFailure& failure, Durability durability) {
    std::vector<Staged> staged(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        staged[i].target = files[i].path;
        staged[i].name = files[i].path.lexically_relative(folder).generic_string();
        if (!IsTargetName(staged[i].name)) {
            Fail(failure, files[i].path, fileops::SystemReason(EINVAL));
            return false;
        }
        // A folder in the place of a file would stop its rename after others were made.
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(files[i].path, ec);
        if (!ec && std::filesystem::is_directory(status)) {
            Fail(failure, files[i].path, fileops::SystemReason(EISDIR));
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string reason;
        if (!Stage(staged[i], files[i].content, durability, reason)) {
            Fail(failure, files[i].path, reason);
            Discard(staged);
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string reason;
        if (!KeepOld(staged[i], reason)) {
            Fail(failure, files[i].path, reason);
            Discard(staged);
            return false;
        }
    }
    std::set<std::filesystem::path> folders;
    for (const Staged& s : staged) folders.insert(s.target.parent_path());
    const bool sync = durability == Durability::Synced;
    // The names the journal gives must outlast a power loss as the journal does.
    if (sync)
        for (const auto& f : folders) (void)fileops::SyncFolder(f);
    if (std::string reason; !WriteJournal(folder, JournalText(staged), durability, reason)) {
        Fail(failure, folder / kJournalName, reason);
        Discard(staged);
        return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (fileops::Rename(staged[i].temporary, staged[i].target)) {
            staged[i].renamed = true;
            continue;
        }
        Fail(failure, files[i].path, fileops::SystemReason(errno));
        // Put back only when every replaced file can be: otherwise the new package is finished
        // by the next recovery, from the journal and the temporaries left for it.
        const bool reversible = std::all_of(staged.begin(), staged.end(), [](const Staged& s) {
            return !s.renamed || s.backup || !s.existed;
        });
        const auto renamed = [&] {
            return std::count_if(staged.begin(), staged.end(),
                                 [](const Staged& s) { return s.renamed; });
        };
        const auto replaced = renamed();
        if (reversible && PutBack(staged)) {
            (void)fileops::Remove(folder / kJournalName);
            Discard(staged);
            return false;
        }
        // Nothing put back: the temporaries still hold every new content that is not in place.
        failure.resumable = renamed() == replaced;
        for (const Staged& s : staged) {
            auto& list = s.renamed   ? failure.state.replaced
                         : s.existed ? failure.state.old
                                     : failure.state.missing;
            list.push_back(s.name);
        }
        Close(staged);
        return false;
    }
    // The new names are in place for every reader; syncing only hardens them against power loss.
    if (sync)
        for (const auto& f : folders) (void)fileops::SyncFolder(f);
    // Left behind, it would only make the next recovery find every file new.
    (void)fileops::Remove(folder / kJournalName);
    Discard(staged);
    return true;
}

Recovery RecoverPackageFiles(const std::filesystem::path& folder) {
    Recovery r;
    const std::filesystem::path journal = folder / kJournalName;
    std::string text;
    if (!ReadFile(journal, text, kJournalLimit)) {
        // None, or none this user can see: a folder it cannot search it cannot write either.
        struct stat st {};
        if (errno == ENOENT || ::lstat(journal.c_str(), &st) != 0) return r;
    }
    const std::optional<std::vector<JournalEntry>> entries = ParseJournal(text);
    if (!entries) {
        r.outcome = Recovery::Damaged;
        if (!fileops::Remove(journal)) {
            r.reason = fileops::SystemReason(errno);
            r.journalKept = true;
        }
        return r;
    }

    // New: the target holds the new content. Pending: the target is old, the new content whole
    // in its temporary. Old: the target is old and the new content is gone.
    enum class State { New, Pending, Old };
    struct File {
        const JournalEntry& entry;
        std::filesystem::path target, temporary, backup;
        State state;
    };
    std::vector<File> files;
    std::set<std::filesystem::path> folders;
    for (const JournalEntry& e : *entries) {
        const std::filesystem::path target = folder / e.target;
        const std::filesystem::path in = target.parent_path();
        folders.insert(in);
        State state = State::Old;
        if (HasDigest(target, e.digest)) {
            state = State::New;
        } else if (HasDigest(in / e.temporary, e.digest)) {
            state = State::Pending;
        }
        files.push_back(
            {e, target, in / e.temporary, e.backup.empty() ? "" : in / e.backup, state});
    }
    const auto stateOf = [&] {
        PackageState state;
        for (const File& f : files) {
            auto& list = f.state == State::New ? state.replaced
                         : Exists(f.target)    ? state.old
                                               : state.missing;
            list.push_back(f.entry.target);
        }
        return state;
    };
    const auto removeBackups = [&] {
        for (const File& f : files)
            if (!f.backup.empty() && Exists(f.backup)) (void)fileops::Remove(f.backup);
    };

    const bool whole = std::none_of(files.begin(), files.end(),
                                    [](const File& f) { return f.state == State::Old; });
    if (whole) {
        // Every new content is there: the replacement is finished as it would have been.
        for (File& f : files) {
            if (f.state != State::Pending) continue;
            if (!fileops::Rename(f.temporary, f.target)) {
                r.reason = fileops::SystemReason(errno);
                break;
            }
            f.state = State::New;
            r.finished.push_back(f.entry.target);
        }
        for (const auto& in : folders) (void)fileops::SyncFolder(in);
        if (!r.reason.empty()) {
            r.outcome = Recovery::Mixed;
            r.state = stateOf();
            r.journalKept = true;
            return r;
        }
        r.outcome = Recovery::Finished;
        r.journalKept = !fileops::Remove(journal);
        // A file that held the new content already (unchanged since the generation before) was
        // not renamed; its temporary goes with the second names.
        for (const File& f : files)
            if (Exists(f.temporary)) (void)fileops::Remove(f.temporary);
        removeBackups();
        return r;
    }

    // Some new content is gone: the old files come back where their second name is.
    for (auto f = files.rbegin(); f != files.rend(); ++f) {
        if (f->state != State::New) continue;
        const bool kept = !f->backup.empty() && Exists(f->backup);
        if (!kept && f->entry.existed) continue;
        if (kept ? fileops::Rename(f->backup, f->target) : fileops::Remove(f->target)) {
            f->state = State::Old;
            r.restored.insert(r.restored.begin(), f->entry.target);
        } else if (r.reason.empty()) {
            r.reason = fileops::SystemReason(errno);
        }
    }
    for (const File& f : files)
        if (f.state != State::New && Exists(f.temporary)) (void)fileops::Remove(f.temporary);
    r.state = stateOf();
    r.outcome = r.state.replaced.empty() ? Recovery::Undone : Recovery::Mixed;
    // A failed change may go through another time; a file with no old content kept stays new.
    if (!r.reason.empty()) {
        r.journalKept = true;
        return r;
    }
    r.journalKept = !fileops::Remove(journal);
    removeBackups();
    return r;
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (IsTemporaryName(it->path().filename().string())) stale.push_back(it->path());
    }
    for (const auto& path : stale) {
        const int fd = OpenForReading(path, O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        // Removed while we hold the lock, so the writer cannot be halfway.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && LockNoWait(fd))
            (void)fileops::Remove(path);
        ::close(fd);
    }
}

}  // namespace vela
