// The rows of civilization and leader records, built straight from records: what a row holds,
// which rows a record leaves out, and rows that two records or two lines would repeat.
#include <gtest/gtest.h>

#include "generator/civilization_record.h"
#include "generator/leader_record.h"
#include "generator/rows.h"
#include "tests/support/test_support.h"

namespace vela {
namespace {

// Prepares a by-value copy of the record, encodes it with the layout and copies exactly the used
// bytes into a new block of the given kind. Because the record is a copy, prepare's changes never
// reach the caller.
template <class R, class L>
RecordBlock Encode(RecordKind kind, const L& layout, R record, const Registries& registries,
                   void (*prepare)(R&, const Registries&)) {
    prepare(record, registries);
    PayloadWriter writer;
    layout.Encode(record, writer);
    // A payload too large for the writer marks the test as failed, but encoding still goes on.
    EXPECT_FALSE(writer.overflowed());
    RecordBlock block;
    block.setKind(static_cast<std::int32_t>(kind));
    block.setUsed(writer.used());
    std::copy_n(writer.data(), writer.used(), block.payload());
    return block;
}

// Counts row starts at two-tab depth. A row with child elements, such as
// "\t\t<Row>\r\n\t\t\t<...>", counts once because its children begin with three tabs. Two one-line
// rows give 2; an empty string gives 0.
int RowCount(const std::string& rows) {
    int n = 0;
    for (std::size_t at = rows.find("\t\t<Row"); at != std::string::npos;
         at = rows.find("\t\t<Row", at + 1))
        ++n;
    return n;
}

class CivilizationLeaderRowsTest : public ::testing::Test {
  protected:
    // Each test resolves lines against the same test reference registries.
    void SetUp() override { testing::LoadTestReference(registries); }

    // The localised name is the English one followed by 名, so "Rome" gives "Rome名".
    CivilizationRecord Civilization(const std::string& english) {
        CivilizationRecord c;
        c.english = english;
        c.chinese = english + "名";
        return c;
    }
    LeaderRecord Leader() {
        LeaderRecord l;
        l.english = "Caesar";
        return l;
    }
    // Writes the record's rows into the shared out and links; rows from earlier Writes stay until
    // out.Clear().
    void Write(const CivilizationRecord& c) {
        const RecordBlock block =
            Encode(KindOf("文明"), kCivilizationLayout, c, registries, &PrepareCivilization);
        RowContext rows(out, registries, links);
        WriteCivilizationRows(rows, block);
    }
    void Write(const LeaderRecord& l) {
        const RecordBlock block =
            Encode(KindOf("领袖"), kLeaderLayout, l, registries, &PrepareLeader);
        RowContext rows(out, registries, links);
        // Only leader writes open a record in out first, and the leader tests read
        // skippedInRecord() afterwards.
        out.BeginRecord();
        WriteLeaderRows(rows, block);
    }

    Registries registries;
    // Empty in these tests, so no record finds a trait link.
    std::vector<TraitLink> links;
    SectionBuffers out;
};

TEST_F(CivilizationLeaderRowsTest, CivilizationWithoutUniqueItemsHasOneTraitAndAnEmptyTail) {
    const CivilizationRecord c = Civilization("Rome");
    const RecordBlock block =
        Encode(KindOf("文明"), kCivilizationLayout, c, registries, &PrepareCivilization);
    const std::uint8_t* end = block.payload() + block.used();
    // Compares the payload's last 12 bytes against the fixed tail of a civilization with no unique
    // items.
    EXPECT_EQ(std::vector<std::uint8_t>(end - 12, end),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0}));

    Write(c);
    EXPECT_EQ(out[Section::Traits],
              "\t\t<Row TraitType=\"TRAIT_CIVILIZATION_Rome\" Name=\"LOC_TRAIT_CIVILIZATION_Rome_"
              "NAME\" Description=\"LOC_TRAIT_CIVILIZATION_Rome_DESCRIPTION\"/>\r\n");
    EXPECT_EQ(RowCount(out[Section::CivilizationTraits]), 1);
    EXPECT_EQ(out[Section::Types],
              "\t\t<Row Type=\"CIVILIZATION_Rome\" Kind=\"KIND_CIVILIZATION\"/>\r\n"
              "\t\t<Row Type=\"TRAIT_CIVILIZATION_Rome\" Kind=\"KIND_TRAIT\"/>\r\n");
    // Twenty city names and forty citizen names are written even though the record sets none.
    EXPECT_EQ(RowCount(out[Section::CityNames]), 20);
    EXPECT_EQ(RowCount(out[Section::CivilizationCitizenNames]), 40);
    for (Section s :
         {Section::TraitModifiers, Section::StartBiasRivers, Section::StartBiasResources,
          Section::StartBiasFeatures, Section::StartBiasTerrains})
        EXPECT_EQ(out[s], "") << SectionBuffers::Name(s);
}

// The game refuses a file whose rows repeat a key: the trait of a unique building two
// civilizations share, or a trait attached twice, stands once.
TEST_F(CivilizationLeaderRowsTest, RowsTwoRecordsShareStandOnce) {
    for (const std::string name : {"Rome", "Gaul"}) {
        CivilizationRecord c = Civilization(name);
        c.uniqueBuilding.line = 2;
        c.buildingText = "共有";
        c.traits = {"2:甲", "2:甲", "3:乙"};
        Write(c);
    }
    // Traits: one per civilization plus the shared building trait, which stands once, for 3.
    // Types: two per civilization plus that trait, for 5. CivilizationTraits: each civilization
    // links its own trait and the shared one, for 4.
    EXPECT_EQ(RowCount(out[Section::Traits]), 3);
    EXPECT_EQ(RowCount(out[Section::Types]), 5);
    EXPECT_EQ(RowCount(out[Section::CivilizationTraits]), 4);
    // The shared building's name, the same text under the same tag, is one localisation row.
    const std::string nameRow = "<Replace Tag=\"LOC_TRAIT_CIVILIZATION_BUILDING_";
    const std::size_t first = out.localizedText.find(nameRow);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(out.localizedText.find(nameRow, first + 1), std::string::npos) << out.localizedText;
    // The duplicate "2:甲" gives one ZONGTEXING_2 row per civilization; the number before the colon
    // picks the modifier.
    EXPECT_EQ(out[Section::TraitModifiers],
              "\t\t<Row>\r\n\t\t\t<TraitType>TRAIT_CIVILIZATION_Rome</TraitType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_2</ModifierId>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<TraitType>TRAIT_CIVILIZATION_Rome</TraitType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_3</ModifierId>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<TraitType>TRAIT_CIVILIZATION_Gaul</TraitType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_2</ModifierId>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<TraitType>TRAIT_CIVILIZATION_Gaul</TraitType>\r\n"
              "\t\t\t<ModifierId>ZONGTEXING_3</ModifierId>\r\n\t\t</Row>\r\n");
}

TEST_F(CivilizationLeaderRowsTest, AiLinesByTheirSystem) {
    struct Case {
        std::string line;
        std::string favoured;  // the AiFavoredItems row, empty for none
        bool skipped;          // the line names nothing that exists
    };
    // The third field becomes Value for yield and unit items, and an empty one writes no Value. A
    // building line drops its 9, and the list name and value are escaped. Items that cannot be
    // resolved skip a row and count as skipped; a line without the colon form is ignored silently.
    const Case cases[] = {
        {"3:2:7:L:产出:YIELD_GOLD", "\t\t<Row ListType=\"L\" Item=\"YIELD_GOLD\" Value=\"7\"/>\r\n",
         false},
        {"4:0:9:L:单位:unit名1", "\t\t<Row ListType=\"L\" Item=\"UNIT_1\" Value=\"9\"/>\r\n",
         false},
        {"0:1:9:L:建筑:building名2", "\t\t<Row ListType=\"L\" Item=\"BUILDING_2\"/>\r\n", false},
        {"1:0::L:科技:tech名1", "\t\t<Row ListType=\"L\" Item=\"TECH_1\"/>\r\n", false},
        {"2:2::L:市政:civic名3", "\t\t<Row ListType=\"L\" Item=\"CIVIC_3\"/>\r\n", false},
        {"3:0:<1>:a&b:产出:YIELD_FOOD",
         "\t\t<Row ListType=\"a&amp;b\" Item=\"YIELD_FOOD\" Value=\"&lt;1&gt;\"/>\r\n", false},
        {"5:0:1:L:?:?", "", true},
        {"0:3:1:L:建筑:?", "", true},
        {"3:6:1:L:产出:?", "", true},
        {"not a line", "", false},
    };
    for (const Case& c : cases) {
        out.Clear();
        LeaderRecord l = Leader();
        l.aiLines = {c.line};
        Write(l);
        EXPECT_EQ(out[Section::AiFavoredItems], c.favoured) << c.line;
        // A list type row is declared only when a favoured item was written for it.
        EXPECT_EQ(RowCount(out[Section::AiListTypes]), c.favoured.empty() ? 0 : 1) << c.line;
        EXPECT_EQ(out.skippedInRecord() > 0, c.skipped) << c.line;
    }
    out.Clear();
    LeaderRecord l = Leader();
    // Two lines in list L declare it once in AiListTypes and AiLists, while each line adds its own
    // favoured item.
    l.aiLines = {"3:0:1:L:产出:YIELD_FOOD", "3:1:2:L:产出:YIELD_PRODUCTION"};
    Write(l);
    EXPECT_EQ(out[Section::AiListTypes], "\t\t<Row ListType=\"L\"/>\r\n");
    EXPECT_EQ(out[Section::AiLists],
              "\t\t<Row ListType=\"L\" LeaderType=\"LEADER_Caesar\" System=\"Yields\"/>\r\n");
    EXPECT_EQ(RowCount(out[Section::AiFavoredItems]), 2);
}

TEST_F(CivilizationLeaderRowsTest, PlayerItemsCountTheirSortIndex) {
    struct Case {
        int building, unit;
        std::vector<std::string> sorted;  // Type and SortIndex of each row
    };
    const Case cases[] = {
        {0, 0, {}},
        {0, 2, {"UNIT_2:10"}},
        {3, 0, {"BUILDING_3:10"}},
        {1, 1, {"BUILDING_1:10", "UNIT_1:20"}},
    };
    for (const Case& c : cases) {
        out.Clear();
        LeaderRecord l = Leader();
        l.civilizationBuilding.line = c.building;
        l.civilizationUnit.line = c.unit;
        Write(l);
        std::vector<std::string> sorted;
        const std::string& rows = out.playerItems;
        // Reads each row's type after ` Type="` (7 characters) and its SortIndex value after
        // `SortIndex="` (11 characters), joining them as "TYPE:index".
        for (std::size_t at = rows.find(" Type=\""); at != std::string::npos;
             at = rows.find(" Type=\"", at + 1)) {
            const std::size_t typeEnd = rows.find('"', at + 7);
            const std::size_t sort = rows.find("SortIndex=\"", at) + 11;
            sorted.push_back(rows.substr(at + 7, typeEnd - at - 7) + ":" +
                             rows.substr(sort, rows.find('"', sort) - sort));
        }
        EXPECT_EQ(sorted, c.sorted) << c.building << "," << c.unit;
    }
}

// Line 0 of the civilization and agenda combos is the first entry, not "无"; the preferred
// agenda's line 0 is "无".
TEST_F(CivilizationLeaderRowsTest, FirstLinesOfTheLeaderCombos) {
    Write(Leader());
    EXPECT_EQ(out[Section::CivilizationLeaders],
              "\t\t<Row CivilizationType=\"WENMING_1\" LeaderType=\"LEADER_Caesar\""
              " CapitalName=\"LOC_CITY_NAME_LEADER_Caesar\"/>\r\n");
    EXPECT_EQ(out[Section::HistoricalAgendas],
              "\t\t<Row LeaderType=\"LEADER_Caesar\" AgendaType=\"YICHENG_1\"/>\r\n");
    EXPECT_EQ(out[Section::AgendaPreferredLeaders], "");
    EXPECT_EQ(RowCount(out.players), 1);
    EXPECT_NE(out.players.find(" CivilizationAbilityName=\"LOC_TRAIT_WENMING_1_NAME\""),
              std::string::npos);

    out.Clear();
    LeaderRecord l = Leader();
    l.civilization.line = 2;
    l.agenda.line = 2;
    l.preferredAgenda.line = 2;
    Write(l);
    EXPECT_NE(out[Section::CivilizationLeaders].find("\"WENMING_3\""), std::string::npos);
    EXPECT_NE(out[Section::HistoricalAgendas].find("\"YICHENG_3\""), std::string::npos);
    EXPECT_NE(out[Section::AgendaPreferredLeaders].find("\"YICHENG_2\""), std::string::npos);
}

// A civilization line that names no entry any more leaves out what hangs on it, and says so.
TEST_F(CivilizationLeaderRowsTest, LeaderOfAMissingCivilization) {
    LeaderRecord l = Leader();
    l.civilization.line = 7;
    // Setting a building line shows that player items hanging on the missing civilization are
    // dropped too.
    l.civilizationBuilding.line = 1;
    Write(l);
    EXPECT_GT(out.skippedInRecord(), 0);
    EXPECT_EQ(out.players, "");
    EXPECT_EQ(out.playerItems, "");
    EXPECT_EQ(out[Section::CivilizationLeaders], "");
    EXPECT_EQ(out[Section::CityNames], "");
    // The leader's own row is still written.
    EXPECT_EQ(RowCount(out[Section::Leaders]), 1);
}

}  // namespace
}  // namespace vela
