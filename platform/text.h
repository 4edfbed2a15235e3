// Conversion between the UTF-8 used in memory and code page 936, the code page of the project file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vela {

// UTF-8 -> code page 936. A character the code page cannot hold becomes '?'.
// Invalid UTF-8 input is taken as U+FFFD, which becomes '?' as well.
std::string Utf8ToAnsi(std::string_view utf8);

// The characters of `utf8` that code page 936 cannot hold as they are, each once, in the order
// they first appear: those that become '?', those a best-fit mapping would change, and NUL,
// which ends a stored text. Each is UTF-8; a byte that is not UTF-8 is U+FFFD. Empty when the
// text is stored exactly.
std::vector<std::string> UnstorableCharacters(std::string_view utf8);

// Undoes the backslash escapes of our own text files (\\, \n, \r, and \t where `tabs` says the
// file escapes tabs) into `out`; false on a backslash that starts none of them.
bool UnescapeBackslashes(std::string_view text, std::string& out, bool tabs);

// Code page 936 -> UTF-8. Every byte of `bytes` is converted (embedded zeros included);
// bytes that are not valid 936 become U+FFFD. Never reads outside `bytes`.
std::string AnsiToUtf8(std::string_view bytes);
// The same through the converter alone: what AnsiToUtf8's table of codes is held to.
std::string AnsiToUtf8ByConverter(std::string_view bytes);

}  // namespace vela
