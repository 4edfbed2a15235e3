// Conversion between the UTF-8 used in memory and code page 936, the code page of the project file.
#pragma once

#include <string>
#include <string_view>

namespace vela {

// UTF-8 -> code page 936. A character the code page cannot hold becomes '?'.
// Invalid UTF-8 input is taken as U+FFFD, which becomes '?' as well.
std::string Utf8ToAnsi(std::string_view utf8);

// Code page 936 -> UTF-8. Every byte of `bytes` is converted (embedded zeros included);
// bytes that are not valid 936 become U+FFFD. Never reads outside `bytes`.
std::string AnsiToUtf8(std::string_view bytes);

}  // namespace vela
