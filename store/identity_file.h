// The mod's identity kept beside the project file, so that the main window's identity fields
// come back at the next start. A small UTF-8 text, one "key=value" line per field; a backslash
// in a value stands before "n" (a line feed), "r" (a carriage return) or another backslash.
// The project file's format does not change.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vela {

// Keys and values in file order.
using IdentityValues = std::vector<std::pair<std::string, std::string>>;

// "vela.dat" -> "vela.dat.identity", in the same folder; when the project file is a symbolic
// link, beside the file it leads to.
std::filesystem::path IdentityPath(const std::filesystem::path& projectPath);

enum class IdentityRead {
    Missing,  // no file: the defaults stand
    Read,
    Damaged,  // unreadable or not of this form: nothing is taken from it
};

// Reads the file at `path` into `values`, which is left empty unless the result is Read.
IdentityRead ReadIdentity(const std::filesystem::path& path, IdentityValues& values);

// The file's text for `values`.
std::string IdentityText(const IdentityValues& values);

// Writes `values` to a new file beside `path` and renames it over `path`: a crash leaves the old
// file or the new one, whole. False, with the reason, when it could not.
bool WriteIdentity(const std::filesystem::path& path, const IdentityValues& values,
                   std::string& reason);

}  // namespace vela
