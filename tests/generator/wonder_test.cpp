// The wonder page, its record and its rows.
#include <gtest/gtest.h>

#include "generator/package.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::MakeBlock;
using testing::ReadBytes;
using testing::TempDir;

// Drives the wonder page on tab kTab: type the texts, confirm, then compare the stored bytes, the
// section rows and the page shown again. After its four strings, the wonder record holds only
// tagged values written by PutTagged. A default wonder therefore stores nothing but the strings,
// and an unticked count or a cost of 0 adds no bytes. Row builds the one-line form shared by the
// per-building sections. A parameterized suite applies one Variation per case and checks the
// Buildings row and the number of terrain rows.
constexpr int kTab = 1;
// Confirm saves and reset clears; the reset id 1002 also appears as a literal in one variation.
constexpr int kConfirm = 1001;
constexpr int kReset = 1002;

class WonderTest : public testing::PageTest<kTab> {
  protected:
    // Types the four texts a confirm requires besides the cost 1009. english is the BUILDING_
    // suffix, so a new value makes a separate record.
    void FillTexts(const std::string& english = "Tower2") {
        form().setText(1006, english);
        form().setText(1007, "高塔2");
        form().setText(1008, "描述");
        form().setText(1010, "引用");
    }
};

// Gives two tabs, then <Row BuildingType="type" rest/> and CRLF: the shape of every per-building
// row checked here.
std::string Row(const std::string& buildingType, const std::string& rest) {
    return "\t\t<Row BuildingType=\"" + buildingType + "\" " + rest + "/>\r\n";
}

TEST_F(WonderTest, DefaultWonderStoresOnlyItsStringsAndIsABuilding) {
    FillTexts();
    // A cost of "0" satisfies the required check, unlike an empty edit.
    EXPECT_EQ(form().text(1009), "0");
    Click(kConfirm);
    EXPECT_TRUE(editor.messages.messages.empty());
    // Only the four strings: the cost of 0 and every default pick add no tag.
    const RecordBlock expected = MakeBlock(KindOf("奇观"), 0, [](PayloadWriter& w) {
        for (const char* s : {"Tower2", "高塔2", "描述", "引用"}) w.PutString(s);
    });
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({expected}));

    SectionBuffers& rows = Rows();
    // A cost left at 0 is not stored; the game gets a cost of 1.
    EXPECT_EQ(rows[Section::Buildings],
              "\t\t<Row BuildingType=\"BUILDING_Tower2\" Name=\"LOC_BUILDING_Tower2_NAME\""
              " Description=\"LOC_BUILDING_Tower2_DESCRIPTION\""
              " Quote=\"LOC_BUILDING_Tower2_QUOTE\" Cost=\"1\" AdvisorType=\"ADVISOR_CULTURE\""
              " MaxWorldInstances=\"1\" IsWonder=\"true\" RequiresPlacement=\"true\"/>\r\n");
    EXPECT_EQ(rows[Section::Types],
              "\t\t<Row Type=\"BUILDING_Tower2\" Kind=\"KIND_BUILDING\"/>\r\n");
    // Three localized entries in zh_Hans_CN: name, description and quote, from 1007, 1008 and
    // 1010.
    EXPECT_EQ(testing::RecordTexts(rows),
              "\t\t<Replace Tag=\"LOC_BUILDING_Tower2_NAME\" Language=\"zh_Hans_CN\">\r\n"
              "\t\t\t<Text>高塔2</Text>\r\n\t\t</Replace>\r\n"
              "\t\t<Replace Tag=\"LOC_BUILDING_Tower2_DESCRIPTION\" Language=\"zh_Hans_CN\">\r\n"
              "\t\t\t<Text>描述</Text>\r\n\t\t</Replace>\r\n"
              "\t\t<Replace Tag=\"LOC_BUILDING_Tower2_QUOTE\" Language=\"zh_Hans_CN\">\r\n"
              "\t\t\t<Text>引用</Text>\r\n\t\t</Replace>\r\n");
    testing::ExpectOnlySections(rows, {Section::Buildings, Section::Types});
    // Wonders share the building registry: every building list offers it.
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Building")).At(4)->type,
              "BUILDING_Tower2");
    // The name also lands in page 0's list 1023 and in page 5's list 1060.
    EXPECT_EQ(editor.page(0).items(1023).back(), "高塔2");
    EXPECT_EQ(editor.page(5).items(1060).back(), "高塔2");
    // Confirm clears the page, so the English name edit is empty again.
    EXPECT_EQ(form().text(1006), "");
}

TEST_F(WonderTest, EveryFieldSetThenShownAndSavedAgainInPlace) {
    FillTexts();
    // A negative cost is accepted and stored under tag 0.
    form().setText(1009, "-7");
    // Picks become tags 1 to 5 and 49 to 50 with their line numbers: 1012, 1013, 1014, 1011 and
    // 1016 in that tag order, then 1037 and 1038.
    const std::pair<int, int> picks[] = {{1012, 4}, {1013, 2}, {1014, 3}, {1011, 20},
                                         {1016, 1}, {1037, 3}, {1038, 2}};
    for (const auto& [id, line] : picks) UserPick(page(), id, line);
    // Flags in tag order 6 to 11, 13 to 27, then 51 to 55.
    const int flags[] = {1057, 1058, 1059, 1060, 1061, 1063, 1065, 1066, 1062,
                         1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053,
                         1054, 1055, 1056, 1039, 1040, 1026, 1041, 1017};
    // 26 flags, each stored with value 1.
    for (int id : flags) Click(id);
    // Counts in tag order 28 to 48.
    const int counts[][2] = {{1099, 1100}, {1115, 1116}, {1117, 1118}, {1119, 1120}, {1121, 1122},
                             {1123, 1124}, {1023, 1025}, {1071, 1072}, {1073, 1074}, {1075, 1076},
                             {1077, 1078}, {1079, 1080}, {1081, 1082}, {1083, 1084}, {1085, 1086},
                             {1087, 1088}, {1089, 1090}, {1091, 1092}, {1093, 1094}, {1095, 1096},
                             {1097, 1098}};
    // Count i is ticked with text i+1, so the first count stores 1 under tag 28 and the last
    // stores 21 under tag 48.
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        Click(counts[i][0]);
        form().setText(counts[i][1], std::to_string(i + 1));
    }
    // 1043 is one of three lake radios; ticking it unticks the default 1044.
    Click(1043);
    EXPECT_FALSE(form().checked(1044));
    Click(kConfirm);
    ASSERT_TRUE(editor.messages.messages.empty());

    // Each tagged value is written as (tag, value, 0), in rising tag order.
    const RecordBlock expected = MakeBlock(KindOf("奇观"), 0, [](PayloadWriter& w) {
        for (const char* s : {"Tower2", "高塔2", "描述", "引用"}) w.PutString(s);
        const std::pair<int, int> lists[] = {{0, -7}, {1, 4}, {2, 2}, {3, 3}, {4, 20}, {5, 1}};
        for (const auto& [tag, value] : lists) w.PutTagged(tag, value, 0);
        // Tag 12 is not among the flags.
        for (int tag = 6; tag <= 27; ++tag)
            if (tag != 12) w.PutTagged(tag, 1, 0);
        // tag - 27 equals the i + 1 typed for count i.
        for (int tag = 28; tag <= 48; ++tag) w.PutTagged(tag, tag - 27, 0);
        w.PutTagged(49, 3, 0);
        w.PutTagged(50, 2, 0);
        for (int tag = 51; tag <= 55; ++tag) w.PutTagged(tag, 1, 0);
        // Tag 56 holds 2 for the 1043 radio.
        w.PutTagged(56, 2, 0);
    });
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({expected}));

    SectionBuffers& rows = Rows();
    const std::string t = "BUILDING_Tower2";
    // Cost -7 is written as typed; 1043 gives MustNotBeLake, and the ticked flags add their true
    // attributes.
    EXPECT_EQ(rows[Section::Buildings],
              "\t\t<Row BuildingType=\"BUILDING_Tower2\" Name=\"LOC_BUILDING_Tower2_NAME\""
              " Description=\"LOC_BUILDING_Tower2_DESCRIPTION\""
              " Quote=\"LOC_BUILDING_Tower2_QUOTE\" Cost=\"-7\" AdvisorType=\"ADVISOR_RELIGIOUS\""
              " PrereqTech=\"TECH_2\" PrereqCivic=\"CIVIC_3\""
              " AdjacentDistrict=\"DISTRICT_ROYAL_NAVY_DOCKYARD\" AdjacentResource=\"ZIYUAN_1\""
              " MaxWorldInstances=\"1\" IsWonder=\"true\" RequiresPlacement=\"true\""
              " AdjacentToMountain=\"true\" MustBeAdjacentLand=\"true\" RequiresReligion=\"true\""
              " GrantFortification=\"2\" RequiresRiver=\"true\" MustNotBeLake=\"true\"/>\r\n");
    // Seventeen terrain rows, in this fixed order.
    std::string terrains;
    for (const char* terrain :
         {"GRASS", "PLAINS", "DESERT", "TUNDRA", "SNOW", "GRASS_HILLS", "PLAINS_HILLS",
          "DESERT_HILLS", "TUNDRA_HILLS", "SNOW_HILLS", "COAST", "OCEAN", "GRASS_MOUNTAIN",
          "PLAINS_MOUNTAIN", "DESERT_MOUNTAIN", "TUNDRA_MOUNTAIN", "SNOW_MOUNTAIN"})
        terrains += Row(t, "TerrainType=\"TERRAIN_" + std::string(terrain) + "\"");
    EXPECT_EQ(rows[Section::Building_ValidTerrains], terrains);
    std::string features;
    for (const char* feature : {"FOREST", "JUNGLE", "MARSH", "OASIS", "FLOODPLAINS", "ICE"})
        features += Row(t, "FeatureType=\"FEATURE_" + std::string(feature) + "\"");
    EXPECT_EQ(rows[Section::Building_RequiredFeatures], features);
    // The same six features appear in both RequiredFeatures and ValidFeatures.
    EXPECT_EQ(rows[Section::Building_ValidFeatures], features);
    std::string slots;
    // n runs on across three loops: slots get 1 to 6, great persons 7 to 15 and yields 16 to 21,
    // matching the counts typed in order.
    int n = 1;
    for (const char* slot : {"PALACE", "ARTIFACT", "RELIC", "WRITING", "ART", "MUSIC"})
        slots += Row(t, "GreatWorkSlotType=\"GREATWORKSLOT_" + std::string(slot) +
                            "\" NumSlots=\"" + std::to_string(n++) + "\"");
    EXPECT_EQ(rows[Section::Building_GreatWorks], slots);
    std::string points;
    for (const char* gp : {"PROPHET", "GENERAL", "ADMIRAL", "SCIENTIST", "ENGINEER", "MERCHANT",
                           "WRITER", "ARTIST", "MUSICIAN"})
        points += Row(t, "GreatPersonClassType=\"GREAT_PERSON_CLASS_" + std::string(gp) +
                             "\" PointsPerTurn=\"" + std::to_string(n++) + "\"");
    EXPECT_EQ(rows[Section::Building_GreatPersonPoints], points);
    std::string yields;
    for (const char* yield : {"FOOD", "PRODUCTION", "GOLD", "SCIENCE", "CULTURE", "FAITH"})
        yields += Row(t, "YieldType=\"YIELD_" + std::string(yield) + "\" YieldChange=\"" +
                             std::to_string(n++) + "\"");
    EXPECT_EQ(rows[Section::Building_YieldChanges], yields);
    EXPECT_EQ(rows[Section::BuildingModifiers],
              "\t\t<Row>\r\n\t\t\t<BuildingType>BUILDING_Tower2</BuildingType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_3</ModifierId>\r\n\t\t</Row>\r\n");
    EXPECT_EQ(rows[Section::RequirementSets], "");  // the trigger writes nothing

    // Shown again, the page holds what was saved; saved in place it stores the same bytes.
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    EXPECT_EQ(editor.shownPage, kTab);
    EXPECT_EQ(form().text(1009), "-7");
    for (const auto& [id, line] : picks) EXPECT_EQ(form().selection(id), line) << id;
    for (int id : flags) EXPECT_TRUE(form().checked(id)) << id;
    // Every count box is ticked again, with its edit enabled.
    for (const auto& c : counts) {
        EXPECT_TRUE(form().checked(c[0])) << c[0];
        EXPECT_TRUE(form().enabled(c[1])) << c[1];
    }
    // Only 1043 of the three lake radios is ticked.
    EXPECT_TRUE(form().checked(1043));
    EXPECT_FALSE(form().checked(1044));
    EXPECT_FALSE(form().checked(1042));
    // Saving in place leaves the one expected block.
    Click(kConfirm);
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({expected}));
}

// One change on a page that is otherwise left as reset, and what the row then says.
struct Variation {
    // A label only; cases are named by index.
    const char* name;
    void (*apply)(Page& page);
    const char* present;  // in the Buildings row, or "" for nothing to look for
    // Same convention as present: an empty text skips the check.
    const char* absent;
    // The number of Building_ValidTerrains rows expected.
    int terrainRows;
};

// The cases are: a typed cost, which replaces Cost="1"; an advisor pick and a district pick; and
// the lake radio 1042. Then a lake chosen then reset, which must leave no Lake attribute, and a
// great person count ticked at 0, which writes no points row. Last, three terrain boxes, which
// give 11 terrain rows starting with grassland.
const Variation kVariations[] = {
    {"cost typed", [](Page& p) { p.form().setText(1009, "300"); }, " Cost=\"300\"", "Cost=\"1\"",
     0},
    {"advisor 普通", [](Page& p) { UserPick(p, 1012, 2); }, " AdvisorType=\"ADVISOR_GENERIC\"",
     "ADVISOR_CULTURE", 0},
    {"district 市中心", [](Page& p) { UserPick(p, 1011, 1); },
     " AdjacentDistrict=\"DISTRICT_CITY_CENTER\"", "", 0},
    {"on a lake", [](Page& p) { UserClick(p, 1042); }, " MustBeLake=\"true\"", "MustNotBeLake", 0},
    {"lake chosen then reset",
     [](Page& p) {
         UserClick(p, 1042);
         // Reset clears the texts too, so they are typed again before the confirm.
         UserClick(p, 1002);
         p.form().setText(1006, "Tower2");
         p.form().setText(1007, "高塔2");
         p.form().setText(1008, "描述");
         p.form().setText(1010, "引用");
     },
     "", "Lake", 0},
    {"great person ticked with 0 points",
     [](Page& p) {
         // 1023/1025 is the first great person count.
         UserClick(p, 1023);
         p.form().setText(1025, "0");
     },
     "", "", 0},
    {"hills, mountains and grass",
     [](Page& p) {
         // These three boxes yield 11 terrain rows.
         for (int id : {1063, 1062, 1057}) UserClick(p, id);
     },
     "", "", 11},
};

class WonderVariationTest : public WonderTest, public ::testing::WithParamInterface<Variation> {};

// Every case also checks that no great person rows are written, since no case ticks a count above
// 0.
TEST_P(WonderVariationTest, RowSays) {
    const Variation& v = GetParam();
    FillTexts();
    v.apply(page());
    Click(kConfirm);
    ASSERT_TRUE(editor.messages.messages.empty());
    SectionBuffers& rows = Rows();
    const std::string& row = rows[Section::Buildings];
    if (*v.present) EXPECT_NE(row.find(v.present), std::string::npos) << row;
    if (*v.absent) EXPECT_EQ(row.find(v.absent), std::string::npos) << row;
    EXPECT_EQ(rows[Section::Building_GreatPersonPoints], "");
    const std::string& terrains = rows[Section::Building_ValidTerrains];
    // Each row ends in CRLF, so counting newlines counts rows.
    EXPECT_EQ(std::count(terrains.begin(), terrains.end(), '\n'), v.terrainRows);
    if (v.terrainRows > 0)  // grassland first
        EXPECT_EQ(terrains.substr(0, terrains.find('\n') + 1),
                  Row("BUILDING_Tower2", "TerrainType=\"TERRAIN_GRASS\""));
}

INSTANTIATE_TEST_SUITE_P(Wonder, WonderVariationTest, ::testing::ValuesIn(kVariations),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Reset puts back 1044 as the only ticked lake radio.
TEST_F(WonderTest, ResetAndShowSetTheLakeRadiosAlone) {
    Click(1042);
    EXPECT_TRUE(form().checked(1042));
    EXPECT_FALSE(form().checked(1044));
    Click(kReset);
    EXPECT_TRUE(form().checked(1044));
    EXPECT_FALSE(form().checked(1042));
    EXPECT_FALSE(form().checked(1043));
}

// Each count box toggles its own edit and keeps typed text; unticked counts are not stored.
TEST_F(WonderTest, CountBoxesEnableTheirEditsAndKeepTheText) {
    const int counts[][2] = {{1099, 1100}, {1115, 1116}, {1117, 1118}, {1119, 1120}, {1121, 1122},
                             {1123, 1124}, {1023, 1025}, {1071, 1072}, {1073, 1074}, {1075, 1076},
                             {1077, 1078}, {1079, 1080}, {1081, 1082}, {1083, 1084}, {1085, 1086},
                             {1087, 1088}, {1089, 1090}, {1091, 1092}, {1093, 1094}, {1095, 1096},
                             {1097, 1098}};
    // Two clicks per box leave every box unticked after the loop, with each edit holding "4".
    for (const auto& c : counts) {
        EXPECT_FALSE(form().enabled(c[1])) << c[1];
        EXPECT_EQ(form().text(c[1]), "1");
        Click(c[0]);
        EXPECT_TRUE(form().enabled(c[1])) << c[1];
        form().setText(c[1], "4");
        Click(c[0]);
        EXPECT_FALSE(form().enabled(c[1])) << c[1];
        EXPECT_EQ(form().text(c[1]), "4");
    }
    // Unticked, a count is not stored whatever its edit says.
    FillTexts();
    Click(kConfirm);
    const RecordBlock stringsOnly = MakeBlock(KindOf("奇观"), 0, [](PayloadWriter& w) {
        for (const char* s : {"Tower2", "高塔2", "描述", "引用"}) w.PutString(s);
    });
    // The same size as a strings-only block: the "4"s are not stored.
    EXPECT_EQ(editor.dlg.project()->block(0).used(), stringsOnly.used());
    // The confirm also puts each edit back to "1" and disabled.
    for (const auto& c : counts) {
        EXPECT_FALSE(form().enabled(c[1])) << c[1];
        EXPECT_EQ(form().text(c[1]), "1");
    }
}

// The cost is among the five required edits; it is set to "5" first, so only the emptied edit is
// missing.
TEST_F(WonderTest, MissingTextsAreRefused) {
    for (int missing : {1006, 1007, 1008, 1009, 1010}) {
        FillTexts();
        form().setText(1009, "5");
        form().setText(missing, "");
        Click(kConfirm);
        EXPECT_EQ(editor.texts().back(), "请将相关数据填写完整");
        // Each refusal is recorded as a message whose first part is "vela".
        EXPECT_EQ(editor.messages.messages.back().first, "vela");
    }
    // Nothing is saved: no block, and an empty file.
    EXPECT_EQ(editor.dlg.project()->count(), 0);
    EXPECT_EQ(std::filesystem::file_size(dir / "vela.dat"), 0u);
}

// Mirrors the unit case. Kinds 1 and 3 are ignored for buildings, so Tower2's first building link,
// kind 2, gives TRAIT_LEADER. Other, with only a kind 3 link, gets no TraitType.
TEST_F(WonderTest, TraitTypeFromAUniqueBuildingLinkOnly) {
    FillTexts();
    Click(kConfirm);
    FillTexts("Other");
    Click(kConfirm);
    editor.dlg.CloseProject();
    // Unit links (kinds 1 and 3) name no building; the first building link (0 or 2) counts.
    using testing::LinksRecord;
    testing::AppendBlocks(dir / "vela.dat",
                          {LinksRecord(KindOf("领袖"), {{1, "BUILDING_Tower2", "TRAIT_UNIT_CIV"},
                                                        {3, "BUILDING_Other", "TRAIT_U"}}),
                           LinksRecord(KindOf("领袖"), {{2, "BUILDING_Tower2", "TRAIT_LEADER"},
                                                        {0, "BUILDING_Tower2", "TRAIT_CIV"}})});

    HeadlessEditor reopened(dir.path());
    ASSERT_EQ(reopened.Initialize(), 0);
    const ComposedPackage package =
        ComposePackage(*reopened.dlg.project(), {"M", "a", "d", "r", "c"});
    const std::string& rows = package.sections[Section::Buildings];
    const std::size_t other = rows.find("BUILDING_Other\"");
    ASSERT_NE(other, std::string::npos);
    // TraitType ends Tower2's row; neither the later kind 0 link nor the unit-kind link appears.
    EXPECT_NE(rows.substr(0, other).find(" TraitType=\"TRAIT_LEADER\"/>\r\n"), std::string::npos);
    EXPECT_EQ(rows.find("TraitType", other), std::string::npos);
    EXPECT_EQ(rows.find("TRAIT_CIV\""), std::string::npos);
    EXPECT_EQ(rows.find("TRAIT_UNIT_CIV"), std::string::npos);
}

}  // namespace
}  // namespace vela
