/*
 * Checks the argument catalogue and the slot passes built on it. ArgumentIndexOf turns a game
 * argument name into an index. ArgumentLabel and ArgumentLines give that index's label and combo
 * lines. ArgumentValue turns a chosen position or typed text back into the value written out,
 * reading registry-backed lists from a loaded Registries. The fixture drives PrepareParameter and
 * ParameterValue over eight label/combo slots of a ControlModel, and each pass is closed with
 * EndParameters, since a marker name changes how the later slots of the same pass are laid out and
 * read.
 */
#include "vocabulary/catalogue.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

// Every name must map back to its own index, and its label must end with the full-width colon, so
// a name added to the table without a label fails here.
TEST(CatalogueTest, EveryArgumentNameHasItsOwnIndexAndLabel) {
    // Starts at 1 because index 0 stands for no name: the empty name maps to 0 and label 0 is
    // empty, as checked below.
    for (int i = 1; i < ArgumentNames.size(); ++i) {
        // The result of At is dereferenced unchecked, so every index below size() is expected to
        // hold a name.
        const std::string_view name = *ArgumentNames.At(i);
        EXPECT_EQ(ArgumentIndexOf(name), i) << name;
        const std::string_view label = ArgumentLabel(i);
        EXPECT_TRUE(label.ends_with("：")) << name << " " << label;
    }
    // Names that begin another name are told apart; case and every character count.
    EXPECT_EQ(ArgumentIndexOf("Bonus"), 6);
    // BonusRate sits right after Bonus; a lookup that stopped at a matching prefix would return 6
    // here instead of 7.
    EXPECT_EQ(ArgumentIndexOf("BonusRate"), 7);
    EXPECT_EQ(ArgumentLabel(ArgumentIndexOf("UnitPromotionClassType")), "单位类型：");
    // Only the empty name gives 0; the names below, close as they are, come back as
    // kOptionalMarker.
    EXPECT_EQ(ArgumentIndexOf(""), 0);
    for (std::string_view other : {"amount", "Amount ", "OneOfTheFollowing"})
        EXPECT_EQ(ArgumentIndexOf(other), kOptionalMarker) << other;
    EXPECT_EQ(ArgumentLabel(0), "");
    // size() is one past the last index, so an out-of-range index yields an empty label rather
    // than a name.
    EXPECT_EQ(ArgumentLabel(ArgumentNames.size()), "");
    // The names the game passes beyond those of the first release follow them.
    EXPECT_EQ(ArgumentIndexOf("GreatPersonClassType"), 121);
    EXPECT_EQ(ArgumentIndexOf("Min Turns"), 207);
}

// For each name, checks how many combo lines ArgumentLines gives and the first and last of them;
// free-value names such as Amount and MinimumDelta have none.
TEST(CatalogueTest, LinesOfEachKindOfList) {
    Registries registries;
    // The registry-backed names (BuildingType, ModifierId, RequirementSetId) take their lines from
    // this test reference, which is where their count of 3 comes from.
    testing::LoadTestReference(registries);
    struct Case {
        std::string_view name;
        std::size_t count;
        std::string_view first, last;
    };
    // PromotionClass and UnitPromotionClass expect the same 12 lines, so two names can share one
    // list.
    const Case cases[] = {
        {"Amount", 0, "", ""},
        {"Enable", 2, "是", "否"},
        {"RelicUponDeath", 2, "有", "无"},
        {"SeeHidden", 2, "能", "否"},
        {"BonusType", 9, "修建奇观加速", "城区项目产出增加"},
        {"DiplomaticYieldSource", 3, "被宣战", "发动突袭战争"},
        {"GovernmentSlotType", 4, "军事政策槽", "通用政策槽"},
        {"DistrictType", 21, "市中心", "奇观区域"},
        {"EraType", 8, "远古时代", "信息时代"},
        {"FeatureType", 21, "冲击平原", "巨人之路"},
        {"ImprovementType", 25, "蛮族营地", "修道院"},
        {"Tag", 48, "侦查单位", "延迟起飞"},
        {"TerrainType", 17, "草原", "海洋"},
        {"UnitPromotionClass", 12, "近战单位", "航空母舰"},
        {"YieldType", 6, "食物", "信仰"},
        {"BuildingType", 3, "building名1", "building名3"},
        {"ModifierId", 3, "zongtexing名1", "zongtexing名3"},
        {"MinimumDelta", 0, "", ""},
        {"HiddenAgenda", 2, "是", "否"},
        {"Handicap", 8, "移民", "天神"},
        {"GreatPersonClassType", 9, "大预言家", "大音乐家"},
        {"PromotionClass", 12, "近战单位", "航空母舰"},
        {"ResourceClassType", 5, "任意资源", "文物"},
        {"RequirementSetId", 3, "zongtiaojian名1", "zongtiaojian名3"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = ArgumentLines(ArgumentIndexOf(c.name), registries);
        // An assertion rather than an expectation: on a wrong count the test stops before front()
        // or back() can be called on an empty vector.
        ASSERT_EQ(lines.size(), c.count) << c.name;
        // Zero-line cases carry empty first and last texts only as placeholders; there is nothing
        // to compare.
        if (c.count == 0) continue;
        EXPECT_EQ(lines.front(), c.first) << c.name;
        EXPECT_EQ(lines.back(), c.last) << c.name;
    }
}

// ArgumentValue takes a chosen line position and the typed text and gives the value written out;
// the rule depends on the kind of list behind the name.
TEST(CatalogueTest, ValuesByRule) {
    Registries registries;
    testing::LoadTestReference(registries);
    struct Case {
        std::string_view name;
        // The selected line, or -1 when none is selected and only the typed text is there.
        int position;
        std::string_view text;
        std::string_view value;
    };
    // Worked cases: YieldType has 6 lines, so position 6 gives "" and so does -1. In these cases
    // typed text becomes the value only with position -1: Tag at -1 with CLASS_SUPPORT keeps it,
    // while YieldType at 6 with YIELD_X still gives "". ImprovementType 23 is inside its 25 lines
    // yet has no identifier. Position -1 on BonusType falls back to its first line, and
    // DiplomaticYieldSource at 9, past its 3 lines, gives its "otherwise" line.
    const Case cases[] = {
        // A free value is the text as typed, unchecked.
        {"Amount", -1, "5", "5"},
        {"Description", -1, " 文字 ", " 文字 "},
        // Yes/no: the first line is true, anything else false.
        {"Enable", 0, "是", "true"},
        {"Enable", 1, "否", "false"},
        {"Enable", -1, "typed", "false"},
        {"RelicUponDeath", 1, "无", "false"},
        // A list of its own: a position outside it takes the line marked "otherwise".
        {"Action", 0, "", "DIPLOACTION_GRANT_INFLUENCE_TOKEN"},
        {"Action", 5, "", "DIPLOACTION_DECLARE_WAR_MINOR_CIV"},
        {"BonusType", 8, "", "GOVERNMENTBONUS_DISTRICT_PROJECTS"},
        {"BonusType", -1, "", "GOVERNMENTBONUS_WONDER_CONSTRUCTION"},
        {"UnitDomain", 2, "", "DOMAIN_AIR"},
        {"UnitDomain", 3, "", "DOMAIN_LAND"},
        {"DiplomaticYieldSource", 9, "", "SURPRISE_WAR_INITIATED"},
        {"OperationType", 6, "", "UNITOPERATION_SPY_STEAL_TECH_BOOST"},
        // An identifier table: nothing outside the lines.
        {"GovernmentSlotType", 3, "", "SLOT_WILDCARD"},
        {"DistrictType", 3, "", "DISTRICT_ENCAMPMENT"},
        {"YieldType", 3, "", "YIELD_CULTURE"},
        {"YieldType", 6, "", ""},
        {"YieldType", -1, "", ""},
        // A text typed that is none of the lines: an identifier the list lacks, written so.
        {"Tag", -1, "CLASS_SUPPORT", "CLASS_SUPPORT"},
        {"YieldType", 6, "YIELD_X", ""},
        {"ImprovementType", 7, "", "IMPROVEMENT_CAMP"},
        {"ImprovementType", 8, "", "IMPROVEMENT_GOODY_HUT"},
        {"ImprovementType", 12, "", "IMPROVEMENT_BEACH_RESORT"},
        {"ImprovementType", 22, "", "IMPROVEMENT_ZIGGURAT"},
        {"ImprovementType", 23, "", ""},  // castle: no identifier
        {"Tag", 0, "", "CLASS_RECON"},
        {"Tag", 47, "", "CLASS_DIGGER"},
        {"UnitPromotionClass", 2, "", "PROMOTION_CLASS_ANTI_CAVALRY"},
        {"UnitPromotionClassType", 10, "", "PROMOTION_CLASS_SUPPORT"},
        {"UnitPromotionClass", 11, "", "PROMOTION_CLASS_NAVAL_CARRIER"},
        // A registry list: line k is entry k + 1.
        {"BuildingType", 0, "", "BUILDING_1"},
        {"TechType", 2, "", "TECH_3"},
        {"ModifierId", 1, "", "ZONGTEXING_2"},
        {"UnitType", 3, "", ""},
        {"UnitType", -1, "", ""},
        {"UnitType", -1, "UNIT_MINE", "UNIT_MINE"},
        // The names the game passes beyond the first release's, one of each kind.
        {"MinimumDelta", -1, "5", "5"},
        {"IsWonder", 0, "是", "true"},
        {"Handicap", 7, "", "DIFFICULTY_DEITY"},
        {"GreatPersonClassType", 3, "", "GREAT_PERSON_CLASS_SCIENTIST"},
        {"GoodyHutImprovementType", 8, "", "IMPROVEMENT_GOODY_HUT"},
        {"RequirementSetId", 1, "", "ZONGTIAOJIAN_2"},
    };
    // Each case goes name, then index, then value; the failure message names the case by argument
    // name and position.
    for (const Case& c : cases)
        EXPECT_EQ(ArgumentValue(ArgumentIndexOf(c.name), c.position, c.text, registries), c.value)
            << c.name << " " << c.position;
    // Index 0 names no argument, so it gives no value whatever text was typed.
    EXPECT_EQ(ArgumentValue(0, 0, "x", registries), "");
}

// The passes over a page's slots, on a form of labels and combo boxes.
class ParameterPassTest : public ::testing::Test {
  protected:
    // Every slot starts with its label reading "参数：" and an empty combo; the marker test relies on
    // the label keeping that text.
    void SetUp() override {
        testing::LoadTestReference(registries);
        for (const ParameterSlot& slot : kParameterSlots) {
            form.add(slot.label, ControlKind::Static, "参数：");
            form.add(slot.combo, ControlKind::Combo);
        }
        form.setStrict(true);
    }

    // Runs one preparing pass over all eight slots and closes it. Names not given are empty
    // string_views in the value-initialised array; they come back as index 0, and their slots are
    // hidden.
    std::array<int, 8> Prepare(const std::array<std::string_view, 8>& names) {
        std::array<int, 8> indexes{};
        for (std::size_t j = 0; j < 8; ++j)
            indexes[j] = PrepareParameter(passes, registries, form, kParameterSlots[j].label,
                                          kParameterSlots[j].combo, names[j]);
        // Closing the pass clears the optional mode a marker turned on, so a later Prepare starts
        // plain.
        EndParameters(passes, ParameterPass::Preparing);
        return indexes;
    }
    // Runs one value pass over every prepared slot with a nonzero index, including a marker's -1,
    // which yields "", and closes it. Values come out in slot order.
    std::vector<std::string> Values(const std::array<int, 8>& indexes) {
        std::vector<std::string> values;
        for (std::size_t j = 0; j < 8; ++j)
            if (indexes[j] != 0)
                values.push_back(
                    ParameterValue(passes, registries, form, kParameterSlots[j].combo, indexes[j]));
        EndParameters(passes, ParameterPass::Value);
        return values;
    }
    // Slot numbers are 1-based to match the test names; they index kParameterSlots from 0.
    const ParameterSlot& slot(int number) { return kParameterSlots[number - 1]; }

    Registries registries;
    // Holds what a pass has seen so far, such as a marker, so the order of calls within a pass
    // matters.
    ParameterPasses passes;
    ControlModel form;
};

// Three names give indexes 78, 5 and 10 (their catalogue indexes), and the other five slots get 0.
// The list combos start on their first line, the free Amount combo holds no items, and only the
// first three slots are visible.
TEST_F(ParameterPassTest, SlotsLaidOutForTheNames) {
    const auto indexes = Prepare({"YieldType", "Amount", "BuildingType"});
    EXPECT_EQ(indexes, (std::array<int, 8>{78, 5, 10, 0, 0, 0, 0, 0}));
    EXPECT_EQ(form.text(slot(1).label), "产出类型：");
    EXPECT_EQ(form.text(slot(1).combo), "食物");
    EXPECT_EQ(form.itemCount(slot(2).combo), 0);
    EXPECT_EQ(form.text(slot(3).combo), "building名1");
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(form.visible(slot(n).label), n <= 3) << n;
        EXPECT_EQ(form.visible(slot(n).combo), n <= 3) << n;
    }
    // Position 4 of YieldType is YIELD_SCIENCE, and position 2 of BuildingType is entry 3, since
    // line k is entry k + 1.
    form.select(slot(1).combo, 4);
    form.setText(slot(2).combo, "-3");
    form.select(slot(3).combo, 2);
    EXPECT_EQ(Values(indexes), (std::vector<std::string>{"YIELD_SCIENCE", "-3", "BUILDING_3"}));
}

// After a marker slot (index -1, hidden, holding only kOptionalLine), each later slot gains a
// leading "无" line. YieldType's 6 lines become 7 items, Amount's none become 1, and
// RelicUponDeath's 2 become 3.
TEST_F(ParameterPassTest, AMarkerMakesTheSlotsAfterItOptional) {
    const auto indexes = Prepare({"OneOfTheFollowing", "YieldType", "Amount", "RelicUponDeath"});
    EXPECT_EQ(indexes, (std::array<int, 8>{-1, 78, 5, 60, 0, 0, 0, 0}));
    EXPECT_FALSE(form.visible(slot(1).label));
    // The marker only hides the slot, so its label keeps the text SetUp gave it.
    EXPECT_EQ(form.text(slot(1).label), "参数：");  // left as it was
    EXPECT_EQ(form.items(slot(1).combo), std::vector<std::string>{std::string(kOptionalLine)});
    EXPECT_EQ(form.text(slot(1).combo), kOptionalLine);
    EXPECT_EQ(form.items(slot(2).combo).front(), "无");
    EXPECT_EQ(form.itemCount(slot(2).combo), 7);
    EXPECT_EQ(form.items(slot(3).combo), std::vector<std::string>{"无"});
    EXPECT_EQ(form.items(slot(4).combo), (std::vector<std::string>{"无", "有", "无"}));

    // Left at "无": no value. Past the leading "无", line 3 is the list's third line.
    EXPECT_EQ(Values(indexes), (std::vector<std::string>{"", "", "", ""}));
    // Item 3 minus the leading line is list position 2, which is YIELD_GOLD.
    form.select(slot(2).combo, 3);
    // Text typed in the optional free slot is taken as the value, "7".
    form.setText(slot(3).combo, "7");
    // Item 2 is list position 1, the list's own "无", which gives "false". The leading "无" at item
    // 0 gives no value at all.
    form.select(slot(4).combo, 2);  // the list's own "无"
    EXPECT_EQ(Values(indexes), (std::vector<std::string>{"", "YIELD_GOLD", "7", "false"}));

    // Each pass ended: the next one starts outside the mode.
    const auto plain = Prepare({"YieldType"});
    // With the earlier passes ended, a fresh pass has no leading line, and item 3 is position 3,
    // YIELD_CULTURE, with no offset.
    EXPECT_EQ(form.items(slot(1).combo).front(), "食物");
    form.select(slot(1).combo, 3);
    EXPECT_EQ(Values(plain), std::vector<std::string>{"YIELD_CULTURE"});
}

// A text typed over a list's line: another line typed out in full is that line; any other text
// is written as typed, also in an optional slot; a yes/no slot keeps its rule.
TEST_F(ParameterPassTest, TypedTexts) {
    // Slot 3's marker makes Tag and Enable optional. "金币" typed in full matches the line whose
    // value is YIELD_GOLD, an unlisted unit identifier and a Tag identifier are written as typed,
    // and the unknown text in the yes/no slot still gives "false".
    const auto indexes = Prepare({"YieldType", "UnitType", "Marker", "Tag", "Enable"});
    form.setText(slot(1).combo, "金币");
    form.setText(slot(2).combo, "UNIT_NOT_LISTED");
    form.setText(slot(4).combo, "CLASS_SUPPORT");
    form.setText(slot(5).combo, "也许");
    EXPECT_EQ(Values(indexes), (std::vector<std::string>{"YIELD_GOLD", "UNIT_NOT_LISTED", "",
                                                         "CLASS_SUPPORT", "false"}));
}

// With the unit registry emptied, the optional slot holds only the leading line and the plain slot
// holds no items; both give an empty value.
TEST_F(ParameterPassTest, AnEmptyRegistryListGivesNoValue) {
    registries.Get(RegistryNamed("Unit")).Reset({});
    const auto optional = Prepare({"Marker", "UnitType"});
    EXPECT_EQ(form.items(slot(2).combo), std::vector<std::string>{"无"});
    EXPECT_EQ(Values(optional), (std::vector<std::string>{"", ""}));
    const auto plain = Prepare({"UnitType"});
    EXPECT_EQ(form.itemCount(slot(1).combo), 0);
    EXPECT_EQ(Values(plain), std::vector<std::string>{""});
}

}  // namespace
}  // namespace vela
