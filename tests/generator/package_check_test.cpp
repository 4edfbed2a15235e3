/*
 * Tests the checker that judges a package's XML against the game's rules, which are loaded once
 * per suite from the source tree's data folder. Most tests wrap table text in a GameInfo frame and
 * change one place in a building's rows. They run CheckPackageFile, CheckPackage or
 * CheckComposedPackage and compare each problem's severity, file, table, row, column and message.
 * The rules live in a static optional that exists only between SetUpTestSuite and
 * TearDownTestSuite, and every Check call goes through it. The last tests compose packages from
 * saved projects. They require the composed check to match the check of the written text, with
 * each problem traced to its records through RowOwners.
 */
#include "generator/package_check.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "editor/kinds.h"
#include "platform/messages.h"
#include "tests/support/test_support.h"
#include "vocabulary/reference.h"

namespace vela {
namespace {

namespace fs = std::filesystem;

// The rules file sits under the data folder of the source directory given at build time, under the
// name the generator also uses.
const fs::path kRulesFile = fs::path(VELA_SOURCE_DIR) / "data" / std::string(kGameRulesFile);

class PackageCheckTest : public ::testing::Test {
  protected:
    // The rules are loaded once for the whole suite, not for each test. If loading fails, error
    // carries the reason into the assertion message.
    static void SetUpTestSuite() {
        std::string error;
        // The optional is allocated here and freed in TearDownTestSuite, so the loaded rules exist
        // exactly as long as the suite runs.
        rules_ = new std::optional<GameRules>(GameRules::Load(kRulesFile, error));
        ASSERT_TRUE(*rules_) << error;
    }
    static void TearDownTestSuite() {
        delete rules_;
        rules_ = nullptr;
    }
    // This dereferences both the pointer and the optional, so it is valid only after
    // SetUpTestSuite has loaded the rules.
    static const GameRules& Rules() { return **rules_; }

    // This wraps the given tables in the XML declaration and the GameInfo root with CRLF line
    // ends. The tables must bring their own tab indent and CRLFs. The two frame lines count when
    // an XML error names a line of the text.
    static std::string GameInfo(std::string_view tables) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GameInfo>\r\n" +
               std::string(tables) + "</GameInfo>\r\n";
    }

    // Every file-level check passes tags_ as the tags that the package's text file defines. Any
    // other LOC tag must come from the game, or the check warns.
    std::vector<PackageProblem> Check(std::string_view file, std::string_view text) const {
        return CheckPackageFile(file, text, Rules(), &tags_);
    }

    // The one tag that kBuilding's Name uses and that the game lacks. Listing it here keeps the
    // baseline rows free of warnings.
    TupleSet tags_{"LOC_BUILDING_VELA_NAME"};

  private:
    static std::optional<GameRules>* rules_;
};

std::optional<GameRules>* PackageCheckTest::rules_ = nullptr;

// This joins each problem's ProblemLine with newlines. It is used only to print what was found
// when an expectation fails.
std::string Describe(const std::vector<PackageProblem>& problems) {
    std::string text;
    for (const PackageProblem& p : problems) text += ProblemLine(p) + "\n";
    return text;
}

// A new building, its type, a yield and a text from the game: rows the game takes as they stand.
// The yield stands before the building it names, as foreign keys are judged once the file is in.
constexpr std::string_view kBuilding =
    "\t<Building_YieldChanges>\r\n"
    "\t\t<Row BuildingType=\"BUILDING_VELA\" YieldType=\"YIELD_GOLD\" YieldChange=\"2\"/>\r\n"
    "\t</Building_YieldChanges>\r\n"
    "\t<Types>\r\n"
    "\t\t<Row Type=\"BUILDING_VELA\" Kind=\"KIND_BUILDING\"/>\r\n"
    "\t\t<Replace Type=\"BUILDING_PALACE\" Kind=\"KIND_BUILDING\"/>\r\n"
    "\t</Types>\r\n"
    "\t<Buildings>\r\n"
    "\t\t<Row BuildingType=\"BUILDING_VELA\" Name=\"LOC_BUILDING_VELA_NAME\" Cost=\"100\""
    " PrereqTech=\"TECH_POTTERY\" Capital=\"true\" Description=\"LOC_BUILDING_PALACE_NAME\"/>\r\n"
    "\t</Buildings>\r\n"
    "\t<BuildingModifiers>\r\n"
    "\t\t<Row>\r\n\t\t\t<BuildingType>BUILDING_VELA</BuildingType>\r\n"
    "\t\t\t<ModifierId>VELA_MODIFIER</ModifierId>\r\n\t\t</Row>\r\n"
    "\t</BuildingModifiers>\r\n"
    "\t<Modifiers>\r\n"
    "\t\t<Row ModifierId=\"VELA_MODIFIER\" ModifierType=\"MODIFIER_PLAYER_ADJUST_YIELD_CHANGE\"/>"
    "\r\n\t</Modifiers>\r\n";

// The baseline for the next test. Each of its cases expects exactly one problem after one change,
// which only holds if these rows give none.
TEST_F(PackageCheckTest, RowsTheGameTakesHaveNoProblem) {
    const auto problems = Check("M_GameplayData.xml", GameInfo(kBuilding));
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// Each case changes the building's rows in one place; the game refuses the file for each error.
TEST_F(PackageCheckTest, EachRefusalIsFoundWithItsPlace) {
    // Rows are numbered from 1 by row statement across the whole file. In kBuilding the yield row
    // is 1, the Types Row is 2 and its Replace is 3, the building is 4, the modifier link is 5 and
    // the modifier is 6. A table inserted before Modifiers therefore has its row reported as 6.
    // Table-level problems have an empty column. A malformed file gives no table and row 0, and
    // the message names the text line instead: the Modifiers row is the twentieth line once the
    // two frame lines are counted.
    const struct {
        std::string_view from, to;
        PackageProblem::Severity severity;
        std::string_view table;
        int row;
        std::string_view column, says;
    } cases[] = {
        {"\t<Modifiers>",
         "\t<Vela_Things>\r\n\t\t<Row A=\"1\"/>\r\n\t</Vela_Things>\r\n\t<Modifiers>",
         PackageProblem::Error, "Vela_Things", 6, "", "没有表 Vela_Things"},
        {"Capital=", "Colour=\"x\" Capital=", PackageProblem::Error, "Buildings", 4, "Colour",
         "没有列 Colour"},
        {"Cost=\"100\"", "Cost=\"多\"", PackageProblem::Error, "Buildings", 4, "Cost",
         "“多” 不是整数"},
        {"Capital=\"true\"", "Capital=\"2\"", PackageProblem::Error, "Buildings", 4, "Capital",
         "不是布尔值"},
        {"Cost=\"100\"", "", PackageProblem::Error, "Buildings", 4, "Cost", "不能为空"},
        {"<Replace Type=\"BUILDING_PALACE\"", "<Row Type=\"BUILDING_VELA\"", PackageProblem::Error,
         "Types", 3, "Type", "(BUILDING_VELA) 与本文件第 2 行重复"},
        {"<Replace Type=\"BUILDING_PALACE\"", "<Row Type=\"BUILDING_PALACE\"",
         PackageProblem::Error, "Types", 3, "Type", "(BUILDING_PALACE) 与游戏已有的行重复"},
        {"<Replace Type=\"BUILDING_PALACE\"", "<InsertOrIgnore Type=\"BUILDING_PALACE\"",
         PackageProblem::Warning, "Types", 3, "Type", "忽略"},
        {"TECH_POTTERY", "TECH_VELA", PackageProblem::Error, "Buildings", 4, "PrereqTech",
         "(TECH_VELA) 指向 Technologies(TechnologyType) 中不存在的行"},
        {"YIELD_GOLD", "YIELD_VELA", PackageProblem::Error, "Building_YieldChanges", 1, "YieldType",
         "Yields(YieldType)"},
        {"<BuildingType>BUILDING_VELA</BuildingType>", "<BuildingType>BUILDING_GONE</BuildingType>",
         PackageProblem::Error, "BuildingModifiers", 5, "BuildingType", "(BUILDING_GONE)"},
        {"LOC_BUILDING_PALACE_NAME", "LOC_NOWHERE", PackageProblem::Warning, "Buildings", 4,
         "Description", "LOC_NOWHERE 在包的文本文件和游戏中都没有定义"},
        {"\t<Modifiers>",
         "\t<Colors>\r\n\t\t<Row Type=\"COLOR_VELA\" Color=\"1,1,1,1\"/>\r\n\t</Colors>\r\n"
         "\t<Modifiers>",
         PackageProblem::Warning, "Colors", 6, "", "游戏从 colors 数据库读取表 Colors"},
        {"\t<Modifiers>", "\t<Players>\r\n\t\t<Row Domain=\"D\"/>\r\n\t</Players>\r\n\t<Modifiers>",
         PackageProblem::Error, "Players", 6, "", "只在 config 数据库中，应写入配置文件"},
        {"<Row ModifierId", "<Row Extra=\"&bad;\" ModifierId", PackageProblem::Error, "", 0, "",
         "不是格式正确的XML，第 20 行：未知的实体 &bad;"},
    };
    // Each case starts again from the unchanged rows. The ASSERT_NE makes a from-text that no
    // longer occurs fail the test rather than silently check the unchanged rows.
    for (const auto& c : cases) {
        std::string text(kBuilding);
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        const auto problems = Check("M_GameplayData.xml", GameInfo(text));
        // Exactly one problem is required, so a change must not set off a second finding. For
        // example, a removed Cost is reported as empty and not also as a bad integer.
        ASSERT_EQ(problems.size(), 1u) << c.to << "\n" << Describe(problems);
        const PackageProblem& p = problems[0];
        EXPECT_EQ(p.severity, c.severity) << c.to;
        EXPECT_EQ(p.file, "M_GameplayData.xml");
        EXPECT_EQ(p.table, c.table) << c.to;
        EXPECT_EQ(p.row, c.row) << c.to;
        EXPECT_EQ(p.column, c.column) << c.to;
        // Only a fragment of the message must appear, so the wording around it may change without
        // breaking the cases.
        EXPECT_NE(p.message.find(c.says), std::string::npos) << p.message;
    }
}

// Replacing rows repeat keys freely; a later row of another kind is still held to them, and a row
// the game ignores holds no key.
TEST_F(PackageCheckTest, LaterRowsRepeatingReplacedKeysAreFound) {
    // Rows 1 and 2 both replace KIND_VELA, which is allowed. Row 3's InsertOrIgnore repeats the
    // key and is warned against with row 1 as the earlier row. Its Hash of 2 holds no key, so row
    // 4 may use 2. Row 5 repeats row 1's Hash and is an error on the Hash column, which shows that
    // Hash is held unique like Kind.
    const std::string text = GameInfo(
        "\t<Kinds>\r\n"
        "\t\t<Replace Kind=\"KIND_VELA\" Hash=\"1\"/>\r\n"
        "\t\t<Replace Kind=\"KIND_VELA\" Hash=\"1\"/>\r\n"
        "\t\t<InsertOrIgnore Kind=\"KIND_VELA\" Hash=\"2\"/>\r\n"
        "\t\t<Row Kind=\"KIND_VELA_B\" Hash=\"2\"/>\r\n"
        "\t\t<Row Kind=\"KIND_VELA_C\" Hash=\"1\"/>\r\n"
        "\t</Kinds>\r\n");
    const auto problems = Check("M_GameplayData.xml", text);
    ASSERT_EQ(problems.size(), 2u) << Describe(problems);
    EXPECT_EQ(problems[0].severity, PackageProblem::Warning);
    EXPECT_EQ(problems[0].row, 3);
    EXPECT_EQ(problems[0].column, "Kind");
    EXPECT_EQ(problems[0].otherRow, 1);
    EXPECT_EQ(problems[1].severity, PackageProblem::Error);
    EXPECT_EQ(problems[1].row, 5);
    EXPECT_EQ(problems[1].column, "Hash");
    EXPECT_EQ(problems[1].otherRow, 1);
}

TEST_F(PackageCheckTest, ColumnNamesMatchWithoutCaseAndBooleansAreTheGames) {
    std::string text(kBuilding);
    // This swaps the five characters of "Cost=" for a mixed-case spelling. The check must still
    // find the Cost column.
    text.replace(text.find("Cost="), 5, "cOST=");
    // The fourteen characters of Capital="true" become an upper-case FALSE, which the check must
    // accept as a boolean.
    text.replace(text.find("Capital=\"true\""), 14, "Capital=\"FALSE\"");
    EXPECT_TRUE(Check("M_GameplayData.xml", GameInfo(text)).empty());
}

// A file named after the Chinese localisation is judged as LocalizedText. Replacing a tag the game
// has and adding a new tag both pass, and an escaped ampersand in Text is read as text.
TEST_F(PackageCheckTest, TextFilesAreCheckedAgainstTheGamesTexts) {
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<GameData>\r\n\t<LocalizedText>\r\n";
    const std::string tail = "\t</LocalizedText>\r\n</GameData>\r\n";
    const std::string ours =
        "\t\t<Replace Tag=\"LOC_BUILDING_PALACE_NAME\" Language=\"zh_Hans_CN\">\r\n"
        "\t\t\t<Text>宫&amp;殿</Text>\r\n\t\t</Replace>\r\n"
        "\t\t<Row Tag=\"LOC_BUILDING_VELA_NAME\" Language=\"zh_Hans_CN\">\r\n"
        "\t\t\t<Text>新</Text>\r\n\t\t</Row>\r\n";
    EXPECT_TRUE(Check("M_zh_Hans_CN.xml", head + ours + tail).empty());
    // TextTagsOf collects the tags of Replace and Row statements alike, so both tags count as
    // defined.
    const TupleSet tags = TextTagsOf(head + ours + tail);
    EXPECT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags.count("LOC_BUILDING_PALACE_NAME") + tags.count("LOC_BUILDING_VELA_NAME"), 2u);

    // Adding a tag the game already has, with Text given as an attribute, is refused as a
    // duplicate of the game's row, reported in LocalizedText.
    const auto problems =
        Check("M_zh_Hans_CN.xml", head +
                                      "\t\t<Row Tag=\"LOC_BUILDING_PALACE_NAME\" "
                                      "Language=\"zh_Hans_CN\" Text=\"宫殿\"/>\r\n" +
                                      tail);
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].table, "LocalizedText");
    EXPECT_NE(problems[0].message.find("与游戏已有的行重复"), std::string::npos);
}

// A package's rows may use the tags of its own text file; the files are named after the mod.
TEST_F(PackageCheckTest, APackagesRowsMayUseTheTagsOfItsTextFile) {
    // CheckPackage gets no tag set from the fixture. It takes the defined tags from
    // texts.localisation and derives the file names, such as M_GameplayData.xml, from modName.
    PackageTexts texts;
    texts.modName = "M";
    texts.gameData = GameInfo(kBuilding);
    texts.localisation =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<GameData>\r\n\t<LocalizedText>\r\n"
        "\t\t<Replace Tag=\"LOC_BUILDING_VELA_NAME\" Language=\"zh_Hans_CN\">\r\n"
        "\t\t\t<Text>新</Text>\r\n\t\t</Replace>\r\n\t</LocalizedText>\r\n</GameData>\r\n";
    // The config file holds only the frame, which gives no problem of its own.
    texts.config = GameInfo("");
    EXPECT_TRUE(CheckPackage(texts, Rules()).empty()) << Describe(CheckPackage(texts, Rules()));

    // This replaces the first VELA, which is in the text file's only tag. The building's Name then
    // refers to a tag defined nowhere, and a warning must appear at row 4.
    texts.localisation.replace(texts.localisation.find("VELA"), 4, "ELSE");
    const auto problems = CheckPackage(texts, Rules());
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(ProblemLine(problems[0]),
              "警告：M_GameplayData.xml 第 4 行 Buildings.Name：文本标记 LOC_BUILDING_VELA_NAME "
              "在包的文本文件和游戏中都没有定义，游戏将显示标记本身");
}

// Two AiLists rows of one ListType and leader never repeat a key, their AgendaType being NULL:
// the game takes a list under two systems, and its AI reads the one list under both. A list that
// two leaders share under one system is as meant.
TEST_F(PackageCheckTest, OneAiListUnderTwoSystemsIsTakenButNotAsMeant) {
    // Row 1 is the list type. AiLists rows 2 and 3 put the list under Buildings for two leaders,
    // and row 4 puts it under Yields for leader A. Only row 4 is reported, against row 2, the
    // first row that gave the list its System.
    const std::string lists =
        "\t<AiListTypes>\r\n\t\t<Row ListType=\"VelaList\"/>\r\n\t</AiListTypes>\r\n"
        "\t<AiLists>\r\n"
        "\t\t<Row ListType=\"VelaList\" LeaderType=\"LEADER_A\" System=\"Buildings\"/>\r\n"
        "\t\t<Row ListType=\"VelaList\" LeaderType=\"LEADER_B\" System=\"Buildings\"/>\r\n"
        "\t\t<Row ListType=\"VelaList\" LeaderType=\"LEADER_A\" System=\"Yields\"/>\r\n"
        "\t</AiLists>\r\n";
    const auto problems = Check("M_GameplayData.xml", GameInfo(lists));
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    const PackageProblem& p = problems[0];
    EXPECT_EQ(ProblemLine(p),
              "警告：M_GameplayData.xml 第 4 行 AiLists.ListType：ListType VelaList 在本文件第 2 "
              "行的 System 是 Buildings，这一行却是 Yields：AI 在两个 System 下读同一个列表的 "
              "AiFavoredItems，两边都混入另一边的条目");
    EXPECT_EQ(p.cause, PackageProblem::TwoMeanings);
    EXPECT_EQ(p.value, "VelaList");
    EXPECT_EQ(p.otherRow, 2);
    EXPECT_EQ(p.meaning, "System Yields");
    EXPECT_EQ(p.otherMeaning, "System Buildings");
}

// Each statement of each file has its record: as many owners as the file has statements, the
// records in the order they wrote within each table, and the package's own texts last.
void ExpectEveryRowOwned(const ComposedPackage& package, int records, const std::string& name) {
    // The four file texts are paired with the names the package writes them under, so RowOwners is
    // asked by file name.
    const PackageTexts& t = package.texts;
    const std::pair<std::string, const std::string*> files[] = {
        {t.modName + "_GameplayData.xml", &t.gameData},
        {t.modName + "_zh_Hans_CN.xml", &t.localisation},
        {t.modName + "_ConfigData.xml", &t.config},
        {t.modName + "_Colors.xml", &t.colours},
    };
    for (const auto& [file, text] : files) {
        std::size_t statements = 0;
        // A statement is a line that opens with two tabs and a tag other than a closing one. The
        // character at at + 4 follows the newline, two tabs and "<". Child elements at three tabs,
        // such as Text or BuildingType, are not counted.
        for (std::size_t at = 0; (at = text->find("\n\t\t<", at)) != std::string::npos; ++at)
            if ((*text)[at + 4] != '/') ++statements;
        const std::vector<int> owners = RowOwners(package, file);
        // RowOwners must give one owner per row statement, so row n of a problem maps to owners[n
        // - 1].
        ASSERT_EQ(owners.size(), statements) << name << " " << file;
        // The last four texts are the package's own, every other row is a record's.
        const std::size_t own = file.ends_with("_zh_Hans_CN.xml") ? 4 : 0;
        // Record owners lie in [0, records). Only the last four localisation rows are exempt and
        // must be -1.
        for (std::size_t i = 0; i + own < owners.size(); ++i) {
            EXPECT_GE(owners[i], 0) << name << " " << file << " statement " << i + 1;
            EXPECT_LT(owners[i], records) << name << " " << file;
        }
        if (file.ends_with("_zh_Hans_CN.xml")) {
            ASSERT_GE(owners.size(), 4u);
            EXPECT_EQ(std::vector<int>(owners.end() - 4, owners.end()), std::vector<int>(4, -1))
                << name;
        }
    }
}

// The check of a composed package reads the composer's rows; it finds what the check of its text
// finds, each problem traced to the records that RowOwners gives for its row and the earlier one.
void ExpectRowsCheckedAsText(const ComposedPackage& package, const CProject& project,
                             const GameRules& rules, const std::string& name) {
    // The expected problems come from checking the written texts. Each one is then given the
    // record that owns its row and its earlier row.
    std::vector<PackageProblem> expected = CheckPackage(package.texts, rules);
    for (PackageProblem& p : expected) {
        const std::vector<int> owners = RowOwners(package, p.file);
        // Row 0, which marks a malformed file, and any row past the end map to -1, the same value
        // the package's own rows carry.
        const auto ownerOf = [&owners](int row) {
            return row > 0 && static_cast<std::size_t>(row) <= owners.size()
                       ? owners[static_cast<std::size_t>(row - 1)]
                       : -1;
        };
        p.record = ownerOf(p.row);
        p.otherRecord = ownerOf(p.otherRow);
    }
    const std::vector<PackageProblem> found = CheckComposedPackage(package, project, rules);
    // The composed check must find the same problems, in the same order, as the text check. It
    // must also agree on every field that ProblemLine does not show and on both record numbers.
    ASSERT_EQ(found.size(), expected.size()) << name << "\n" << Describe(found);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const PackageProblem& f = found[i];
        const PackageProblem& e = expected[i];
        EXPECT_EQ(ProblemLine(f), ProblemLine(e)) << name;
        EXPECT_EQ(std::tie(f.severity, f.cause, f.value, f.otherRow, f.meaning, f.otherMeaning),
                  std::tie(e.severity, e.cause, e.value, e.otherRow, e.meaning, e.otherMeaning))
            << name << " " << ProblemLine(f);
        EXPECT_EQ(f.record, e.record) << name << " " << ProblemLine(f);
        EXPECT_EQ(f.otherRecord, e.otherRecord) << name << " " << ProblemLine(f);
    }
}

// A row that is no well-formed XML is told as the file's text has it, at its line.
TEST_F(PackageCheckTest, ComposedRowsThatAreNoXmlAreToldFromTheText) {
    RecordingMessageSink messages;
    Registries registries;
    std::unique_ptr<CProject> project =
        CProject::FromBytes(Kinds(), {}, registries, messages, nullptr);
    ASSERT_TRUE(project);
    ComposedPackage package;
    SectionBuffers& buffers = package.sections;
    // Each mark opens a RecordRows entry holding the current size of every buffer, so the rows
    // appended after it belong to that record's position. The final mark(-1) closes record 1's
    // span.
    const auto mark = [&package](int position) {
        RecordRows& rows = package.recordRows.emplace_back();
        rows.position = position;
        for (int b = 0; b < kBufferCount; ++b) rows.start[b] = BufferAt(package.sections, b).size();
    };
    // Record 0 writes a type and a Replace of a text tag.
    mark(0);
    buffers[Section::Types] += "\t\t<Row Type=\"BUILDING_VELA\" Kind=\"KIND_BUILDING\"/>\r\n";
    buffers.localizedText +=
        "\t\t<Replace Tag=\"LOC_BUILDING_VELA_NAME\" Language=\"zh_Hans_CN\">\r\n"
        "\t\t\t<Text>名称</Text>\r\n\t\t</Replace>\r\n";
    // Record 1 repeats the type and writes a Buildings row that is never closed, which makes the
    // game data text malformed XML.
    mark(1);
    buffers[Section::Types] += "\t\t<Row Type=\"BUILDING_VELA\" Kind=\"KIND_BUILDING\"/>\r\n";
    buffers[Section::Buildings] += "\t\t<Row BuildingType=\"BUILDING_VELA\" Cost=\"1\"\r\n";
    mark(-1);
    package.texts.modName = "M";
    package.texts.gameData = GameDataText(buffers);
    package.texts.localisation = LocalisationText(buffers);
    package.texts.config = ConfigText(buffers);
    const std::vector<PackageProblem> problems = CheckComposedPackage(package, *project, Rules());
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].file, "M_GameplayData.xml");
    // The first problem must be the XML error for the game data file, its message starting with
    // the not-well-formed wording and a line number.
    EXPECT_EQ(problems[0].message.rfind("不是格式正确的XML，第 ", 0), 0u) << Describe(problems);
    ExpectRowsCheckedAsText(package, *project, Rules(), "broken row");
}

// The projects the script cases leave behind, composed with the bundled reference database:
// records of every kind, many with every field set, as the pages save them. Their packages have
// no error but where a user typed a value the game cannot take.
TEST_F(PackageCheckTest, ProjectsOfEveryKindComposeToPackagesTheGameTakes) {
    // These are the table.column errors each named case must yield, in order. All other cases must
    // yield no error.
    const std::map<std::string, std::vector<std::string>> typedFaults = {
        {"unit_every_field", {"Units.BuildCharges"}},                  // "<2>" typed as a number
        {"policy_government", {"Government_SlotCounts.NumSlots"}},     // a slot count left empty
        {"check_problems", {"Types.Type", "Buildings.BuildingType"}},  // two of one name
        {"district_check_problems", {"Types.Type", "Districts.DistrictType"}},
        {"unique_improvement_pages", {"Types.Type", "Improvements.ImprovementType"}},
    };
    // Their civilizations and leaders link the project's own traits by list position, which the
    // bundled database's longer lists move onto the game's own.
    const std::set<std::string> linkedByPosition = {"civ_every_field", "unit_leader_trait",
                                                    "shared_unique_building", "check_clean_mixed"};

    std::string error;
    // The reference database is built from its SQL text in the source tree and opened once for
    // every case.
    auto db = SqliteReference::Open(fs::path(VELA_SOURCE_DIR) / "data/reference.sql", error);
    ASSERT_TRUE(db) << error;
    const fs::path cases = fs::path(VELA_TEST_DATA) / "scripts";
    std::set<std::string> kinds;
    // Each subfolder of the script cases is tried. A case without an expected saved project, or
    // one linked by position, is passed over.
    for (const auto& entry : fs::directory_iterator(cases)) {
        const std::string name = entry.path().filename().string();
        const fs::path file = entry.path() / "expected/files/vela.dat";
        if (!fs::exists(file) || linkedByPosition.count(name)) continue;
        // The registries are filled from the reference afresh for every case before the project is
        // read against them.
        Registries registries;
        ASSERT_TRUE(LoadReference(*db, registries, error)) << error;
        RecordingMessageSink messages;
        auto project =
            CProject::FromBytes(Kinds(), testing::ReadBytes(file), registries, messages, nullptr);
        ASSERT_TRUE(project) << name;
        // The captions of the kinds that write rows are collected across all cases, so that the
        // final count shows at least ten kinds were composed.
        for (int i = 0; i < project->count(); ++i)
            if (const KindSpec* spec = SpecOf(Kinds(), project->block(i).kind()))
                if (spec->write) kinds.insert(std::string(spec->caption));
        testing::TempDir dir;
        const ComposedPackage package =
            ComposePackage(*project, {"Mixed", "作者", "描述", dir.path().string(), "混合"});
        // A project that composes to nothing writes no package and so has nothing to check.
        if (package.result.code == GenerateResult::Empty) continue;
        ASSERT_EQ(package.result.code, GenerateResult::Written) << name;
        ExpectEveryRowOwned(package, project->count(), name);
        ExpectRowsCheckedAsText(package, *project, Rules(), name);
        std::vector<std::string> errors;
        for (const PackageProblem& p : CheckPackage(package.texts, Rules()))
            if (p.severity == PackageProblem::Error) errors.push_back(p.table + "." + p.column);
        const auto expected = typedFaults.find(name);
        EXPECT_EQ(errors,
                  expected == typedFaults.end() ? std::vector<std::string>{} : expected->second)
            << name << "\n"
            << Describe(CheckPackage(package.texts, Rules()));
    }
    EXPECT_GE(kinds.size(), 10u);
}

}  // namespace
}  // namespace vela
