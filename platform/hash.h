// A fast hash of bytes for the program's own tables: sixteen bytes a step in two independent
// lanes. It spreads the bits of texts such as rows and keys well enough for open addressing; a
// collision costs a comparison, and nothing here has to withstand an attacker.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vela {

inline std::uint64_t HashBytes(std::string_view bytes) {
    constexpr std::uint64_t kOdd1 = 0x9E3779B97F4A7C15ull;
    constexpr std::uint64_t kOdd2 = 0xC2B2AE3D27D4EB4Full;
    const auto word = [&](std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, bytes.data() + at, 8);
        return w;
    };
    std::uint64_t a = bytes.size() * kOdd1;
    std::uint64_t b = ~a;
    std::size_t at = 0;
    for (; at + 16 <= bytes.size(); at += 16) {
        a = std::rotl((a ^ word(at)) * kOdd1, 29);
        b = std::rotl((b ^ word(at + 8)) * kOdd2, 31);
    }
    if (at + 8 <= bytes.size()) {
        a = std::rotl((a ^ word(at)) * kOdd1, 29);
        at += 8;
    }
    if (at < bytes.size()) {
        // The last bytes as a copy of them into a zeroed word would give; a text of a word or
        // more gives them by one load that ends at its end, without a copy of variable length.
        const std::size_t rest = bytes.size() - at;
        std::uint64_t last = 0;
        if (bytes.size() >= 8)
            last = word(bytes.size() - 8) >> (8 * (8 - rest));
        else
            std::memcpy(&last, bytes.data() + at, rest);
        b = std::rotl((b ^ last) * kOdd2, 31);
    }
    std::uint64_t h = a ^ std::rotl(b, 17);
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return h;
}

}  // namespace vela
