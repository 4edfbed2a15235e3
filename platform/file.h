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
    };

    // Opens `path` for reading and writing, or creates it when absent; never truncates.
    // The file is held with an exclusive advisory lock until the object is destroyed.
    static OpenResult Open(const std::filesystem::path& path);

    ~ProjectFile();
    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;

    std::optional<std::int64_t> Length() const;
    // Reads the whole file; false on a read error.
    bool ReadAll(std::vector<std::uint8_t>& out) const;
    // Reads the file from its start into `buffers`, one after another, with as few system calls
    // as the system allows. Returns the number of bytes read (less when the file is shorter),
    // or nullopt on a read error.
    std::optional<std::size_t> ReadInto(std::span<const std::span<std::uint8_t>> buffers) const;
    // Writes all of `bytes` at `offset`; false when any of it could not be written.
    bool WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes);
    bool Truncate(std::int64_t length);

    const std::filesystem::path& path() const { return path_; }

  private:
    ProjectFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    int fd_;
    std::filesystem::path path_;
};

}  // namespace vela
