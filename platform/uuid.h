// Name-based UUIDs (version 5): the same namespace and name give the same UUID everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vela {

using Uuid = std::array<std::uint8_t, 16>;

// The version 5 UUID of the bytes of `name` under `space` (RFC 4122, section 4.3).
Uuid NameBasedUuid(const Uuid& space, std::string_view name);

// 8-4-4-4-12 hexadecimal digits, upper case.
std::string UuidText(const Uuid& uuid);

}  // namespace vela
