/*
 * Tests name-based UUIDs and their text form. NameBasedUuid takes a 16-byte namespace and a name,
 * and UuidText renders the resulting 16 bytes as text. One test compares results against ids
 * computed elsewhere, one checks the version and variant bits over many names, and one checks the
 * grouping and case of the text, including for the all-zero id.
 */
#include "platform/uuid.h"

#include <gtest/gtest.h>

#include <string>

namespace vela {
namespace {

constexpr Uuid kDnsNamespace = {0x6B, 0xA7, 0xB8, 0x10, 0x9D, 0xAD, 0x11, 0xD1,
                                0x80, 0xB4, 0x00, 0xC0, 0x4F, 0xD4, 0x30, 0xC8};
constexpr Uuid kUrlNamespace = {0x6B, 0xA7, 0xB8, 0x11, 0x9D, 0xAD, 0x11, 0xD1,
                                0x80, 0xB4, 0x00, 0xC0, 0x4F, 0xD4, 0x30, 0xC8};

// The expected ids were computed independently with Python's uuid.uuid5.
TEST(UuidTest, NameBasedUuidsUnderTheWellKnownNamespaces) {
    // The namespace is held by reference, which works because the constexpr arrays it refers to
    // outlive the cases.
    struct Case {
        const Uuid& space;
        std::string name;
        std::string uuid;
    };
    const Case cases[] = {
        {kDnsNamespace, "python.org", "886313E1-3B8A-5372-9B90-0C9AEE199E5D"},
        {kDnsNamespace, "", "4EBD0208-8328-5D69-8C44-EC50939C0967"},
        {kDnsNamespace, "例子.测试", "113C657C-2554-53E6-9E3F-9FAB2DD3C76E"},
        {kUrlNamespace, "http://example.com/", "0A300EE9-F9E4-5697-A51A-EFC7FAFABA67"},
        // With the namespace in front, the name runs into a second block.
        {kUrlNamespace, std::string(100, 'a'), "864949EB-2508-5B93-A1E7-0FE6CA888495"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UuidText(NameBasedUuid(c.space, c.name)), c.uuid) << c.name;
}

TEST(UuidTest, EveryNameGetsVersionFiveAndTheRfcVariant) {
    for (int i = 0; i < 200; ++i) {
        const std::string name = "mod" + std::to_string(i);
        const Uuid uuid = NameBasedUuid(kDnsNamespace, name);
        // The version sits in the high nibble of byte 6, so a byte of 0x5X shifted right by 4
        // gives 5.
        EXPECT_EQ(uuid[6] >> 4, 5) << name;
        // The top two bits of byte 8 must read binary 10, so masking with 0xC0 has to leave
        // exactly 0x80.
        EXPECT_EQ(uuid[8] & 0xC0, 0x80) << name;
    }
}

TEST(UuidTest, TextIsUpperCaseHexInFiveGroups) {
    const Uuid uuid = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF,
                       0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10};
    EXPECT_EQ(UuidText(uuid), "01234567-89AB-CDEF-FEDC-BA9876543210");
    EXPECT_EQ(UuidText(Uuid{}), "00000000-0000-0000-0000-000000000000");
}

}  // namespace
}  // namespace vela
