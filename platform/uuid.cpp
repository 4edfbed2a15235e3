/*
 * Makes version 5 UUIDs by hashing the namespace bytes followed by the name with Sha1 and keeping
 * the first 16 of its 20 bytes, and prints them as 36-character text.
 */
#include "platform/uuid.h"

#include <algorithm>

#include "platform/sha1.h"

namespace vela {

Uuid NameBasedUuid(const Uuid& space, std::string_view name) {
    std::string input(space.begin(), space.end());
    input.append(name);
    const Sha1Digest digest = Sha1(input);
    Uuid uuid;
    std::copy_n(digest.begin(), uuid.size(), uuid.begin());
    uuid[6] = static_cast<std::uint8_t>((uuid[6] & 0x0F) | 0x50);  // version 5
    uuid[8] = static_cast<std::uint8_t>((uuid[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    return uuid;
}

std::string UuidText(const Uuid& uuid) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        // Dashes go before bytes 4, 6, 8 and 10, giving groups of 8-4-4-4-12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kDigits[uuid[i] >> 4];
        text += kDigits[uuid[i] & 0x0F];
    }
    return text;
}

}  // namespace vela
