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

    struct OpenResult {
        OpenStatus status;
        std::unique_ptr<ProjectFile> file;  // set for Opened and Created
        std::string reason;                 // the system's reason on failure
        // An interrupted change was found and undone: the file is as it was before that change.
        bool recovered = false;
        // That change would have made the file longer: it was putting a deleted record back.
        bool recoveredGrowth = false;
    };

    // Opens `path` for reading and writing, or creates it when absent; never truncates.
    // The file is held with an exclusive advisory lock until the object is destroyed. A change
    // that a crash interrupted (its journal is still beside the file) is undone first.
    static OpenResult Open(const std::filesystem::path& path);

    // The journal beside the project file at `path`.
    static std::filesystem::path JournalPath(const std::filesystem::path& path);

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

  private:
    // The bytes a replacement overwrote, as the journal holds them.
    struct Undo {
        std::int64_t offset = 0;
        std::int64_t oldLength = 0;
        std::int64_t newLength = 0;
        std::vector<std::uint8_t> old;  // the file's bytes from offset to oldLength
    };

    ProjectFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    bool StillOurs();
    bool BeginChange();
    bool Fail(std::string why);
    bool FailWithErrno(const char* what);
    bool WriteJournal(const Undo& undo);
    // Puts the old bytes back and removes the journal.
    bool RollBack(const Undo& undo);
    // Undoes what a journal left from an earlier run describes; false when it cannot.
    // `growth` tells whether the change undone would have made the file longer.
    bool Recover(bool& recovered, bool& growth);

    int fd_;
    std::filesystem::path path_;
    std::string error_;
    // A replacement that failed and could not be undone yet; undone before the next change.
    std::optional<Undo> pending_;
};

}  // namespace vela
