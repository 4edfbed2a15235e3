// Well-formedness of an output file, as a strict XML parser sees it.
#pragma once

#include <string>
#include <string_view>

namespace vela::testing {

// Empty when `text` is a well-formed XML document; otherwise the parser's complaint.
std::string XmlProblem(std::string_view text);

}  // namespace vela::testing
