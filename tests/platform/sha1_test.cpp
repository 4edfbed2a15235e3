/*
 * Checks Sha1 against known digests of standard messages and of patterned messages whose lengths
 * sit at the 64-byte block edges. Each digest is compared as lowercase hex text.
 */
#include "platform/sha1.h"

#include <gtest/gtest.h>

#include <string>

namespace vela {
namespace {

// Each byte becomes two hex digits, high nibble first, so 0xA9 gives "a9" and the twenty digest
// bytes give forty characters.
std::string Hex(const Sha1Digest& digest) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

// `size` bytes that are not all alike, so that a byte taken from the wrong place shows.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    // Byte i is (i*7+3) mod 256, so bytes 0, 1 and 2 are 3, 10 and 17. Because 7 is odd, the
    // values run through all 256 before repeating.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 256);
    return bytes;
}

TEST(Sha1Test, GivesTheDigestsOfTheStandardMessages) {
    struct Case {
        std::string message;
        std::string digest;
    };
    const Case cases[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrl"
         "mnopqrsmnopqrstnopqrstu",
         "a49b2446a02c645bf419f995b67091253a04a259"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(Sha1(c.message)), c.digest) << "message of " << c.message.size() << " bytes";
}

// Around 55 and 56 bytes the padding needs a second block; at 64 the message fills one whole.
TEST(Sha1Test, MessagesAroundTheBlockBoundariesArePaddedRight) {
    struct Case {
        std::size_t size;
        std::string digest;
    };
    // 55+1+8 = 64 is the most that still fits one block, so at 56 the padding spills into a second
    // block. 119 and 120 are the same edge one block later, and 128 ends exactly on a block, as 64
    // does.
    const Case cases[] = {
        {55, "ddf57317ef34bfee3b6df83d359098930eb278bc"},
        {56, "a0d492bb0fc889d0eca3bc137066ab6f4f74f369"},
        {63, "c55856749bef509bdfe6bfebfc7bf4e793e82132"},
        {64, "bede92be29c3874e1b54ddc77988d606fc857a8e"},
        {65, "b05a80522b053d6dc7e0a517d0e70212c7dad11f"},
        {119, "504e27376a6e0f0dba8295b85cb25dc4dfa17d23"},
        {120, "82134b02fb3f702491be9bed581eeab59334acb2"},
        {128, "a09133e6730ffe899efb70204cb5646cd5dc24ee"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(Sha1(Pattern(c.size))), c.digest) << c.size;
}

}  // namespace
}  // namespace vela
