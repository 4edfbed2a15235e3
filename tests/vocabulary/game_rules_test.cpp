/*
 * Tests the game rules data: a text of tab-separated lines tagged by a letter that declare
 * databases, tables, columns, foreign keys, key sets and their values, parsed into GameRules, then
 * RuleDatabase, then RuleTable. A column line carries type, not-null flag, position in the primary
 * key (0 for none) and default, as the small sample shows. Key sets hold tuples joined with
 * KeySet::KeyJoiner and are stored in a TupleSet. The tests cover the bundled file, its
 * regeneration by a script, declared-type mapping, a small parsed sample, the refusal of damaged
 * texts and TupleSet itself.
 */
#include "vocabulary/game_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/test_support.h"

namespace vela {
namespace {

const std::filesystem::path kBundledRules =
    std::filesystem::path(VELA_SOURCE_DIR) / "data" / std::string(kGameRulesFile);

// Builds a key tuple the way key sets store them, joining the values with KeySet::KeyJoiner, so a
// two-column key is one string.
std::string Tuple(std::initializer_list<std::string_view> values) {
    std::string tuple;
    for (std::string_view v : values) {
        if (!tuple.empty()) tuple += KeySet::KeyJoiner;
        tuple += v;
    }
    return tuple;
}

// Looks up the key set for the table's primary key columns; a table without one answers false.
bool HasKey(const RuleTable& table, std::initializer_list<std::string_view> values) {
    const KeySet* set = table.FindKeySet(table.primaryKey);
    return set && set->tuples.count(Tuple(values)) > 0;
}

TEST(GameRulesTest, TheBundledRulesHoldTheGamesTablesAndBaseKeys) {
    std::string error;
    const std::optional<GameRules> rules = GameRules::Load(kBundledRules, error);
    ASSERT_TRUE(rules) << error;
    // The four databases are gameplay, localization, config and colors, each looked up below.
    ASSERT_EQ(rules->databases().size(), 4u);

    const RuleDatabase* gameplay = rules->FindDatabase("gameplay");
    ASSERT_NE(gameplay, nullptr);
    // Table and column lookups ignore case ("buildings", "BUILDINGTYPE"), while name keeps the
    // declared case and key values stay case-sensitive.
    const RuleTable* buildings = gameplay->FindTable("buildings");
    ASSERT_NE(buildings, nullptr);
    EXPECT_EQ(buildings->name, "Buildings");
    const int type = buildings->FindColumn("BUILDINGTYPE");
    ASSERT_GE(type, 0);
    EXPECT_EQ(buildings->primaryKey, std::vector<int>{type});
    EXPECT_TRUE(HasKey(*buildings, {"BUILDING_PALACE"}));
    EXPECT_FALSE(HasKey(*buildings, {"building_palace"}));
    const int cost = buildings->FindColumn("Cost");
    ASSERT_GE(cost, 0);
    EXPECT_EQ(buildings->columns[cost].type, ColumnType::Integer);
    EXPECT_TRUE(buildings->columns[cost].notNull);
    const int capital = buildings->FindColumn("Capital");
    ASSERT_GE(capital, 0);
    EXPECT_EQ(buildings->columns[capital].type, ColumnType::Boolean);
    EXPECT_TRUE(buildings->columns[capital].hasDefault);

    bool prereqTech = false;
    // Only the key whose columns are PrereqTech alone counts; if several matched, the last one
    // decides.
    for (const RuleForeignKey& key : buildings->foreignKeys)
        if (key.columns == std::vector<int>{buildings->FindColumn("PrereqTech")})
            prereqTech = key.parent == "Technologies" &&
                         key.parentColumns == std::vector<std::string>{"TechnologyType"};
    EXPECT_TRUE(prereqTech);

    const RuleTable* arguments = gameplay->FindTable("ModifierArguments");
    ASSERT_NE(arguments, nullptr);
    // ModifierArguments has a two-column primary key, and LocalizedText's key is checked as a
    // language and tag pair.
    EXPECT_EQ(arguments->primaryKey.size(), 2u);

    const RuleTable* texts = rules->FindDatabase("localization")->FindTable("LocalizedText");
    ASSERT_NE(texts, nullptr);
    EXPECT_TRUE(HasKey(*texts, {"zh_Hans_CN", "LOC_BUILDING_PALACE_NAME"}));
    EXPECT_NE(rules->FindDatabase("config")->FindTable("Players"), nullptr);
    EXPECT_NE(rules->FindDatabase("colors")->FindTable("PlayerColors"), nullptr);
}

// The bundled file is what the tool makes of the game's databases, where they are at hand.
TEST(GameRulesTest, TheBundledRulesAreThoseOfTheGamesDatabases) {
    const std::filesystem::path source(VELA_SOURCE_DIR);
    const std::filesystem::path databases = source / "../shared/gamedata/databases";
    if (!std::filesystem::exists(databases / "gameplay.sql"))
        GTEST_SKIP() << "the game's databases are not at " << databases;
    testing::TempDir dir;
    const std::filesystem::path made = dir / "game_rules.txt";
    // Each path is wrapped in single quotes so spaces survive the shell; a nonzero exit status
    // fails the test.
    const std::string command = "python3 '" + (source / "tools/make_game_rules.py").string() +
                                "' '" + databases.string() + "' '" + made.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Compared with == so a mismatch prints only the instruction to rerun the script, not two
    // whole files.
    EXPECT_TRUE(testing::ReadText(made) == testing::ReadText(kBundledRules))
        << "data/game_rules.txt is out of date; run tools/make_game_rules.py";
}

TEST(GameRulesTest, DeclaredTypesJudgeAsTheGameDoes) {
    // Mapping cases: matching ignores case ("float" is Real), "VARCHAR(8)" reads as Text, and
    // NUMERIC and an empty type fall to Other.
    const std::pair<std::string_view, ColumnType> cases[] = {
        {"TEXT", ColumnType::Text},       {"INTEGER", ColumnType::Integer},
        {"BOOLEAN", ColumnType::Boolean}, {"REAL", ColumnType::Real},
        {"float", ColumnType::Real},      {"VARCHAR(8)", ColumnType::Text},
        {"NUMERIC", ColumnType::Other},   {"", ColumnType::Other},
    };
    for (const auto& [declared, type] : cases) EXPECT_EQ(ColumnTypeOf(declared), type) << declared;
}

// The three other databases, added so each sample declares all four; the case missing colors is
// refused.
constexpr std::string_view kDatabases = "D\tconfig\nD\tlocalization\nD\tcolors\n";

// A small rules text: two tables, a two-column key with a shared leading value.
std::string Small(std::string_view tail = "# end\n") {
    // The default tail is the end marker, so Small("") gives a text with it cut off. "V\tA\\tB" in
    // source is a backslash escape that the parser must turn into a real tab.
    return std::string(
               "# comment\n"
               "D\tgameplay\n"
               "T\tTypes\n"
               "C\tType\tTEXT\t1\t1\t\n"
               "C\tKind\tTEXT\t1\t0\t\n"
               "S\tType\n"
               "V\tA\\tB\n"
               "T\tPairs\n"
               "C\tType\tTEXT\t1\t1\t\n"
               "C\tName\tTEXT\t1\t2\t\n"
               "C\tFlag\tBOOLEAN\t1\t0\t0\n"
               "F\tType\tTypes\tType\n"
               "S\tType,Name\tX\n"
               "V\tone\n"
               "V\ttwo\n") +
           std::string(kDatabases) + std::string(tail);
}

TEST(GameRulesTest, KeysWithSharedValuesAndEscapesAreRebuilt) {
    std::string error;
    const std::optional<GameRules> rules = GameRules::Parse(Small(), error);
    ASSERT_TRUE(rules) << error;
    const RuleDatabase* gameplay = rules->FindDatabase("gameplay");
    // Lower-case lookup finds Types, and the escaped value comes back holding a tab.
    EXPECT_TRUE(HasKey(*gameplay->FindTable("TYPES"), {"A\tB"}));
    const RuleTable* pairs = gameplay->FindTable("Pairs");
    // The key set line names Type and Name with shared leading value X, so each V line gives a
    // tuple: X with one, then X with two.
    EXPECT_TRUE(HasKey(*pairs, {"X", "one"}));
    EXPECT_TRUE(HasKey(*pairs, {"X", "two"}));
    EXPECT_EQ(pairs->FindKeySet(pairs->primaryKey)->tuples.size(), 2u);
    // Column lookup ignores case and is zero-based, so Flag, the third column, is 2; a missing
    // name gives -1.
    EXPECT_EQ(pairs->FindColumn("flag"), 2);
    EXPECT_EQ(pairs->FindColumn("Missing"), -1);
    EXPECT_EQ(gameplay->FindTable("Missing"), nullptr);
}

// A damaged or cut file is refused with where and what, never taken as rules without limits.
TEST(GameRulesTest, DamagedRulesAreRefusedWithTheLine) {
    const struct {
        std::string text;
        std::string_view says;
    } cases[] = {
        {Small(""), "截断"},
        {Small("# end\nV\tlate\n"), "结束标记之后"},
        {"D\tgameplay\nD\tconfig\nD\tlocalization\n# end\n", "缺少数据库 colors"},
        {"D\tgameplay\nC\tType\tTEXT\t1\t1\t\n" + std::string(kDatabases) + "# end\n",
         "第 2 行，出现在表之前"},
        {"D\tgameplay\nT\tT\nC\tType\tTEXT\t2\t1\t\n" + std::string(kDatabases) + "# end\n",
         "NOT NULL"},
        {"D\tgameplay\nT\tT\nC\tType\tTEXT\t1\t1\n" + std::string(kDatabases) + "# end\n",
         "字段数"},
        {"D\tgameplay\nT\tT\nC\tType\tTEXT\t1\t2\t\n" + std::string(kDatabases) + "# end\n",
         "主键缺少列"},
        {"D\tgameplay\nT\tT\nC\tA\tTEXT\t1\t1\t\nF\tB\tT\tA\n" + std::string(kDatabases) +
             "# end\n",
         "没有列 B"},
        {"D\tgameplay\nT\tT\nC\tA\tTEXT\t1\t1\t\nF\tA\tNone\tA\n" + std::string(kDatabases) +
             "# end\n",
         "不存在的表或列 None"},
        {"D\tgameplay\nT\tT\nC\tA\tTEXT\t1\t1\t\nV\tx\n" + std::string(kDatabases) + "# end\n",
         "键集合之前"},
        {"D\tgameplay\nT\tT\nC\tA\tTEXT\t1\t1\t\nS\tA\nV\tx\ty\n" + std::string(kDatabases) +
             "# end\n",
         "键值的字段数"},
        {"D\tgameplay\nT\tT\nC\tA\tTEXT\t1\t1\t\nS\tA\nV\tx\\q\n" + std::string(kDatabases) +
             "# end\n",
         "转义"},
        {"D\tgameplay\nT\tT\nT\tt\n" + std::string(kDatabases) + "# end\n", "表重复"},
        {"D\tgameplay\nQ\tx\n" + std::string(kDatabases) + "# end\n", "无法识别"},
    };
    // Every damaged text must be refused with its own message plus the common phrase checked at
    // 649, so each error names the rules data it came from.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(GameRules::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find("游戏规则数据"), std::string::npos) << error;
    }
}

TEST(GameRulesTest, AMissingFileIsNamedWithTheReason) {
    testing::TempDir dir;
    std::string error;
    // The error for a missing file must carry its file name.
    EXPECT_FALSE(GameRules::Load(dir.path() / "none.txt", error));
    EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
}

// The base keys' set: every tuple found again under its number, through many growths, and
// nothing else, the empty tuple included.
TEST(TupleSetTest, FindsWhatWentInAndNothingElse) {
    // insert gives (index, added); indexes follow insertion order from 0, and 5000 keys force the
    // set to grow many times.
    TupleSet set;
    EXPECT_EQ(set.count("A"), 0u);
    for (int i = 0; i < 5000; ++i) {
        const auto [index, added] = set.insert("KEY_" + std::to_string(i));
        EXPECT_TRUE(added);
        EXPECT_EQ(index, static_cast<std::size_t>(i));
    }
    // A duplicate returns its existing index with false and leaves the size at 5000.
    EXPECT_EQ(set.insert("KEY_17"), (std::pair<std::size_t, bool>{17, false}));
    EXPECT_EQ(set.size(), 5000u);
    for (int i = 0; i < 5000; ++i)
        EXPECT_EQ(set.IndexOf("KEY_" + std::to_string(i)), std::size_t(i));
    EXPECT_EQ(set.IndexOf("KEY_5000"), TupleSet::npos);
    EXPECT_EQ(set.count("KEY_1"), 1u);
    // A prefix of stored keys is not found, and the empty tuple counts only once it has been
    // inserted, raising the size to 5001.
    EXPECT_EQ(set.count("KEY_"), 0u);
    EXPECT_EQ(set.count(""), 0u);
    set.insert("");
    EXPECT_EQ(set.count(""), 1u);
    EXPECT_EQ(set.size(), 5001u);
}

}  // namespace
}  // namespace vela
