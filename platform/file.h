// The project file: opened once, locked against a second copy of the program, written in place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vela {

class ProjectFile {
  public:
    enum class OpenStatus {
        Opened,        // an existing file, opened and locked
        Created,       // there was no file; an empty one was created and locked
        OpenFailed,    // an existing file with data could not be opened or locked
        CreateFailed,  // the file could not be created, or an empty one could not be taken
    };

    enum class Access {
        ReadWrite,  // falls back to ReadOnly for a file with data that may not be written
        ReadOnly,   // for viewing: every change fails; never creates the file
    };

    struct OpenResult {
        OpenStatus status;
        std::unique_ptr<ProjectFile> file;  // set for Opened and Created
        std::string reason;                 // the system's reason on failure
        // An interrupted change was found and undone: the file is as it was before that change.
        bool recovered = false;
        // That change would have made the file longer: it was putting a deleted record back.
        bool recoveredGrowth = false;
        // A whole journal was found that does not belong to this file as it is now (the file was
        // replaced after the crash): it was not used but set aside as StaleJournalPath.
        bool staleJournal = false;
        // The file is read-only and an interrupted change that its journal would undo is left
        // as the crash left it.
        bool journalLeft = false;
    };

    // Opens `path` for reading and writing, or creates it when absent; never truncates. A file
    // with data that may not be written (no permission, a read-only file system) is opened
    // read-only instead: see readOnly(). The file is held with an exclusive advisory lock until
    // the object is destroyed. A change that a crash interrupted (its journal is still beside
    // the file) is undone first, when the journal belongs to the file.
    static OpenResult Open(const std::filesystem::path& path, Access access = Access::ReadWrite);

    // The file `path` names: when it is a symbolic link, what the link leads to; otherwise
    // `path` as it is. The project's companion files live beside it.
    static std::filesystem::path RealPath(const std::filesystem::path& path);
    // The journal of the project file at `path`, beside the file it names.
    static std::filesystem::path JournalPath(const std::filesystem::path& path);
    // Where a journal that does not belong to the file is set aside.
    static std::filesystem::path StaleJournalPath(const std::filesystem::path& path);

    ~ProjectFile();
    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;

    std::optional<std::int64_t> Length() const;
    // Reads the file from its start into `buffers`, one after another, with as few system calls
    // as the system allows. Returns the number of bytes read (less when the file is shorter),
    // or nullopt on a read error.
    std::optional<std::size_t> ReadInto(std::span<const std::span<std::uint8_t>> buffers) const;

    // The changes. Each first checks that the path still names the file held open and finishes
    // any change left over from an earlier failure. On failure: false, and error() says why.
    //
    // Writes all of `bytes` at `offset`.
    bool WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes);
    // Cuts the file to `length` bytes.
    bool Truncate(std::int64_t length);
    // Replaces everything from `offset` on with `tail`, so that the file ends after it. A crash
    // at any moment leaves the file as it was before or as it is after: the old bytes go to a
    // journal first, which the next Open uses to undo an unfinished replacement.
    bool ReplaceTail(std::int64_t offset, std::span<const std::uint8_t> tail);

    // Why the last change failed.
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }
    // Opened for viewing only: every change fails, saying so.
    bool readOnly() const { return readOnly_; }

  private:
    // The bytes a replacement overwrote, as the journal holds them, and what it knows of the
    // file it belongs to.
    struct Undo {
        std::int64_t offset = 0;
        std::int64_t oldLength = 0;
        std::int64_t newLength = 0;
        std::vector<std::uint8_t> old;  // the file's bytes from offset to oldLength
        // Absent in a journal of the first format, which the file's length alone matched.
        bool hasOwner = true;
        std::uint64_t device = 0;  // the file's st_dev and st_ino
        std::uint64_t inode = 0;
        std::uint64_t prefixSum = 0;  // checksum of the file's bytes before offset
        // Checksum of each piece of the new tail, one per page of the file it falls into.
        std::vector<std::uint64_t> newSums;
    };

    ProjectFile(int fd, std::filesystem::path path, bool readOnly);
    bool StillOurs();
    bool BeginChange();
    bool Fail(std::string why);
    bool FailWithErrno(const char* what);
    static std::vector<std::uint8_t> JournalBytes(const Undo& undo);
    // The journal's contents, or nullopt for one cut short, damaged or of no format known.
    static std::optional<Undo> ParseJournal(std::span<const std::uint8_t> bytes);
    bool WriteJournal(const Undo& undo);
    // Puts the old bytes back and removes the journal.
    bool RollBack(const Undo& undo);
    // Whether the file is now in one of the states the replacement `undo` passes through, so
    // that the journal is this file's to undo; nullopt on a read error.
    std::optional<bool> Belongs(const Undo& undo) const;
    // Undoes what a journal left from an earlier run describes, or sets a stale one aside;
    // false when it cannot. A read-only file is left as it is.
    bool Recover(OpenResult& result);

    int fd_;
    std::filesystem::path path_;     // as the program was given it
    std::filesystem::path journal_;  // beside the real file, through a symbolic link
    bool readOnly_;
    std::string error_;
    // A replacement that failed and could not be undone yet; undone before the next change.
    std::optional<Undo> pending_;
};

}  // namespace vela
