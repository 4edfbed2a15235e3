// SHA-1, for identifiers derived from names; nothing here has to withstand an attacker.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vela {

using Sha1Digest = std::array<std::uint8_t, 20>;

// The digest of the bytes, as FIPS 180-4 defines it.
Sha1Digest Sha1(std::string_view bytes);

}  // namespace vela
