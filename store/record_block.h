// One saved definition: a 4096-byte image of index, kind, used length and payload.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace vela {

inline constexpr int kBlockSize = 4096;
inline constexpr int kHeaderSize = 12;
inline constexpr int kPayloadCapacity = kBlockSize - kHeaderSize;  // 4084

// A record's kind: the line of the table of kinds that describes it, which is also the index of
// the main window's tab whose page edits it.
enum class RecordKind : std::int32_t {};

inline std::int32_t LoadLE32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

inline void StoreLE32(std::uint8_t* p, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

struct RecordBlock {
    std::array<std::uint8_t, kBlockSize> image{};

    std::int32_t index() const { return LoadLE32(image.data()); }
    std::int32_t kind() const { return LoadLE32(image.data() + 4); }
    // The used length as stored; may be anything in a damaged file.
    std::int32_t storedUsed() const { return LoadLE32(image.data() + 8); }
    // The used length limited to the payload, which is all a reader may look at.
    std::int32_t used() const { return std::clamp(storedUsed(), 0, kPayloadCapacity); }

    void setIndex(std::int32_t v) { StoreLE32(image.data(), v); }
    void setKind(std::int32_t v) { StoreLE32(image.data() + 4, v); }
    void setUsed(std::int32_t v) { StoreLE32(image.data() + 8, v); }

    const std::uint8_t* payload() const { return image.data() + kHeaderSize; }
    std::uint8_t* payload() { return image.data() + kHeaderSize; }
};

}  // namespace vela
