// Writing the files of a package so that they are all new or all keep their old content.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vela {

// Temporary files of ours: this prefix and six letters or digits. Short, so that they fit
// whenever the files they stand for do.
inline constexpr std::string_view kTemporaryPrefix = ".vela-tmp-";

struct PackageFile {
    std::filesystem::path path;
    std::string_view content;
};

struct CommitFailure {
    std::filesystem::path path;  // the file that could not be written
    std::string reason;
};

// Writes every content to a temporary file beside its target, and renames them over the targets
// only when all were written; a rename that fails puts the renamed ones back. On failure the
// targets are as they were and no temporary file is left.
bool CommitPackageFiles(std::span<const PackageFile> files, CommitFailure& failure);

// Removes temporary files of ours that an earlier run left in `folder` (a kill while
// generating); files another copy of the program is still writing are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace vela
