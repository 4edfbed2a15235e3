// The few file and folder changes the program makes, each retried on EINTR, counted by
// write_faults, and failing with errno set.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vela::fileops {

// Writes all of `bytes` at `offset` (or at the current position when `offset` is negative).
bool WriteAll(int fd, std::span<const std::uint8_t> bytes, std::int64_t offset = -1);
bool WriteAll(int fd, std::string_view text);
// Reads exactly `size` bytes at `offset`; false on an error or when the file is shorter.
bool ReadExactly(int fd, std::uint8_t* out, std::size_t size, std::int64_t offset);
bool TruncateTo(int fd, std::int64_t length);
bool Sync(int fd);
// Makes the names in `folder` durable: a created, renamed or removed entry survives a power loss.
bool SyncFolder(const std::filesystem::path& folder);
bool Remove(const std::filesystem::path& path);
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
bool Link(const std::filesystem::path& from, const std::filesystem::path& to);
bool MakeFolder(const std::filesystem::path& path);
// Creates `path` for writing, or empties it when it exists; the descriptor, or -1.
int CreateForWriting(const std::filesystem::path& path);
// Creates a new file from `pattern`, whose last six characters are "XXXXXX", and returns its
// descriptor (or -1); `pattern` receives the name made.
int CreateUnique(std::string& pattern);

// What the system's error number means, for a message: Chinese for the usual causes, with the
// system's own words after them.
std::string SystemReason(int error);

// Replaces the file at `path` with `text` whole or not at all: written to a new file beside it,
// synced and renamed over it. On failure `reason` says why and the file is as it was.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text, std::string& reason);

}  // namespace vela::fileops
