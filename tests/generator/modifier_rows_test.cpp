// The rows of trait and requirement-set records.
#include <gtest/gtest.h>

#include "generator/requirement_set_record.h"
#include "generator/rows.h"
#include "generator/trait_record.h"
#include "tests/support/test_support.h"

namespace vela {
namespace {

// Encodes a record with its layout into a block, so the row writers read it as they would from a
// stored file.
template <class R, class L>
RecordBlock BlockOf(RecordKind kind, const L& layout, const R& record) {
    return testing::MakeBlock(kind, 0, [&](PayloadWriter& w) { layout.Encode(record, w); });
}

// The registries come from the test reference. rows is declared after out, registries and links,
// so its initializer sees those members already constructed.
class ModifierRowsTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::LoadTestReference(registries); }

    // Each Write opens a new record in out before writing that record's rows.
    void Write(const TraitRecord& trait) {
        out.BeginRecord();
        WriteTraitRows(rows, BlockOf(KindOf("特性"), kTraitLayout, trait));
    }
    void Write(const RequirementSetRecord& set) {
        out.BeginRecord();
        WriteRequirementSetRows(rows, BlockOf(KindOf("条件"), kRequirementSetLayout, set));
    }

    Registries registries;
    SectionBuffers out;
    std::vector<TraitLink> links;
    RowContext rows{out, registries, links};
};

// A stored argument row. Its ModifierId is already escaped, T&amp;1, matching the trait name
// "T&1".
constexpr std::string_view kAmountRow =
    "\t\t<Row>\r\n\t\t\t<ModifierId>T&amp;1</ModifierId>\r\n\t\t\t<Name>Amount</Name>\r\n"
    "\t\t\t<Value>5</Value>\r\n\t\t</Row>\r\n";

TEST_F(ModifierRowsTest, ATraitWithEveryOption) {
    TraitRecord t;
    t.name = "T&1";
    t.subject.line = 2;
    t.hasText = 1;
    t.text = "<文字>";
    t.modifierType.line = 1;
    // Owner 6 selects the owner requirement set PLAYER_IS_LOW_DIFFICULTY_HUMAN.
    t.owner = 6;
    t.permanent = 1;
    t.runOnce = 1;
    // The extra string is written only when hasExtra is set, and its quote is escaped.
    t.hasExtra = 1;
    t.extra = "a\"b";
    // The same argument row appears twice in the record.
    t.argumentRows = std::string(kAmountRow) + std::string(kAmountRow);
    Write(t);
    EXPECT_EQ(out[Section::Modifiers],
              "\t\t<Row>\r\n\t\t\t<ModifierId>T&amp;1</ModifierId>\r\n"
              "\t\t\t<ModifierType>TEXING_2</ModifierType>\r\n"
              "\t\t\t<SubjectRequirementSetId>ZONGTIAOJIAN_2</SubjectRequirementSetId>\r\n"
              "\t\t\t<OwnerRequirementSetId>PLAYER_IS_LOW_DIFFICULTY_HUMAN</OwnerRequirementSetId>"
              "\r\n\t\t\t<Permanent>true</Permanent>\r\n\t\t\t<RunOnce>true</RunOnce>\r\n"
              "\t\t</Row>\r\n");
    // The extra argument follows each value; a row the trait repeats stands once.
    EXPECT_EQ(out[Section::ModifierArguments],
              "\t\t<Row>\r\n\t\t\t<ModifierId>T&amp;1</ModifierId>\r\n\t\t\t<Name>Amount</Name>\r\n"
              "\t\t\t<Value>5</Value>\r\n\t\t\t<Extra>a&quot;b</Extra>\r\n\t\t</Row>\r\n");
    // hasText adds one localized entry keyed LOC_ABILITY_<name>_DESCRIPTION, with the text
    // escaped.
    EXPECT_EQ(out.localizedText,
              "\t\t<Replace Tag=\"LOC_ABILITY_T&amp;1_DESCRIPTION\" Language=\"zh_Hans_CN\">\r\n"
              "\t\t\t<Text>&lt;文字&gt;</Text>\r\n\t\t</Replace>\r\n");
    EXPECT_EQ(out.skippedInRecord(), 0);
}

TEST_F(ModifierRowsTest, ADefaultTraitAndItsRepetition) {
    TraitRecord t;
    t.name = "T";
    // text and extra are set but their flags stay 0, so neither is written.
    t.text = "not written";
    t.extra = "-1";
    Write(t);
    // Writing the same trait a second time adds no rows.
    Write(t);
    EXPECT_EQ(out[Section::Modifiers],
              "\t\t<Row>\r\n\t\t\t<ModifierId>T</ModifierId>\r\n"
              "\t\t\t<ModifierType>TEXING_1</ModifierType>\r\n\t\t</Row>\r\n");
    EXPECT_EQ(out[Section::ModifierArguments], "");
    EXPECT_EQ(out.localizedText, "");
}

TEST_F(ModifierRowsTest, ATraitWhoseTypeIsGoneIsLeftOut) {
    TraitRecord t;
    t.name = "T";
    t.modifierType.line = 2;
    t.argumentRows = std::string(kAmountRow);
    Write(t);
    EXPECT_EQ(out[Section::Modifiers], "");
    EXPECT_EQ(out[Section::ModifierArguments], "");
    EXPECT_EQ(out.skippedInRecord(), 1);
}

// The argument rows stand in the record as the page formed them; a damaged file may put
// characters XML cannot hold into them, which become "?" as in every other text.
TEST_F(ModifierRowsTest, RowsAsStoredHoldOnlyXmlCharacters) {
    TraitRecord t;
    t.name = "T";
    // The stored rows hold control characters 0x01 and 0x1F.
    t.argumentRows = "\t\t<Row>\r\n\t\t\t<Value>a\x01\x1F</Value>\r\n\t\t</Row>\r\n";
    Write(t);
    EXPECT_EQ(out[Section::ModifierArguments],
              "\t\t<Row>\r\n\t\t\t<Value>a?\?</Value>\r\n\t\t</Row>\r\n");

    RequirementSetRecord s;
    s.name = "S";
    s.requirements = {{{1},
                       "\t\t<Row>\r\n\t\t\t<RequirementId>R\x02</RequirementId>\r\n"
                       "\t\t\t<Value>\x0B</Value>\r\n\t\t</Row>\r\n"}};
    Write(s);
    EXPECT_EQ(out[Section::RequirementArguments],
              "\t\t<Row>\r\n\t\t\t<RequirementId>R?</RequirementId>\r\n"
              "\t\t\t<Value>?</Value>\r\n\t\t</Row>\r\n");
    // The replaced id is used consistently in the Requirements and set-link rows too.
    EXPECT_NE(out[Section::Requirements].find("<RequirementId>R?</RequirementId>"),
              std::string::npos);
    EXPECT_NE(out[Section::RequirementSetRequirements].find("<RequirementId>R?</RequirementId>"),
              std::string::npos);
}

TEST_F(ModifierRowsTest, ARequirementSet) {
    RequirementSetRecord s;
    s.name = "S<1>";
    // setType 1 is written as REQUIREMENTSET_TEST_ANY, and 0 as REQUIREMENTSET_TEST_ALL.
    s.setType = 1;
    const std::string rows =
        "\t\t<Row>\r\n\t\t\t<RequirementId>REQUIREMENT_A</RequirementId>\r\n"
        "\t\t\t<Name>YieldType</Name>\r\n\t\t\t<Value>YIELD_GOLD</Value>\r\n\t\t</Row>\r\n"
        "\t\t<Row>\r\n\t\t\t<RequirementId>REQUIREMENT_A</RequirementId>\r\n"
        "\t\t\t<Name>Amount</Name>\r\n\t\t\t<Value>2</Value>\r\n\t\t</Row>\r\n";
    s.requirements = {{{1}, rows}, {{0}, ""}, {{5}, ""}};
    s.entries = {"A:tiaojian名2-产出类型：金币-数值：2", "B&C:tiaojian名1", "D:gone"};
    Write(s);
    EXPECT_EQ(out[Section::RequirementSets],
              "\t\t<Row>\r\n\t\t\t<RequirementSetId>S&lt;1&gt;</RequirementSetId>\r\n"
              "\t\t\t<RequirementSetType>REQUIREMENTSET_TEST_ANY</RequirementSetType>\r\n"
              "\t\t</Row>\r\n");
    EXPECT_EQ(out[Section::RequirementArguments], rows);
    // A requirement without an argument row takes its id from its name.
    EXPECT_EQ(out[Section::RequirementSetRequirements],
              "\t\t<Row>\r\n\t\t\t<RequirementSetId>S&lt;1&gt;</RequirementSetId>\r\n"
              "\t\t\t<RequirementId>REQUIREMENT_A</RequirementId>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<RequirementSetId>S&lt;1&gt;</RequirementSetId>\r\n"
              "\t\t\t<RequirementId>REQUIREMENT_B&amp;C</RequirementId>\r\n\t\t</Row>\r\n");
    EXPECT_EQ(out[Section::Requirements],
              "\t\t<Row>\r\n\t\t\t<RequirementId>REQUIREMENT_A</RequirementId>\r\n"
              "\t\t\t<RequirementType>TIAOJIAN_2</RequirementType>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<RequirementId>REQUIREMENT_B&amp;C</RequirementId>\r\n"
              "\t\t\t<RequirementType>TIAOJIAN_1</RequirementType>\r\n\t\t</Row>\r\n");
    // The requirement whose type is gone is left out, and counted.
    EXPECT_EQ(out.skippedInRecord(), 1);

    // The same set again adds no row; "all" for type 0.
    Write(s);
    // Repeating the set appends no argument rows.
    EXPECT_EQ(out[Section::RequirementArguments], rows);
    s.name = "S2";
    s.setType = 0;
    s.requirements.resize(1);
    Write(s);
    EXPECT_NE(out[Section::RequirementSets].find(
                  "<RequirementSetId>S2</RequirementSetId>\r\n"
                  "\t\t\t<RequirementSetType>REQUIREMENTSET_TEST_ALL</RequirementSetType>"),
              std::string::npos);
    // REQUIREMENT_A stands once in Requirements across both sets: its first and last positions
    // coincide.
    EXPECT_EQ(out[Section::Requirements].rfind("REQUIREMENT_A"),
              out[Section::Requirements].find("REQUIREMENT_A"));
}

// A negated requirement's row says Inverse; the others stay as they were.
TEST_F(ModifierRowsTest, ANegatedRequirement) {
    RequirementSetRecord s;
    s.name = "S";
    s.requirements = {{{0}, ""}, {{1}, ""}};
    s.entries = {"A:tiaojian名1", "B:tiaojian名2（取反）"};
    // Bit 1 set and bit 0 clear, so only the second requirement gets the Inverse element.
    s.inverse = 0b10;
    Write(s);
    EXPECT_EQ(out[Section::Requirements],
              "\t\t<Row>\r\n\t\t\t<RequirementId>REQUIREMENT_A</RequirementId>\r\n"
              "\t\t\t<RequirementType>TIAOJIAN_1</RequirementType>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<RequirementId>REQUIREMENT_B</RequirementId>\r\n"
              "\t\t\t<RequirementType>TIAOJIAN_2</RequirementType>\r\n"
              "\t\t\t<Inverse>true</Inverse>\r\n\t\t</Row>\r\n");
}

}  // namespace
}  // namespace vela
