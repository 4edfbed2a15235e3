/*
 * Reads and writes the identity file, a list of key=value lines kept beside the project file.
 * ReadIdentity checks the whole file before it takes anything from it. It checks the size limit,
 * the final line feed, the absence of NUL and valid UTF-8, then each line's key, value and
 * uniqueness. Only when every line passes are the values handed out. IdentityText escapes
 * backslash, line feed and carriage return so that each value stays on one line, and WriteIdentity
 * hands that text to a whole-file replacement.
 */
#include "store/identity_file.h"


#include <fstream>
#include <set>
#include <sstream>

#include "platform/file.h"
#include "platform/file_ops.h"
#include "platform/text.h"

namespace vela {
namespace {

// Far more than anyone types into five fields; a larger file is no identity file.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20;

// The lead byte fixes the sequence length, so C0, C1 and F5–FF are refused as leads, and each
// continuation byte must be 10xxxxxx. Example: E0 80 80 passes both of those tests, but its second
// byte 0x80 is below 0xA0, so it is an overlong form and is refused.
bool ValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        std::size_t n = b0 < 0x80                  ? 1
                        : b0 >= 0xC2 && b0 <= 0xDF ? 2
                        : b0 >= 0xE0 && b0 <= 0xEF ? 3
                        : b0 >= 0xF0 && b0 <= 0xF4 ? 4
                                                   : 0;
        // A sequence running past the end of the text is a cut-off character.
        if (n == 0 || i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        const auto b1 = n > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F) || (b0 == 0xF0 && b1 < 0x90) ||
            (b0 == 0xF4 && b1 > 0x8F))
            return false;
        i += n;
    }
    return true;
}

// Only these three characters are escaped, so no raw line feed reaches the file. For example, a
// backslash followed by a line feed becomes four characters: two backslashes, then a backslash and
// "n". An '=' needs no escape because the reader splits each line at its first '='.
std::string Escaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

// At least one character, and only lowercase ASCII letters and underscores, so a line that starts
// with '=' has an empty key and is refused.
bool ValidKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
    return true;
}

}  // namespace

std::filesystem::path IdentityPath(const std::filesystem::path& projectPath) {
    // Beside the real file, as its journal is: the same project reached through a symbolic link
    // or from its own folder has one identity.
    std::filesystem::path path = ProjectFile::RealPath(projectPath);
    // `+=` extends the file name itself rather than adding a path component as `/` would.
    path += ".identity";
    return path;
}

IdentityRead ReadIdentity(const std::filesystem::path& path, IdentityValues& values) {
    // Cleared first so that every early return leaves it empty.
    values.clear();
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        // Only "no such file" means Missing; any other failure to look at the path, such as a
        // refused permission, counts as Damaged.
        return ec && ec != std::errc::no_such_file_or_directory ? IdentityRead::Damaged
                                                                : IdentityRead::Missing;
    }
    // A folder or other non-regular file gets a size past the limit, so it falls into Damaged
    // without being read.
    const auto size = std::filesystem::is_regular_file(status)
                          ? std::filesystem::file_size(path, ec)
                          : kLargestFile + 1;
    if (ec || size > kLargestFile) return IdentityRead::Damaged;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (!in && !in.eof()) return IdentityRead::Damaged;
    const std::string text = buffer.str();
    // Every line ends with its line feed: a file cut short is damaged, not shorter.
    if (!text.empty() && text.back() != '\n') return IdentityRead::Damaged;
    if (text.find('\0') != std::string::npos || !ValidUtf8(text)) return IdentityRead::Damaged;

    IdentityValues read;
    std::set<std::string, std::less<>> seen;
    std::size_t start = 0;
    while (start < text.size()) {
        // Because the text ends with a line feed, this search always succeeds and `end` is never
        // npos.
        const std::size_t end = text.find('\n', start);
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        const std::size_t equals = line.find('=');
        // A line without '=', an empty line included, spoils the whole file; the split is at the
        // first '=', so the value may hold more.
        if (equals == std::string_view::npos) return IdentityRead::Damaged;
        const std::string_view key = line.substr(0, equals);
        std::string value;
        if (!ValidKey(key) || !UnescapeBackslashes(line.substr(equals + 1), value, false))
            return IdentityRead::Damaged;
        // A key seen twice makes the file Damaged rather than letting one value win.
        if (!seen.emplace(key).second) return IdentityRead::Damaged;
        read.emplace_back(std::string(key), std::move(value));
    }
    // Handed out only after every line has parsed, so a bad last line still leaves `values` empty.
    values = std::move(read);
    return IdentityRead::Read;
}

std::string IdentityText(const IdentityValues& values) {
    std::string text;
    // Keys are written as given, in order; only keys made of lowercase letters and underscores,
    // each appearing once, read back as Read.
    for (const auto& [key, value] : values) text += key + "=" + Escaped(value) + "\n";
    return text;
}

bool WriteIdentity(const std::filesystem::path& path, const IdentityValues& values,
                   std::string& reason) {
    return fileops::ReplaceFile(path, IdentityText(values), reason);
}

}  // namespace vela
