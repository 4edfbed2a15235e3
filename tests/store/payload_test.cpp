/*
 * Checks the bytes PayloadWriter produces and how PayloadReader reads them back, including from
 * damaged input. Integers are stored as little-endian 32-bit words, and each string as a length
 * word followed by its bytes and a NUL. A tagged tag/value pair is written only when its value
 * differs from its default. An optional tail of trait links ends with its own byte length. Reads
 * must follow the order the fields were written in: once a field does not fit, the reader is
 * exhausted, and every later read gives an empty string, 0 or the default. ParseEditInteger is
 * tested on its own at the end.
 */
#include "store/payload.h"

#include <gtest/gtest.h>

#include <vector>

namespace vela {
namespace {

// Copies only the first used() bytes, so the comparisons never see whatever lies past them in the
// writer's buffer.
std::vector<std::uint8_t> Bytes(const PayloadWriter& w) {
    return std::vector<std::uint8_t>(w.data(), w.data() + w.used());
}

TEST(PayloadWriterTest, EncodesEveryFieldKind) {
    PayloadWriter w;
    w.PutInt(-2);
    w.PutString("");
    w.PutString("A名");
    w.PutTagged(0, 1, 1);   // default: nothing
    w.PutTagged(7, 0, -1);  // differs: the pair
    w.PutInt(1);            // a flag-guarded group: 1 and its field
    w.PutInt(42);
    w.PutInt(0);  // an absent group
    // A string's length word counts its NUL, so "" has length 1, and the PutTagged call for tag 0
    // adds nothing because its value and default are both 1.
    const std::vector<std::uint8_t> expected = {
        0xFE, 0xFF, 0xFF, 0xFF,                      // -2
        1,    0,    0,    0,    0,                   // "" takes 5 bytes
        4,    0,    0,    0,    'A', 0xC3, 0xFB, 0,  // "A名" in 936 with its NUL
        7,    0,    0,    0,    0,   0,    0,    0,  // tag 7, value 0
        1,    0,    0,    0,    42,  0,    0,    0, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(w), expected);
    EXPECT_FALSE(w.overflowed());
}

TEST(PayloadWriterTest, TailWithoutLinksIsZeroZeroEight) {
    PayloadWriter w;
    w.PutString("X");
    w.BeginTail();
    w.PutLink(false, 0, "", "");
    w.PutLink(false, 0, "", "");
    w.EndTail();
    // Each absent link is a single zero word, and EndTail closes the tail with its byte length: 8
    // here, covering the two link words.
    const std::vector<std::uint8_t> expected = {2, 0, 0, 0, 'X', 0, 0, 0, 0,
                                                0, 0, 0, 0, 0,   8, 0, 0, 0};
    EXPECT_EQ(Bytes(w), expected);
    PayloadReader r(w.data(), w.used());
    ASSERT_TRUE(r.TailLinks().has_value());
    // A tail whose links are all absent still parses, so has_value is true with an empty list,
    // unlike the damaged tails further down.
    EXPECT_TRUE(r.TailLinks()->empty());
}

TEST(PayloadWriterTest, TailLinksReadBackInOrder) {
    PayloadWriter w;
    w.PutString("Rome2");
    w.PutInt(5);
    w.BeginTail();
    w.PutLink(true, 0, "BUILDING_Bath2", "TRAIT_CIVILIZATION_BUILDING_BATH2");
    w.PutLink(true, 1, "UNIT_Legion2", "TRAIT_CIVILIZATION_UNIT_LEGION2");
    w.EndTail();
    // TailLinks finds the tail from the payload's last word, so the leading string and integer
    // need not be read first.
    const auto links = PayloadReader(w.data(), w.used()).TailLinks();
    ASSERT_TRUE(links.has_value());
    ASSERT_EQ(links->size(), 2u);
    EXPECT_EQ((*links)[0], (TraitLink{0, "BUILDING_Bath2", "TRAIT_CIVILIZATION_BUILDING_BATH2"}));
    EXPECT_EQ((*links)[1], (TraitLink{1, "UNIT_Legion2", "TRAIT_CIVILIZATION_UNIT_LEGION2"}));
}

TEST(PayloadWriterTest, ExactFitIsAcceptedAndOneByteMoreOverflows) {
    // 4 + n = 4084 fills the payload exactly.
    const std::string fits(4084 - 4 - 1, 'a');
    // 4084 - 4 - 1 leaves room for the length word and the NUL, so this string fills
    // kPayloadCapacity to the byte.
    PayloadWriter exact;
    exact.PutString(fits);
    EXPECT_FALSE(exact.overflowed());
    EXPECT_EQ(exact.used(), kPayloadCapacity);

    PayloadWriter over;
    over.PutString(fits + "a");
    EXPECT_TRUE(over.overflowed());
    // A field that does not fit is not written even in part: used stays 0, and only the overflow
    // flag records the refusal.
    EXPECT_EQ(over.used(), 0);

    PayloadWriter full;
    full.PutString(fits);
    full.PutInt(1);  // nothing more fits
    full.PutTagged(3, 1, 0);
    // After the payload is full, the integer and the differing pair are both refused; used stays
    // at capacity and the flag stays set.
    EXPECT_TRUE(full.overflowed());
    EXPECT_EQ(full.used(), kPayloadCapacity);

    // Text far larger than a record is refused, never stored as a short field.
    PayloadWriter huge;
    huge.PutString(std::string(100000, 'b'));
    EXPECT_TRUE(huge.overflowed());
    EXPECT_EQ(huge.used(), 0);
}

TEST(PayloadReaderTest, ReadsTaggedFieldsInOrderWithDefaults) {
    PayloadWriter w;
    w.PutString("Harbor2");
    w.PutString("港口2");
    w.PutString("描述");
    w.PutTagged(0, 0, 1);
    w.PutTagged(5, 3, 0);
    w.PutTagged(23, 1, 0);
    PayloadReader r(w.data(), w.used());
    EXPECT_EQ(r.GetString(), "Harbor2");
    EXPECT_EQ(r.GetString(), "港口2");
    EXPECT_EQ(r.GetString(), "描述");
    // Tag 0 was written because 0 differs from its default 1, so the stored 0 comes back here.
    EXPECT_EQ(r.TakeTagged(0, 1), 0);
    // TakeTagged consumes the next pair only when its tag matches; tags 1 and 4 precede the
    // pending tag 5, so they give their defaults and leave that pair for the later call.
    EXPECT_EQ(r.TakeTagged(1, 0), 0);
    EXPECT_EQ(r.TakeTagged(4, 9), 9);
    EXPECT_EQ(r.TakeTagged(5, 0), 3);
    EXPECT_EQ(r.TakeTagged(7, -1), -1);
    EXPECT_EQ(r.TakeTagged(23, 0), 1);
    EXPECT_TRUE(r.AtEnd());
    // Reading past a clean end gives the default without exhausting the reader, unlike the cut
    // pair in HalfATaggedPairReadsAsDefault.
    EXPECT_EQ(r.TakeTagged(24, 6), 6);
    EXPECT_FALSE(r.exhausted());
}

TEST(PayloadReaderTest, AllDefaultFieldsLeaveNoPairs) {
    PayloadWriter w;
    w.PutString("");
    for (int tag = 0; tag < 24; ++tag) w.PutTagged(tag, tag == 0 ? 1 : 0, tag == 0 ? 1 : 0);
    // Only the 5 bytes of the empty string remain, since every tagged value equals its default.
    EXPECT_EQ(w.used(), 5);
    PayloadReader r(w.data(), w.used());
    EXPECT_EQ(r.GetString(), "");
    // Defaults other than the written ones come back unchanged, showing that an absent pair reads
    // as whatever default the reader passes.
    for (int tag = 0; tag < 24; ++tag) EXPECT_EQ(r.TakeTagged(tag, 100 + tag), 100 + tag);
}

// A damaged payload: the reader stops at the first field that does not fit, and every later
// field reads as absent. Nothing outside [0, used) is ever read.
TEST(PayloadReaderTest, DamagedPayloadsExhaustTheReader) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::int32_t used;
        std::string first;  // the string field read first
        std::int32_t next;  // the integer read after it
        bool exhausted;
    };
    // A length of 0 counts as damage, since every stored string holds at least its NUL; a length
    // with no NUL inside it still reads its bytes; a used above the payload still reads the fields
    // that are present.
    const Case cases[] = {
        {"string length past used", {50, 0, 0, 0, 'a', 0, 9, 0, 0, 0}, 10, "", 0, true},
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}, 6, "", 0, true},
        {"zero length", {0, 0, 0, 0, 9, 0, 0, 0}, 8, "", 0, true},
        {"length without NUL", {2, 0, 0, 0, 'a', 'b', 7, 0, 0, 0}, 10, "ab", 7, false},
        {"integer cut by used", {2, 0, 0, 0, 'a', 0, 7, 0}, 8, "a", 0, true},
        {"used above the payload", {2, 0, 0, 0, 'a', 0, 7, 0, 0, 0}, 99999, "a", 7, false},
        {"negative used", {2, 0, 0, 0, 'a', 0}, -5, "", 0, true},
    };
    for (const Case& c : cases) {
        // Pads each case with zeros to a whole payload, so every read stays inside this vector
        // whatever used claims.
        std::vector<std::uint8_t> payload(kPayloadCapacity, 0);
        std::copy(c.bytes.begin(), c.bytes.end(), payload.begin());
        PayloadReader r(payload.data(), c.used);
        EXPECT_EQ(r.GetString(), c.first) << c.what;
        EXPECT_EQ(r.GetInt(), c.next) << c.what;
        EXPECT_EQ(r.exhausted(), c.exhausted) << c.what;
        // Once exhausted, the reader gives empty and default values even though bytes remain.
        if (c.exhausted) {
            EXPECT_EQ(r.GetString(), "") << c.what;
            EXPECT_EQ(r.TakeTagged(0, 77), 77) << c.what;
        }
    }
}

TEST(PayloadReaderTest, HalfATaggedPairReadsAsDefault) {
    const std::vector<std::uint8_t> bytes = {5, 0, 0, 0, 3, 0, 0, 0, 9, 0, 0, 0};
    PayloadReader r(bytes.data(), 12);
    EXPECT_EQ(r.TakeTagged(5, 0), 3);
    EXPECT_EQ(r.TakeTagged(9, -1), -1);  // 4 bytes left: no whole pair
    // A cut pair, unlike a clean end, exhausts the reader.
    EXPECT_TRUE(r.exhausted());
}

TEST(PayloadReaderTest, DamagedTailsGiveNoLinks) {
    auto tail = [](std::vector<std::uint8_t> bytes) {
        std::vector<std::uint8_t> payload(kPayloadCapacity, 0);
        std::copy(bytes.begin(), bytes.end(), payload.begin());
        return PayloadReader(payload.data(), static_cast<std::int32_t>(bytes.size())).TailLinks();
    };
    EXPECT_FALSE(tail({}).has_value());                                      // no room for L
    // L = 200 would put the tail's start far before the 12 used bytes.
    EXPECT_FALSE(tail({0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0}).has_value());  // before the payload
    EXPECT_FALSE(tail({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}).has_value());    // negative L
    EXPECT_FALSE(tail({0, 0, 0, 0, 4, 0, 0, 0}).has_value());                // one link missing
    // A present link whose strings run past the tail.
    EXPECT_FALSE(tail({1, 0, 0, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0}).has_value());
    // Two absent link words followed by L = 8 make a whole tail, even with no fields before it.
    EXPECT_TRUE(tail({0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0}).has_value());
}

}  // namespace
}  // namespace vela

namespace vela {
namespace {

TEST(ParseEditIntegerTest, ReadsLikeTheEditBoxesDo) {
    // Leading whitespace is skipped, a sign must sit directly before the digits, digits are read
    // up to the first non-digit, values beyond int32 clamp to its limits, and no digits at all
    // gives 0.
    const std::pair<std::string_view, std::int32_t> cases[] = {
        {"", 0},
        {"abc", 0},
        {"120", 120},
        {"  -5", -5},
        {"+7", 7},
        {"12abc", 12},
        {"1 2", 1},
        {"- 3", 0},
        {"\t42", 42},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999", INT32_MIN},
        {"99999999999999999999", INT32_MAX},
        {"０", 0},  // full-width digits are not digits
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseEditInteger(text), value) << text;
}

}  // namespace
}  // namespace vela
