#include "platform/text.h"

#include <gtest/gtest.h>

namespace vela {
namespace {

TEST(TextTest, ConvertsToCodePage936AndBack) {
    struct Case {
        std::string utf8;
        std::string ansi;
    };
    const Case cases[] = {
        {"", ""},
        {"Harbor2", "Harbor2"},
        {"名称", "\xC3\xFB\xB3\xC6"},
        {"粮仓 A", "\xC1\xB8\xB2\xD6 A"},
        {"€", "\x80"},  // the euro sign of the Windows form of 936
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
        EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8) << c.utf8;
    }
}

TEST(TextTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToAnsi("a\xF0\x9F\x98\x80z"), "a?z");  // emoji
    EXPECT_EQ(Utf8ToAnsi("\xD8\xA7"), "?");              // Arabic alef
    EXPECT_EQ(AnsiToUtf8(Utf8ToAnsi("名\xF0\x9F\x98\x80")), "名?");
    EXPECT_EQ(Utf8ToAnsi("\xFF"), "?");  // invalid UTF-8
}

TEST(TextTest, UnstorableCharactersNameEveryCharacterTheCodePageLoses) {
    using Lost = std::vector<std::string>;
    struct Case {
        std::string utf8;
        Lost lost;
    };
    const Case cases[] = {
        {"", {}},
        {"Harbor2 ?", {}},
        {"名称€", {}},
        // Each once, in the order they first appear; the euro sign is kept.
        {"\xF0\x9F\x98\x80한ħ€ä\xF0\x9F\x98\x80", {"\xF0\x9F\x98\x80", "한", "ħ", "ä"}},
        {std::string("A\0B", 3), {std::string(1, '\0')}},
        {"a\xFF"
         "b",
         {"\xEF\xBF\xBD"}},  // not UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(UnstorableCharacters(c.utf8), c.lost) << c.utf8;
}

TEST(TextTest, BackslashEscapesAreUndoneAndUnknownOnesRefused) {
    std::string out;
    EXPECT_TRUE(UnescapeBackslashes("a\\\\b\\nc\\rd\\te", out, true));
    EXPECT_EQ(out, "a\\b\nc\rd\te");
    // A file that never escapes tabs takes none.
    EXPECT_FALSE(UnescapeBackslashes("d\\te", out, false));
    for (std::string_view bad : {"a\\", "\\x", "\\0"})
        EXPECT_FALSE(UnescapeBackslashes(bad, out, true)) << bad;
}

TEST(TextTest, InvalidCodePageBytesDecodeWithoutReadingPastThem) {
    // A lone lead byte at the end, bytes never valid in 936, a lead byte before a NUL.
    for (std::string bytes : {std::string("\x81"), std::string("\xFF\xFF"), std::string("a\x81"),
                              std::string("\x81\0b", 3)}) {
        const std::string text = AnsiToUtf8(bytes);
        EXPECT_FALSE(text.empty());
    }
}

// Names are decoded by a table of the converter's own results: every double-byte code, every
// single byte and texts mixing them with bad bytes decode exactly as the converter decodes them.
TEST(TextTest, TheTableDecodesAsTheConverterDoes) {
    int mismatches = 0;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        const std::string one(1, static_cast<char>(lead));
        EXPECT_EQ(AnsiToUtf8(one), AnsiToUtf8ByConverter(one)) << lead;
        for (int trail = 0x00; trail <= 0xFF; ++trail) {
            const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
            if (AnsiToUtf8(pair) != AnsiToUtf8ByConverter(pair) && ++mismatches <= 5)
                ADD_FAILURE() << std::hex << lead << " " << trail;
        }
    }
    EXPECT_EQ(mismatches, 0);
    const std::string texts[] = {
        "Vela\xBD\xA8\xD6\xFE"
        "1",                     // "Vela建筑1"
        "\xA1\xA1\x80\xD6\xD0",  // a full-width space, the euro sign, "中"
        "\xD6\xD0\xFF\xCE\xC4",  // a byte no code starts with
        "\xD6",                  // a lead byte at the end
        "\xD6\x7F\xD0",          // a trail byte no code has
        std::string("\xD6\xD0\0\xCE\xC4", 5),
    };
    for (const std::string& text : texts)
        EXPECT_EQ(AnsiToUtf8(text), AnsiToUtf8ByConverter(text)) << text;
    EXPECT_EQ(AnsiToUtf8("Vela\xBD\xA8\xD6\xFE"
                         "1"),
              "Vela建筑1");
}

}  // namespace
}  // namespace vela
