// The unit page, its record and its rows.
#include <gtest/gtest.h>

#include "generator/package.h"
#include "generator/unit_record.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

using testing::Localized;

using testing::HeadlessEditor;
using testing::MakeBlock;
using testing::ReadBytes;
using testing::TempDir;

// Drives the unit page of a headless editor through its control ids, confirms it, and checks three
// things: the bytes stored in vela.dat, the rows each output section receives, and what the page
// shows when the record is brought back. UnitTest binds the page to tab kTab through PageTest, and
// FillNames types the three name texts that a confirm requires. The ValueBox and flag tables list
// ids in the record's stored order, so one array both clicks the controls and writes the expected
// payload. A parameterized suite applies one Variation per case. The last tests write linked or
// damaged records into the file and reopen it for ComposePackage.
constexpr int kTab = 5;
// Button ids on this page: kAddModifier and kAddTag append the picked line of combo 1015 or 1016
// to list box 1049 or 1050. The remove buttons delete the selected list line, kConfirm saves and
// kReset clears the page.
constexpr int kAddModifier = 1001;
constexpr int kRemoveModifier = 1002;
constexpr int kAddTag = 1003;
constexpr int kRemoveTag = 1004;
constexpr int kConfirm = 1005;
constexpr int kReset = 1013;

// The check boxes with a value edit, with the edit's text after a reset.
struct ValueBox {
    // box is the check box that guards a value; edit is the text edit it enables and disables,
    // which keeps its text while disabled.
    int box, edit;
    // The text the edit holds after kReset; a ticked box with this text untouched stores it, so
    // ticking 1022 alone gives Combat="30".
    const char* initial;
};
// Listed in stored order: a ticked entry is stored as int 1 then its edit's text, and an unticked
// one as a lone 0. In the Units row they come out in order as Combat, RangedCombat, Range,
// Bombard, AntiAirCombat, PopulationCost, BuildCharges, SpreadCharges and ReligiousStrength.
constexpr ValueBox kValueBoxes[] = {
    {1022, 1024, "30"}, {1023, 1025, "30"}, {1064, 1026, "2"},
    {1027, 1028, "30"}, {1066, 1067, "30"}, {1029, 1030, "1"},
    {1031, 1032, "3"},  {1033, 1034, "3"},  {1035, 1036, "30"},
};
// Check boxes 29 to 49 of the record, in stored order.
constexpr int kFlagBoxes[] = {1037, 1038, 1039, 1040, 1041, 1070, 1042, 1043, 1044, 1045, 1046,
                              1047, 1048, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058};

// Ties every test of this fixture to the unit page, tab kTab.
class UnitTest : public testing::PageTest<kTab> {
  protected:
    // Types the three texts a confirm refuses to go without. english becomes the suffix of the
    // UNIT_, ABILITY_, CLASS_ and LOC_ keys, so a different value (Archer2, Other, U0 and so on)
    // makes each saved unit a separate record.
    void FillNames(const std::string& english = "Knight2") {
        form().setText(1006, english);
        form().setText(1007, "骑士2");
        form().setText(1008, "描述");
    }
};

TEST_F(UnitTest, DefaultUnit) {
    FillNames();
    Click(kConfirm);
    EXPECT_TRUE(editor.messages.messages.empty());
    const RecordBlock expected = MakeBlock(KindOf("单位"), 0, [](PayloadWriter& w) {
        for (const char* s : {"Knight2", "骑士2", "描述", "2", "30", "2", "1"}) w.PutString(s);
        for (int field = 8; field <= 49; ++field) w.PutInt(0);  // lists, guarded values, flags
        w.PutInt(0);                                            // no modifier
        w.PutString("");
        w.PutInt(0);  // no tag
    });
    // The whole file must equal this one block byte for byte, so any change to the field order or
    // count shows up here.
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({expected}));

    SectionBuffers& rows = Rows();
    EXPECT_EQ(rows[Section::Units],
              "\t\t<Row UnitType=\"UNIT_Knight2\" Name=\"LOC_UNIT_Knight2_NAME\""
              " Description=\"LOC_UNIT_Knight2_DESCRIPTION\" BaseMoves=\"2\" Cost=\"30\""
              " BaseSightRange=\"2\" Maintenance=\"1\" AdvisorType=\"ADVISOR_CULTURE\""
              " Domain=\"DOMAIN_LAND\" FormationClass=\"FORMATION_CLASS_CIVILIAN\""
              " ZoneOfControl=\"false\" CanCapture=\"false\"/>\r\n");
    // The ability is written without modifiers too, and so is the type it needs.
    EXPECT_EQ(rows[Section::Types],
              "\t\t<Row Type=\"UNIT_Knight2\" Kind=\"KIND_UNIT\"/>\r\n"
              "\t\t<Row Type=\"ABILITY_Knight2\" Kind=\"KIND_ABILITY\"/>\r\n");
    // The ability row is written even without modifiers; its texts are empty because the ability
    // text edit 1068 is empty.
    EXPECT_EQ(rows[Section::UnitAbilities],
              "\t\t<Row UnitAbilityType=\"ABILITY_Knight2\" Name=\"LOC_ABILITY_Knight2_NAME\""
              " Description=\"LOC_ABILITY_Knight2_DESCRIPTION\"/>\r\n");
    // Localized entries come in this order: the unit name and description from 1007 and 1008, then
    // the ability's name and description split from 1068.
    EXPECT_EQ(testing::RecordTexts(rows), Localized("LOC_UNIT_Knight2_NAME", "骑士2") +
                                              Localized("LOC_UNIT_Knight2_DESCRIPTION", "描述") +
                                              Localized("LOC_ABILITY_Knight2_NAME", "") +
                                              Localized("LOC_ABILITY_Knight2_DESCRIPTION", ""));
    // No other section may hold rows, so a default unit writes no tags, AI types or links.
    testing::ExpectOnlySections(rows, {Section::Units, Section::Types, Section::UnitAbilities});
    // Saving registers the unit at position 4 of the Unit registry. It also appends the 1007 text
    // to combo 1021 (replaced unit) and combo 1059 (upgrade), so a later unit can pick it.
    EXPECT_EQ(editor.dlg.registries().Get(RegistryNamed("Unit")).At(4)->type, "UNIT_Knight2");
    EXPECT_EQ(form().items(1021).back(), "骑士2");
    EXPECT_EQ(form().items(1059).back(), "骑士2");
}

// Sets every control to a non-default value and saves, then checks each output section. It then
// shows the record again and saves it in place, to prove that the stored bytes round-trip.
TEST_F(UnitTest, EveryFieldSetThenShownAndSavedAgainInPlace) {
    FillNames();
    // Text edits in stored order after the names: BaseMoves, Cost, BaseSightRange, Maintenance,
    // then the ability text, whose '&' is escaped only in the localized output.
    const std::pair<int, const char*> edits[] = {
        {1009, "4"}, {1010, "120"}, {1011, "3"}, {1065, "2"}, {1068, "冲锋:近战+5&"}};
    for (const auto& [id, text] : edits) form().setText(id, text);
    // Picks in stored order, fields 8 to 19, each stored as its line number: advisor, unit type,
    // purchase yield, resource, promotion class, technology, civic, population, replaced unit,
    // upgrade, building and district.
    const std::pair<int, int> picks[] = {{1012, 1},  {1014, 1}, {1062, 5}, {1063, 2},
                                         {1017, 10}, {1018, 3}, {1019, 1}, {1020, 16},
                                         {1021, 2},  {1059, 3}, {1060, 1}, {1061, 4}};
    for (const auto& [id, line] : picks) UserPick(page(), id, line);
    // One text per kValueBoxes entry; RangedCombat's "0" still appears in the row, because a
    // ticked box stores its text whatever it is.
    const char* values[] = {"36", "0", "1", "5", "6", "1", "3", "2", "30"};
    for (std::size_t i = 0; i < std::size(kValueBoxes); ++i) {
        Click(kValueBoxes[i].box);
        form().setText(kValueBoxes[i].edit, values[i]);
    }
    // These clicks tick all 21 flags, which the record stores as 21 ones.
    for (int id : kFlagBoxes) Click(id);
    UserPick(page(), 1015, 2);
    Click(kAddModifier);
    UserPick(page(), 1015, 1);
    Click(kAddModifier);
    UserPick(page(), 1016, 2);
    Click(kAddTag);
    UserPick(page(), 1016, 48);
    Click(kAddTag);
    Click(kConfirm);
    ASSERT_TRUE(editor.messages.messages.empty());

    const RecordBlock expected = MakeBlock(KindOf("单位"), 0, [&](PayloadWriter& w) {
        for (const char* s : {"Knight2", "骑士2", "描述", "4", "120", "3", "2"}) w.PutString(s);
        // Each pick is stored as its line number, in the order of picks.
        for (const auto& [id, line] : picks) w.PutInt(line);
        for (const char* v : values) {
            // A ticked value is stored as 1 followed by its text.
            w.PutInt(1);
            w.PutString(v);
        }
        for (std::size_t i = 0; i < std::size(kFlagBoxes); ++i) w.PutInt(1);
        // Each list count precedes its lines: two modifier lines, then the ability text, then the
        // tag count and two tag lines.
        w.PutInt(2);
        w.PutString("2:zongtexing名2");
        w.PutString("1:zongtexing名1");
        // The ability text is stored raw, '&' included.
        w.PutString("冲锋:近战+5&");
        w.PutInt(2);
        w.PutString("2:近战");
        w.PutString("48:矿工");
    });
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({expected}));

    SectionBuffers& rows = Rows();
    // With Combat and Range both ticked, ZoneOfControl stays false. The +20 flag together with
    // cost progression gives CostProgressionParam1="20". With every flag ticked, CanCapture is no
    // longer written.
    EXPECT_EQ(rows[Section::Units],
              "\t\t<Row UnitType=\"UNIT_Knight2\" Name=\"LOC_UNIT_Knight2_NAME\""
              " Description=\"LOC_UNIT_Knight2_DESCRIPTION\" BaseMoves=\"4\" Cost=\"120\""
              " BaseSightRange=\"3\" Maintenance=\"2\" AdvisorType=\"ADVISOR_CONQUEST\""
              " Domain=\"DOMAIN_LAND\" FormationClass=\"FORMATION_CLASS_LAND_COMBAT\""
              " PurchaseYield=\"YIELD_SCIENCE\" StrategicResource=\"ZIYUAN_2\""
              " PromotionClass=\"PROMOTION_CLASS_LIGHT_CAVALRY\" PrereqTech=\"TECH_3\""
              " PrereqCivic=\"CIVIC_1\" PrereqPopulation=\"16\""
              " PrereqDistrict=\"DISTRICT_ENCAMPMENT\" Combat=\"36\" RangedCombat=\"0\""
              " Range=\"1\" ZoneOfControl=\"false\" Bombard=\"5\" AntiAirCombat=\"6\""
              " PopulationCost=\"1\" BuildCharges=\"3\" SpreadCharges=\"2\""
              " ReligiousStrength=\"30\" FoundCity=\"true\" EvangelizeBelief=\"true\""
              " LaunchInquisition=\"true\" ExtractsArtifacts=\"true\""
              " CostProgressionModel=\"COST_PROGRESSION_PREVIOUS_COPIES\""
              " CostProgressionParam1=\"20\" MustPurchase=\"true\" WMDCapable=\"true\"/>\r\n");
    EXPECT_EQ(rows[Section::UnitReplaces],
              "\t\t<Row CivUniqueUnitType=\"UNIT_Knight2\" ReplacesUnitType=\"UNIT_2\"/>\r\n");
    EXPECT_EQ(rows[Section::UnitUpgrades],
              "\t\t<Row Unit=\"UNIT_Knight2\" UpgradeUnit=\"UNIT_3\"/>\r\n");
    EXPECT_EQ(rows[Section::Unit_BuildingPrereqs],
              "\t\t<Row Unit=\"UNIT_Knight2\" PrereqBuilding=\"BUILDING_1\"/>\r\n");
    // With every flag ticked, the unit captures as itself.
    EXPECT_EQ(rows[Section::UnitCaptures],
              "\t\t<Row CapturedUnitType=\"UNIT_Knight2\" BecomesUnitType=\"UNIT_Knight2\"/>\r\n");
    // Thirteen AiType rows, in this fixed order, for these picks and flags.
    std::string ai;
    for (const char* type : {"UNITAI_SETTLE", "UNITAI_BUILD", "UNITTYPE_TRADE", "UNITTYPE_CIVILIAN",
                             "UNITAI_EXPLORE", "UNITTYPE_MELEE", "UNITTYPE_RANGED",
                             "UNITTYPE_SIEGE", "UNITTYPE_CAVALRY", "UNITTYPE_SIEGE_SUPPORT",
                             "UNITTYPE_NUCLEAR", "UNITTYPE_CIVILIAN_LEADER", "UNITAI_COMBAT"})
        ai += "\t\t<Row UnitType=\"UNIT_Knight2\" AiType=\"" + std::string(type) + "\"/>\r\n";
    EXPECT_EQ(rows[Section::UnitAiInfos], ai);
    EXPECT_EQ(rows[Section::Types],
              "\t\t<Row Type=\"UNIT_Knight2\" Kind=\"KIND_UNIT\"/>\r\n"
              "\t\t<Row Type=\"ABILITY_Knight2\" Kind=\"KIND_ABILITY\"/>\r\n");
    EXPECT_EQ(rows[Section::Tags],
              "\t\t<Row Tag=\"CLASS_Knight2\" Vocabulary=\"ABILITY_CLASS\"/>\r\n");
    EXPECT_EQ(rows[Section::TypeTags],
              "\t\t<Row Type=\"ABILITY_Knight2\" Tag=\"CLASS_Knight2\"/>\r\n"
              "\t\t<Row Type=\"UNIT_Knight2\" Tag=\"CLASS_Knight2\"/>\r\n"
              "\t\t<Row Type=\"UNIT_Knight2\" Tag=\"CLASS_MELEE\"/>\r\n"
              "\t\t<Row Type=\"UNIT_Knight2\" Tag=\"CLASS_DIGGER\"/>\r\n");
    // One ModifierId per modifier line, formed as ZONGTEXING_ plus the number before the colon, in
    // list order.
    EXPECT_EQ(rows[Section::UnitAbilityModifiers],
              "\t\t<Row>\r\n\t\t\t<UnitAbilityType>ABILITY_Knight2</UnitAbilityType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_2</ModifierId>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<UnitAbilityType>ABILITY_Knight2</UnitAbilityType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_1</ModifierId>\r\n\t\t</Row>\r\n");
    // The ability text splits at its colon into name and description, and '&' becomes &amp;.
    EXPECT_NE(rows.localizedText.find(Localized("LOC_ABILITY_Knight2_NAME", "冲锋") +
                                      Localized("LOC_ABILITY_Knight2_DESCRIPTION", "近战+5&amp;")),
              std::string::npos);

    // Shown again, the page holds what was saved; saved in place it stores the same bytes.
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    EXPECT_EQ(editor.shownPage, kTab);
    for (const auto& [id, text] : edits) EXPECT_EQ(form().text(id), text) << id;
    for (const auto& [id, line] : picks) EXPECT_EQ(form().selection(id), line) << id;
    // Ticked boxes come back with their edits enabled and holding the saved text.
    for (std::size_t i = 0; i < std::size(kValueBoxes); ++i) {
        EXPECT_TRUE(form().checked(kValueBoxes[i].box));
        EXPECT_TRUE(form().enabled(kValueBoxes[i].edit));
        EXPECT_EQ(form().text(kValueBoxes[i].edit), values[i]);
    }
    for (int id : kFlagBoxes) EXPECT_TRUE(form().checked(id)) << id;
    // The list boxes are refilled with the stored lines in stored order.
    EXPECT_EQ(form().items(1049), (std::vector<std::string>{"2:zongtexing名2", "1:zongtexing名1"}));
    EXPECT_EQ(form().items(1050), (std::vector<std::string>{"2:近战", "48:矿工"}));
    // A confirm on a shown record overwrites it: the file still holds exactly the one expected
    // block.
    Click(kConfirm);
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), testing::FileOf({expected}));
}

// Each value box enables and disables only its own edit; reset and showing a record must both put
// box and edit back in step.
TEST_F(UnitTest, ResetAndShowBringTheValueEditsInLineWithTheirBoxes) {
    for (const ValueBox& b : kValueBoxes) {
        EXPECT_FALSE(form().enabled(b.edit)) << b.edit;
        Click(b.box);
        EXPECT_TRUE(form().enabled(b.edit)) << b.edit;
        form().setText(b.edit, "9");
        Click(b.box);
        EXPECT_FALSE(form().enabled(b.edit)) << b.edit;
        EXPECT_EQ(form().text(b.edit), "9");  // the text stays
        // The third click leaves the box ticked with "9" typed, so the reset below has both a tick
        // and a changed text to undo.
        Click(b.box);
    }
    for (int id : kFlagBoxes) Click(id);
    // Reset unticks every box, disables every edit and puts back each edit's initial text.
    Click(kReset);
    for (const ValueBox& b : kValueBoxes) {
        EXPECT_FALSE(form().checked(b.box)) << b.box;
        EXPECT_FALSE(form().enabled(b.edit)) << b.edit;
        EXPECT_EQ(form().text(b.edit), b.initial) << b.edit;
    }
    for (int id : kFlagBoxes) EXPECT_FALSE(form().checked(id)) << id;

    // A unit with range only: shown after one with every value, only range's edit is enabled.
    FillNames();
    // First unit: all nine values ticked.
    for (const ValueBox& b : kValueBoxes) Click(b.box);
    Click(kConfirm);
    // Second unit: only 1064, which is Range's box.
    FillNames("Archer2");
    Click(1064);
    Click(kConfirm);
    // Two Previous steps from the last save reach Knight2, and Next returns to Archer2, so Archer2
    // is shown over a page that had every box ticked.
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    editor.dlg.OnMainAction(kButtonNext, UserAction::Click);
    ASSERT_EQ(form().text(1006), "Archer2");
    for (const ValueBox& b : kValueBoxes) {
        EXPECT_EQ(form().checked(b.box), b.box == 1064) << b.box;
        EXPECT_EQ(form().enabled(b.edit), b.box == 1064) << b.edit;
    }
}

// Checks how the add and remove buttons change the list lines and the selection.
TEST_F(UnitTest, ListBoxesAppendAndRemoveLines) {
    // "无" is no modifier; a trait line adds its registry position and name.
    Click(kAddModifier);
    EXPECT_EQ(form().itemCount(1049), 0);
    UserPick(page(), 1015, 1);
    Click(kAddModifier);
    Click(kAddModifier);  // the same modifier twice is two lines
    UserPick(page(), 1015, 3);
    Click(kAddModifier);
    EXPECT_EQ(form().items(1049),
              (std::vector<std::string>{"1:zongtexing名1", "1:zongtexing名1", "3:zongtexing名3"}));
    // Appending keeps the selection; removing the selected line leaves none selected.
    UserPick(page(), 1049, 1);
    Click(kAddModifier);
    EXPECT_EQ(form().selection(1049), 1);
    Click(kRemoveModifier);
    EXPECT_EQ(form().selection(1049), -1);
    EXPECT_EQ(form().itemCount(1049), 3);
    Click(kRemoveModifier);  // nothing selected: nothing removed
    EXPECT_EQ(form().itemCount(1049), 3);

    // Every tag line is a tag, the first included.
    EXPECT_EQ(form().selection(1016), 0);
    Click(kAddTag);
    EXPECT_EQ(form().items(1050), std::vector<std::string>{"0:陆地平民"});
    UserPick(page(), 1050, 0);
    UserPick(page(), 1016, 1);
    Click(kAddTag);
    EXPECT_EQ(form().selection(1050), 0);
    Click(kRemoveTag);
    EXPECT_EQ(form().items(1050), std::vector<std::string>{"1:侦查"});
    EXPECT_EQ(form().selection(1050), -1);
    // Nothing is selected after that removal, so this remove changes nothing.
    Click(kRemoveTag);
    EXPECT_EQ(form().itemCount(1050), 1);

    // Reset empties both list boxes and puts the tag list back on its first line.
    Click(kReset);
    EXPECT_EQ(form().itemCount(1049), 0);
    EXPECT_EQ(form().itemCount(1050), 0);
    EXPECT_EQ(form().selection(1016), 0);
    // The tag combo keeps its 49 lines, 0 to 48, through a reset.
    EXPECT_EQ(form().itemCount(1016), 49);
}

// Duplicated lines stay in the record, but each modifier and each tag is written to the rows only
// once.
TEST_F(UnitTest, RepeatedModifiersAndTagsAreKeptButWrittenOnce) {
    FillNames();
    UserPick(page(), 1015, 2);
    Click(kAddModifier);
    Click(kAddModifier);
    Click(kAddTag);
    Click(kAddTag);
    Click(kConfirm);
    // Decoding the only stored block shows both copies kept.
    const UnitRecord stored = kUnitCodec.Decode(editor.dlg.project()->block(0));
    EXPECT_EQ(stored.modifiers, (std::vector<std::string>(2, "2:zongtexing名2")));
    EXPECT_EQ(stored.tags, (std::vector<std::string>(2, "0:陆地平民")));
    SectionBuffers& rows = Rows();
    // One ModifierId row and one CLASS_LANDCIVILIAN row, despite two lines each.
    EXPECT_EQ(rows[Section::UnitAbilityModifiers],
              "\t\t<Row>\r\n\t\t\t<UnitAbilityType>ABILITY_Knight2</UnitAbilityType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_2</ModifierId>\r\n\t\t</Row>\r\n");
    EXPECT_EQ(rows[Section::TypeTags],
              "\t\t<Row Type=\"ABILITY_Knight2\" Tag=\"CLASS_Knight2\"/>\r\n"
              "\t\t<Row Type=\"UNIT_Knight2\" Tag=\"CLASS_Knight2\"/>\r\n"
              "\t\t<Row Type=\"UNIT_Knight2\" Tag=\"CLASS_LANDCIVILIAN\"/>\r\n");
    // Shown again, both lines of each list are there.
    editor.dlg.OnMainAction(kButtonPrevious, UserAction::Click);
    EXPECT_EQ(form().itemCount(1049), 2);
    EXPECT_EQ(form().itemCount(1050), 2);
}

// One change on a freshly reset page, and the texts the unit's row then holds or lacks.
struct Variation {
    // A label only; the instantiation names cases by index.
    const char* name;
    // A plain function pointer, so each case's change is a captureless lambda acting on the page.
    void (*apply)(Page& page);
    // Texts that must each occur somewhere in the Units row.
    std::vector<const char*> present;
    // Texts that must not occur anywhere in the Units row.
    std::vector<const char*> absent;
};

// Shorthand for UserPick in the case table.
void Pick(Page& p, int id, int line) {
    UserPick(p, id, line);
}

const Variation kVariations[] = {
    {"domain 陆地",
     [](Page& p) { Pick(p, 1014, 1); },
     {" FormationClass=\"FORMATION_CLASS_LAND_COMBAT\""},
     {}},
    {"domain 海洋",
     [](Page& p) { Pick(p, 1014, 2); },
     {" Domain=\"DOMAIN_SEA\" FormationClass=\"FORMATION_CLASS_NAVAL\" "
      "PseudoYieldType=\"PSEUDOYIELD_UNIT_NAVAL_COMBAT\" ZoneOfControl"},
     {"AirSlots"}},
    {"domain 航母",
     [](Page& p) { Pick(p, 1014, 3); },
     {" PseudoYieldType=\"PSEUDOYIELD_UNIT_NAVAL_COMBAT\" AirSlots=\"2\" ZoneOfControl"},
     {}},
    {"domain 空中格斗",
     [](Page& p) { Pick(p, 1014, 4); },
     {" Domain=\"DOMAIN_AIR\" FormationClass=\"FORMATION_CLASS_AIR\" "
      "PseudoYieldType=\"PSEUDOYIELD_UNIT_AIR_COMBAT\" IgnoreMoves=\"true\" "
      "CanTargetAir=\"TRUE\" Stackable=\"TRUE\" ZoneOfControl"},
     {}},
    {"domain 空中轰炸",
     [](Page& p) { Pick(p, 1014, 5); },
     {" FormationClass=\"FORMATION_CLASS_AIR\" PseudoYieldType=\"PSEUDOYIELD_UNIT_AIR_COMBAT\""
      " IgnoreMoves=\"true\" CanTargetAir=\"TRUE\" Stackable=\"TRUE\" ZoneOfControl"},
     {}},
    {"domain 陆地支援",
     [](Page& p) { Pick(p, 1014, 6); },
     {" Domain=\"DOMAIN_LAND\" FormationClass=\"FORMATION_CLASS_SUPPORT\" ZoneOfControl"},
     {}},
    {"domain 空中支援",
     [](Page& p) { Pick(p, 1014, 7); },
     {" Domain=\"DOMAIN_AIR\" FormationClass=\"FORMATION_CLASS_SUPPORT\" IgnoreMoves=\"true\""
      " ZoneOfControl"},
     {"CanTargetAir"}},
    {"combat without range",
     [](Page& p) { UserClick(p, 1022); },
     {" Combat=\"30\" ZoneOfControl=\"true\""},
     {}},
    {"combat with range",
     [](Page& p) {
         // Range's initial text "2" appears as Range="2" and turns ZoneOfControl off.
         UserClick(p, 1022);
         UserClick(p, 1064);
     },
     {" Combat=\"30\" Range=\"2\" ZoneOfControl=\"false\""},
     {}},
    {"cost progression alone",
     [](Page& p) { UserClick(p, 1043); },
     {" CostProgressionModel=\"COST_PROGRESSION_PREVIOUS_COPIES\" CostProgressionParam1=\"4\""},
     {}},
    {"+20 alone", [](Page& p) { UserClick(p, 1042); }, {}, {"CostProgression"}},
    {"can capture", [](Page& p) { UserClick(p, 1041); }, {}, {"CanCapture"}},
    {"district 市中心",
     [](Page& p) { Pick(p, 1061, 1); },
     {" PrereqDistrict=\"DISTRICT_CITY_CENTER\""},
     {}},
    {"district 皇家军港",
     [](Page& p) { Pick(p, 1061, 20); },
     {" PrereqDistrict=\"DISTRICT_ROYAL_NAVY_DOCKYARD\""},
     {}},
    {"purchase 文化", [](Page& p) { Pick(p, 1062, 4); }, {" PurchaseYield=\"YIELD_CULTURE\""}, {}},
    {"promotion 侦查",
     [](Page& p) { Pick(p, 1017, 1); },
     {" PromotionClass=\"PROMOTION_CLASS_RECON\""},
     {}},
    {"value typed as text",
     [](Page& p) {
         // Non-numeric text is accepted: '"' is escaped to &quot;, and '<' and '>' to &lt; and
         // &gt; in the row.
         UserClick(p, 1035);
         p.form().setText(1036, "<强>");
         p.form().setText(1009, "x\"y");
     },
     {" BaseMoves=\"x&quot;y\"", " ReligiousStrength=\"&lt;强&gt;\""},
     {}},
};

class UnitVariationTest : public UnitTest, public ::testing::WithParamInterface<Variation> {};

// Every case must save without a message, so each change is one the page accepts.
TEST_P(UnitVariationTest, RowSays) {
    const Variation& v = GetParam();
    FillNames();
    v.apply(page());
    Click(kConfirm);
    ASSERT_TRUE(editor.messages.messages.empty());
    const std::string& row = Rows()[Section::Units];
    // The row is printed on failure to show what was written.
    for (const char* text : v.present) EXPECT_NE(row.find(text), std::string::npos) << row;
    for (const char* text : v.absent) EXPECT_EQ(row.find(text), std::string::npos) << row;
}

// Cases are named CaseN by index, because gtest test names allow only letters, digits and
// underscores, and the labels hold other text.
INSTANTIATE_TEST_SUITE_P(Unit, UnitVariationTest, ::testing::ValuesIn(kVariations),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Only the first ASCII ':' splits the text. A full-width colon does not split; text without a
// colon is all description with an empty name, and any later colons stay in the description.
TEST_F(UnitTest, AbilityTextSplitsAtTheFirstAsciiColon) {
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"冲锋:近战+5", {"冲锋", "近战+5"}}, {"无冒号", {"", "无冒号"}},
        {"全角：冒号", {"", "全角：冒号"}},  {"a:b:c", {"a", "b:c"}},
        {":只有描述", {"", "只有描述"}},
    };
    // Each case is saved as its own unit, U0, U1 and so on, so each has separate LOC_ABILITY keys.
    int n = 0;
    for (const auto& [text, split] : cases) {
        FillNames("U" + std::to_string(n++));
        form().setText(1068, text);
        Click(kConfirm);
    }
    // Searched in the localized text of all rows: each name entry must be directly followed by its
    // description entry.
    const std::string& loc = Rows().localizedText;
    n = 0;
    for (const auto& [text, split] : cases) {
        const std::string a = "LOC_ABILITY_U" + std::to_string(n++);
        EXPECT_NE(loc.find(Localized(a + "_NAME", split.first) +
                           Localized(a + "_DESCRIPTION", split.second)),
                  std::string::npos)
            << text;
    }
}

// Each of the seven required texts is emptied in turn; each refused confirm shows the same message
// and stores nothing.
TEST_F(UnitTest, MissingTextsAreRefused) {
    for (int missing : {1006, 1007, 1008, 1010, 1009, 1011, 1065}) {
        // Reset first, so the edit emptied in the previous round is restored and only this round's
        // text is missing.
        Click(kReset);
        FillNames();
        form().setText(missing, "");
        Click(kConfirm);
        EXPECT_EQ(editor.texts().back(), "请将相关数据填写完整") << missing;
    }
    // One message per refused confirm, seven in all; the project stays empty and vela.dat stays at
    // zero bytes.
    EXPECT_EQ(editor.messages.messages.size(), 7u);
    EXPECT_EQ(editor.dlg.project()->count(), 0);
    EXPECT_EQ(std::filesystem::file_size(dir / "vela.dat"), 0u);
}

// A unit's TraitType comes only from leader links of unit kinds, and only from the first such link
// for that unit.
TEST_F(UnitTest, TraitTypeFromAUniqueUnitLinkOnly) {
    FillNames();
    Click(kConfirm);
    FillNames("Other");
    Click(kConfirm);
    // The project is closed before the file is written directly and reopened below.
    editor.dlg.CloseProject();
    // Building links (kinds 0 and 2) name no unit; the first unit link (1 or 3) counts.
    using testing::LinksRecord;
    // Knight2 has a kind 0 link, then kind 3 TRAIT_LEADER, then kind 1 TRAIT_CIV. Other has only a
    // kind 2 link, so Knight2 gets TRAIT_LEADER and Other gets nothing.
    testing::AppendBlocks(dir / "vela.dat",
                          {LinksRecord(KindOf("领袖"), {{0, "UNIT_Knight2", "TRAIT_B_CIV"},
                                                        {2, "UNIT_Other", "TRAIT_B_LEADER"}}),
                           LinksRecord(KindOf("领袖"), {{3, "UNIT_Knight2", "TRAIT_LEADER"},
                                                        {1, "UNIT_Knight2", "TRAIT_CIV"}})});

    // A new editor reads the file from the same directory; Initialize must return 0.
    HeadlessEditor reopened(dir.path());
    ASSERT_EQ(reopened.Initialize(), 0);
    const ComposedPackage package =
        ComposePackage(*reopened.dlg.project(), {"M", "a", "d", "r", "c"});
    const std::string& rows = package.sections[Section::Units];
    // Knight2's row is the text before Other's row.
    const std::size_t other = rows.find("UNIT_Other\"");
    ASSERT_NE(other, std::string::npos);
    // TraitType is written as the last attribute of the row.
    EXPECT_NE(rows.substr(0, other).find(" CanCapture=\"false\" TraitType=\"TRAIT_LEADER\"/>\r\n"),
              std::string::npos);
    EXPECT_EQ(rows.find("TraitType", other), std::string::npos);
    EXPECT_EQ(rows.find("TRAIT_CIV\""), std::string::npos);
    EXPECT_EQ(rows.find("TRAIT_B_"), std::string::npos);
}

// Records from a damaged file: a position that names nothing is left out and the record is
// reported; a record cut short reads as empty and 0 from there on.
TEST_F(UnitTest, DamagedRecordsWriteWhatTheyCanAndAreReported) {
    // Closes the project, then replaces the file with the two hand-built records.
    editor.dlg.CloseProject();
    // Only three strings: every field after them reads as an empty string or 0.
    const RecordBlock shortRecord = MakeBlock(KindOf("单位"), 0, [](PayloadWriter& w) {
        for (const char* s : {"Short", "短", "只有名字"}) w.PutString(s);
    });
    const RecordBlock badPositions = MakeBlock(KindOf("单位"), 1, [](PayloadWriter& w) {
        for (const char* s : {"Bad", "坏", "", "2", "30", "2", "1"}) w.PutString(s);
        // Advisor, unit type, purchase yield, resource, promotion class, technology, civic,
        // population, replaced unit, upgrade, building, district: each beyond its list.
        for (int v : {9, 12, 9, 50, 99, 50, 50, 3, 50, 50, 50, 40}) w.PutInt(v);
        // Nine unticked values and 21 flags, all 0.
        for (int i = 20; i <= 49; ++i) w.PutInt(0);
        // One modifier line and one tag line whose numbers name nothing, with an empty ability
        // text between them.
        w.PutInt(1);
        w.PutString("99:坏");
        w.PutString("");
        w.PutInt(1);
        w.PutString("77:坏");
    });
    testing::WriteBytes(dir / "vela.dat", testing::FileOf({shortRecord, badPositions}));
    HeadlessEditor reopened(dir.path());
    ASSERT_EQ(reopened.Initialize(), 0);
    const ComposedPackage package =
        ComposePackage(*reopened.dlg.project(), {"M", "a", "d", "r", "c"});
    const GenerateResult& result = package.result;
    // Only the second record is reported, and only once, even though several of its positions are
    // bad; the short record is not reported.
    EXPECT_EQ(result.skippedRecords, std::vector<std::string>{"第2条记录（单位 Bad）"});
    const SectionBuffers& rows = package.sections;
    // Short keeps the line-0 defaults with empty base values. Bad loses AdvisorType but keeps
    // Domain, FormationClass and PrereqPopulation="3".
    EXPECT_EQ(rows[Section::Units],
              "\t\t<Row UnitType=\"UNIT_Short\" Name=\"LOC_UNIT_Short_NAME\""
              " Description=\"LOC_UNIT_Short_DESCRIPTION\" BaseMoves=\"\" Cost=\"\""
              " BaseSightRange=\"\" Maintenance=\"\" AdvisorType=\"ADVISOR_CULTURE\""
              " Domain=\"DOMAIN_LAND\" FormationClass=\"FORMATION_CLASS_CIVILIAN\""
              " ZoneOfControl=\"false\" CanCapture=\"false\"/>\r\n"
              "\t\t<Row UnitType=\"UNIT_Bad\" Name=\"LOC_UNIT_Bad_NAME\""
              " Description=\"LOC_UNIT_Bad_DESCRIPTION\" BaseMoves=\"2\" Cost=\"30\""
              " BaseSightRange=\"2\" Maintenance=\"1\""
              " Domain=\"DOMAIN_LAND\" FormationClass=\"FORMATION_CLASS_CIVILIAN\""
              " PrereqPopulation=\"3\" ZoneOfControl=\"false\" CanCapture=\"false\"/>\r\n");
    // No row comes from any bad position, and Short has none to write.
    for (Section s : {Section::UnitReplaces, Section::UnitUpgrades, Section::Unit_BuildingPrereqs,
                      Section::UnitAbilityModifiers})
        EXPECT_EQ(rows[s], "") << SectionBuffers::Name(s);
    // The ability of the unit with a modifier line still has its class tag.
    EXPECT_EQ(rows[Section::TypeTags],
              "\t\t<Row Type=\"ABILITY_Bad\" Tag=\"CLASS_Bad\"/>\r\n"
              "\t\t<Row Type=\"UNIT_Bad\" Tag=\"CLASS_Bad\"/>\r\n");
}

}  // namespace
}  // namespace vela
