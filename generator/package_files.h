// Writing the files of a package so that they are all new or all keep their old content, and
// finishing the replacement a kill cut off.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vela {

// Temporary files of ours: this prefix and six letters or digits. Short, so that they fit
// whenever the files they stand for do.
inline constexpr std::string_view kTemporaryPrefix = ".vela-tmp-";
// The journal of a generation, in the mod folder while its files are being replaced: each
// file's target, its new content's temporary and digest, and the second name of its old content.
inline constexpr std::string_view kJournalName = ".vela-generation";

// Whether a commit syncs what it writes, so that after a power loss the package is wholly old or
// wholly new. Only a measurement of the writing itself leaves it to the system.
enum class Durability { Synced, Unsynced };

struct PackageFile {
    std::filesystem::path path;
    std::string_view content;
};

// The package's files after a replacement stopped, by their names under the mod folder
// ("Data/N_GameplayData.xml").
struct PackageState {
    std::vector<std::string> replaced;  // hold the new content
    std::vector<std::string> old;       // hold what they held before
    std::vector<std::string> missing;   // new files of the package not written yet
};

struct CommitFailure {
    std::filesystem::path path;  // the file that could not be written
    std::string reason;
    // Empty `state.replaced` when every file is as it was; otherwise the journal stays, and the
    // next recovery finishes the replacement (`resumable`: nothing was put back) or puts back
    // what it can.
    PackageState state;
    bool resumable = false;
};

// Held by whoever replaces the files of the package in a folder: a generation, a recovery.
// Taken without waiting; released when destroyed.
class PackageFolderLock {
  public:
    explicit PackageFolderLock(const std::filesystem::path& folder);
    ~PackageFolderLock();
    PackageFolderLock(const PackageFolderLock&) = delete;
    PackageFolderLock& operator=(const PackageFolderLock&) = delete;

    bool held() const { return held_; }
    // Why it is not held: the system's error number, EWOULDBLOCK while another holds it.
    int error() const { return error_; }

  private:
    int fd_ = -1;
    bool held_ = false;
    int error_ = 0;
};

// Writes every content to a temporary file beside its target; once all are written and synced,
// writes the journal into `folder` (the mod folder, under which every target stands) and renames
// the temporaries over the targets. A rename that fails puts the renamed ones back when each can
// be; when one cannot (no second name of its old content), the journal stays for the next
// recovery and `failure.state` says which files are new. The caller holds the folder's lock.
bool CommitPackageFiles(const std::filesystem::path& folder, std::span<const PackageFile> files,
                        CommitFailure& failure, Durability durability = Durability::Synced);

// What a recovery found and did.
struct Recovery {
    enum Outcome {
        None,      // no journal: no replacement was cut off
        Finished,  // every file holds the new content now
        Undone,    // the new content was incomplete: every file holds its old content again
        Mixed,     // some files new, some old, as `state` says; `reason` when a change failed
        Damaged,   // a journal that could not be read; removed, the files as they are
    };
    Outcome outcome = None;
    std::vector<std::string> finished;  // replaced by this recovery (Finished)
    std::vector<std::string> restored;  // put back by this recovery (Undone, Mixed)
    PackageState state;                 // Mixed
    std::string reason;                 // the change that failed, when one did
    bool journalKept = false;           // the next recovery tries again
};

// Finishes a replacement that the journal in `folder` shows was cut off: renames the remaining
// temporaries over their targets when every new content is whole, otherwise puts back the old
// contents it can. The caller holds the folder's lock.
Recovery RecoverPackageFiles(const std::filesystem::path& folder);

// Removes temporary files of ours that an earlier run left in `folder` (a kill while
// generating); files another copy of the program is still writing are left alone. Run after the
// recovery, which needs those a journal names.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace vela
