// The import of the game's own databases: the bundled reference is its output for the base
// release, and an import of a richer game keeps every bundled row where it stands.
#include "vocabulary/game_import.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>

#include "store/registry_table.h"
#include "tests/support/test_support.h"
#include "vocabulary/reference.h"

namespace vela {
namespace {

// Built-in path from the build's source macro; the game's databases are looked for beside the
// source tree, and tests needing them skip when gameplay.sql is absent.
const std::filesystem::path kSource(VELA_SOURCE_DIR);
const std::filesystem::path kDatabases = kSource / "../shared/gamedata/databases";
// Rows an expansion adds: new content of several kinds, a name in English only, a name the base
// game has already, a modifier type of its own.
const std::filesystem::path kExpansion =
    std::filesystem::path(VELA_TEST_DATA) / "game_import/expansion.sql";
// The bundled reference SQL that a strict import of the base game must reproduce.
const std::filesystem::path kBundled = kSource / "data/reference.sql";

bool HaveDatabases() {
    return std::filesystem::exists(kDatabases / "gameplay.sql");
}

// Uses EXPECT because ASSERT cannot be used in a function returning a value; on a read failure the
// test goes on with whatever texts were read.
ReferenceTexts BundledTexts() {
    ReferenceTexts texts;
    std::string error;
    EXPECT_TRUE(ReadReferenceTexts(kSource / "data/reference_texts", texts, error)) << error;
    return texts;
}

// The first line where two texts part, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // line counts from 1; start is the offset of the first character of the current line.
    std::size_t line = 1, start = 0;
    // Only the common length is scanned; a longer text with the same prefix is handled after the
    // loop.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            const auto lineOf = [&](const std::string& s) {
                // Cuts the current line out of either text; if no newline follows, find gives npos
                // and substr runs to the end.
                return s.substr(start, s.find('\n', start) - start);
            };
            return "line " + std::to_string(line) + ":\n  " + lineOf(a) + "\n  " + lineOf(b);
        }
        // The newline is counted after the compare, so a mismatch on a newline itself reports the
        // line it ends.
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return a.size() == b.size() ? "" : "one ends at line " + std::to_string(line);
}

TEST(GameImportTest, TheBundledReferenceIsTheImportOfTheBaseGame) {
    if (!HaveDatabases()) GTEST_SKIP() << "the game's databases are not at " << kDatabases;
    std::string error;
    auto game = GameDatabases::Open({kDatabases}, error);
    ASSERT_TRUE(game) << error;
    ImportResult result;
    // Strict import of the base game, compared below byte for byte with the bundled SQL.
    ASSERT_TRUE(ImportReference(*game, BundledTexts(), {.strict = true}, result, error)) << error;
    const std::string bundled = testing::ReadText(kSource / "data/reference.sql");
    // Compared with == inside EXPECT_TRUE so a failure prints only the first differing line, not
    // both whole texts.
    EXPECT_TRUE(result.sql == bundled) << FirstDifference(result.sql, bundled);
}

// Opens the sources and imports them, keeping the rows of keep; on failure it records an
// expectation and returns empty SQL, which the caller's FromSql then has to refuse.
std::string Import(const std::vector<std::filesystem::path>& sources, ReferenceDatabase* keep,
                   ImportResult* out = nullptr) {
    std::string error;
    auto game = GameDatabases::Open(sources, error);
    EXPECT_TRUE(game) << error;
    if (!game) return {};
    ImportResult result;
    EXPECT_TRUE(ImportReference(*game, BundledTexts(), {.keep = keep}, result, error)) << error;
    // The full result is copied out only when the caller wants the appended count.
    if (out) *out = result;
    return result.sql;
}

using Rows = std::vector<std::vector<std::string>>;

// Reads the ID, type and loc columns in stored row order; comparisons of these rows are what
// "stays where it stands" means here.
Rows ReadRows(ReferenceDatabase& db, std::string_view table) {
    Rows rows;
    std::string error;
    EXPECT_TRUE(db.ReadTable(table, {"ID", "type", "loc"}, rows, error)) << error;
    return rows;
}

// The game's own cache is SQLite files: the same databases, made from the SQL text.
void MakeDatabaseFile(const std::filesystem::path& sql, const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // sqlite3_open creates the file, and the whole SQL script runs in one sqlite3_exec.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, testing::ReadText(sql).c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    // The error message is freed and the handle closed even when the script failed, so the
    // temporary directory can be removed.
    sqlite3_free(message);
    sqlite3_close(db);
}

// Two forms of source, a directory holding the cache files and the two files named in reverse
// order, must both yield exactly the bundled SQL.
TEST(GameImportTest, TheGamesCacheFilesGiveWhatItsSqlTextGives) {
    if (!HaveDatabases()) GTEST_SKIP() << "the game's databases are not at " << kDatabases;
    testing::TempDir cache;
    MakeDatabaseFile(kDatabases / "gameplay.sql", cache / "DebugGameplay.sqlite");
    MakeDatabaseFile(kDatabases / "localization.sql", cache / "DebugLocalization.sqlite");
    std::string error;
    for (const std::vector<std::filesystem::path>& sources :
         {std::vector<std::filesystem::path>{cache.path()},
          {cache / "DebugLocalization.sqlite", cache / "DebugGameplay.sqlite"}}) {
        auto game = GameDatabases::Open(sources, error);
        ASSERT_TRUE(game) << error;
        ImportResult result;
        ASSERT_TRUE(ImportReference(*game, BundledTexts(), {.strict = true}, result, error))
            << error;
        EXPECT_TRUE(result.sql == testing::ReadText(kBundled));
    }
}

// Projects store positions: every bundled row stays where it stands, the expansion's follow.
TEST(GameImportTest, AnExpansionsRowsFollowTheBundledRows) {
    if (!HaveDatabases()) GTEST_SKIP() << "the game's databases are not at " << kDatabases;
    std::string error;
    auto bundled = SqliteReference::Open(kBundled, error);
    ASSERT_TRUE(bundled) << error;
    ImportResult result;
    // Imports the base game plus the expansion rows, keeping the bundled reference's rows.
    const std::string sql = Import({kDatabases, kExpansion}, bundled.get(), &result);
    auto imported = SqliteReference::FromSql(sql, error);
    ASSERT_TRUE(imported) << error;
    Registries registries;
    ASSERT_TRUE(LoadReference(*imported, registries, error)) << error;

    // Expected appended rows per registry table, as type and loc pairs in order; a table not
    // listed must gain nothing.
    const std::map<std::string_view, std::vector<std::pair<std::string, std::string>>> added = {
        {"building",
         {{"BUILDING_VELA_LANTERN_HALL", "灯笼馆"}, {"BUILDING_VELA_TEA_HOUSE", "Tea House"}}},
        {"tech", {{"TECH_VELA_SKY_LANTERNS", "天灯"}}},
        // A type of its own reads as the base game's type of the same effect and collection.
        {"texing",
         {{"MODIFIER_VELA_CITY_ADJUST_LANTERNS",
           "本城：产出增减（固定值）（MODIFIER_VELA_CITY_ADJUST_LANTERNS）"}}},
        {"zongtexing",
         {{"VELA_LANTERN_HALL_SCIENCE", "灯笼馆：城市科技值+2（条件：城市有灯笼馆）"},
          {"VELA_LANTERN_HALL_LANTERNS", "灯笼馆：本城：产出增减（固定值）"}}},
        {"zongtiaojian", {{"REQSET_VELA_HAS_LANTERN_HALL", "城市有灯笼馆"}}},
        {"ziyuan", {{"RESOURCE_VELA_WAX", "蜂蜡"}}},
        {"unit", {{"UNIT_VELA_LAMPLIGHTER", "点灯人"}, {"UNIT_VELA_WARRIOR", "勇士（之二）"}}},
        {"zhengce", {{"POLICY_VELA_NIGHT_MARKETS", "夜市"}}},
    };
    std::size_t count = 0;
    for (const RegistryLine& line : kRegistryTable) {
        const Rows before = ReadRows(*bundled, line.table);
        const Rows after = ReadRows(*imported, line.table);
        // An assertion so the prefix comparison below never reads past the end of after.
        ASSERT_GE(after.size(), before.size()) << line.table;
        // Every bundled row, ID included, must reappear unchanged at the same position.
        EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << line.table;
        std::vector<std::pair<std::string, std::string>> tail;
        for (std::size_t i = before.size(); i < after.size(); ++i) {
            tail.emplace_back(after[i][1], after[i][2]);
            // Each appended row takes the previous row's ID plus one, so the first new row
            // directly follows the last bundled ID.
            EXPECT_EQ(after[i][0], std::to_string(std::stoi(after[i - 1][0]) + 1)) << line.table;
        }
        const auto expected = added.find(line.table);
        // An empty vector stands for tables the map does not list.
        EXPECT_EQ(tail, expected == added.end() ? decltype(tail){} : expected->second)
            << line.table;
        count += tail.size();
    }
    // The reported appended count must equal the rows found appended across all registry tables.
    EXPECT_EQ(result.appended, count);
}

// Re-importing with the first import as keep must leave every registry table identical and report
// 0 appended.
TEST(GameImportTest, ASecondImportKeepsTheFirstOnesRowsAndAddsNothing) {
    if (!HaveDatabases()) GTEST_SKIP() << "the game's databases are not at " << kDatabases;
    std::string error;
    auto bundled = SqliteReference::Open(kBundled, error);
    ASSERT_TRUE(bundled) << error;
    const std::string first = Import({kDatabases, kExpansion}, bundled.get());
    auto firstDb = SqliteReference::FromSql(first, error);
    ASSERT_TRUE(firstDb) << error;
    ImportResult again;
    auto secondDb =
        SqliteReference::FromSql(Import({kDatabases, kExpansion}, firstDb.get(), &again), error);
    ASSERT_TRUE(secondDb) << error;
    for (const RegistryLine& line : kRegistryTable)
        EXPECT_EQ(ReadRows(*secondDb, line.table), ReadRows(*firstDb, line.table)) << line.table;
    EXPECT_EQ(again.appended, 0u);
    // The import as a later start reads it, from the image beside the text, keeps the same rows.
    testing::TempDir dir;
    // Written in binary so the SQL bytes land on disk unchanged.
    std::ofstream(dir / "vela.dat.reference.sql", std::ios::binary) << first;
    // The first open is expected to leave a ".db" image beside the text; the next open starts from
    // that file.
    ASSERT_TRUE(SqliteReference::Open(dir / "vela.dat.reference.sql", error)) << error;
    ASSERT_TRUE(std::filesystem::exists(dir / "vela.dat.reference.sql.db"));
    auto firstImage = SqliteReference::Open(dir / "vela.dat.reference.sql", error);
    ASSERT_TRUE(firstImage) << error;
    EXPECT_EQ(Import({kDatabases, kExpansion}, firstImage.get()), again.sql);

    // A row the game no longer has (content switched off since) keeps its place too.
    auto withOwn = SqliteReference::FromSql(
        first + "INSERT INTO unit (ID, type, loc) VALUES (100, 'UNIT_SWITCHED_OFF', '停用的单位');",
        error);
    ASSERT_TRUE(withOwn) << error;
    // withOwn also holds the expansion's rows from the first import; importing the base game alone
    // must keep those as well as the hand-added row 100.
    auto base = SqliteReference::FromSql(Import({kDatabases}, withOwn.get()), error);
    ASSERT_TRUE(base) << error;
    EXPECT_EQ(ReadRows(*base, "unit"), ReadRows(*withOwn, "unit"));
}

// Files that are missing, damaged or another game's are refused with the reason.
TEST(GameImportTest, WhatIsNotTheGamesDatabasesIsRefused) {
    // Builds one fixture per refusal: text files under the cache file names, a real SQLite file of
    // an unrelated table, SQL with a syntax error, and valid SQL holding only a LocalizedText
    // table.
    testing::TempDir dir;
    std::filesystem::create_directories(dir / "damaged");
    std::ofstream(dir / "damaged/DebugGameplay.sqlite") << "not a database at all, just text";
    std::ofstream(dir / "damaged/DebugLocalization.sqlite") << "not a database either";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "other.sqlite").c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE Cards (Name TEXT); INSERT INTO Cards VALUES ('ace');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    std::ofstream(dir / "broken.sql") << "CREATE TABLE Buildings (BuildingType TEXT;";
    std::ofstream(dir / "localization.sql") << "CREATE TABLE LocalizedText (Language, Tag, Text);";
    const std::pair<std::vector<std::filesystem::path>, std::string_view> cases[] = {
        {{dir / "missing"}, "找不到"},
        {{dir.path()}, "中没有游戏的数据库"},
        {{dir / "damaged"}, "不是可读的数据库"},
        {{dir / "other.sqlite"}, "不是本游戏的数据库"},
        {{dir / "broken.sql"}, "已损坏或不是 SQL 文本"},
        {{dir / "localization.sql"}, "不是本游戏的数据库"},
    };
    // Each source must make Open fail, with an error that contains that case's reason.
    for (const auto& [sources, reason] : cases) {
        std::string error;
        EXPECT_FALSE(GameDatabases::Open(sources, error)) << sources.front();
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vela
