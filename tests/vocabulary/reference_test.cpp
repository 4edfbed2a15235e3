#include "vocabulary/reference.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_support.h"

namespace vela {
namespace {

using testing::ReferenceSizes;
using testing::ReferenceSql;
using testing::TempDir;

std::unique_ptr<SqliteReference> FromSql(const std::string& sql) {
    std::string error;
    auto db = SqliteReference::FromSql(sql, error, "test.sql");
    EXPECT_TRUE(db) << error;
    return db;
}

TEST(ReferenceTest, EveryTableSeedsItsList) {
    ReferenceSizes sizes;
    sizes["building"] = 5;
    sizes["texing"] = 4;
    sizes["tiaojian"] = 1;
    sizes["tisheng"] = 62;
    sizes["zhengce"] = 0;
    auto db = FromSql(ReferenceSql(sizes));
    Registries r;
    std::string error;
    ASSERT_TRUE(LoadReference(*db, r, error)) << error;
    EXPECT_EQ(r.Get(RegistryNamed("Building")).count(), 5);
    EXPECT_EQ(r.Get(RegistryNamed("Boost")).count(), 62);
    EXPECT_EQ(r.Get(RegistryNamed("Policy")).count(), 0);
    EXPECT_EQ(r.Get(RegistryNamed("Technology")).count(), 3);
    const RegistryEntry* entry = r.Get(RegistryNamed("Building")).At(2);
    EXPECT_EQ(entry->number, 2);
    EXPECT_EQ(entry->type, "BUILDING_2");
    EXPECT_EQ(entry->name, "building名2");
    EXPECT_EQ(r.Get(RegistryNamed("Trait")).At(1)->type, "ZONGTEXING_1");
    EXPECT_EQ(r.Get(RegistryNamed("RequirementSet")).At(3)->type, "ZONGTIAOJIAN_3");
    EXPECT_EQ(r.Get(RegistryNamed("Agenda")).At(1)->type, "YICHENG_1");
    ASSERT_EQ(r.Get(CatalogueNamed("ModifierTypes")).size(), 4u);  // 0-based
    EXPECT_EQ(r.Get(CatalogueNamed("ModifierTypes"))[0].type, "TEXING_1");
    EXPECT_EQ(r.Get(CatalogueNamed("ModifierTypes"))[0].args[0], "Amount");
    EXPECT_EQ(r.Get(CatalogueNamed("ModifierTypes"))[0].args[1], "YieldType");
    EXPECT_EQ(r.Get(CatalogueNamed("ModifierTypes"))[0].args[2], "");
    ASSERT_EQ(r.Get(CatalogueNamed("RequirementTypes")).size(), 1u);
    EXPECT_EQ(r.Get(CatalogueNamed("RequirementTypes"))[0].name, "tiaojian名1");
}

TEST(ReferenceTest, RowsComeInRowidOrderWithTheirOwnIds) {
    std::string sql = ReferenceSql();
    sql +=
        "CREATE TABLE t (x);\n"
        "DELETE FROM unit;\n"
        "INSERT INTO unit (rowid, ID, type, loc) VALUES (30, 7, 'UNIT_C', '丙');\n"
        "INSERT INTO unit (rowid, ID, type, loc) VALUES (10, 9, 'UNIT_A', '甲');\n"
        "INSERT INTO unit (rowid, ID, type, loc) VALUES (20, 8, 'UNIT_B', NULL);\n";
    auto db = FromSql(sql);
    Registries r;
    std::string error;
    ASSERT_TRUE(LoadReference(*db, r, error)) << error;
    ASSERT_EQ(r.Get(RegistryNamed("Unit")).count(), 3);
    EXPECT_EQ(r.Get(RegistryNamed("Unit")).At(1)->type, "UNIT_A");
    EXPECT_EQ(r.Get(RegistryNamed("Unit")).At(1)->number, 9);
    EXPECT_EQ(r.Get(RegistryNamed("Unit")).At(2)->type, "UNIT_B");
    EXPECT_EQ(r.Get(RegistryNamed("Unit")).At(2)->name, "");
    EXPECT_EQ(r.Get(RegistryNamed("Unit")).At(3)->type, "UNIT_C");
}

TEST(ReferenceTest, MissingTablesAndColumnsAreNamed) {
    struct Case {
        std::string change;
        std::string table;
    };
    const Case cases[] = {
        {"DROP TABLE jinsheng;", "[jinsheng]"},
        {"ALTER TABLE building DROP COLUMN river;", "[building]"},
        {"ALTER TABLE tiaojian DROP COLUMN arg8;", "[tiaojian]"},
        {"ALTER TABLE zhengce RENAME COLUMN loc TO name;", "[zhengce]"},
    };
    for (const Case& c : cases) {
        auto db = FromSql(ReferenceSql() + c.change);
        Registries r;
        testing::LoadTestReference(r);
        std::string error;
        EXPECT_FALSE(LoadReference(*db, r, error)) << c.change;
        EXPECT_NE(error.find("test.sql"), std::string::npos) << error;
        EXPECT_NE(error.find(c.table), std::string::npos) << error;
        EXPECT_EQ(r.Get(RegistryNamed("Building")).count(), 0);  // nothing half loaded
    }
}

TEST(ReferenceTest, FilesThatCannotBeReadAreRefused) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(SqliteReference::Open("", error));
    EXPECT_NE(error, "");

    error.clear();
    EXPECT_FALSE(SqliteReference::Open(dir / "missing.db", error));
    EXPECT_NE(error.find("missing.db"), std::string::npos);

    error.clear();
    std::ofstream(dir / "broken.sql") << "CREATE TABLE building (";
    EXPECT_FALSE(SqliteReference::Open(dir / "broken.sql", error));
    EXPECT_NE(error.find("broken.sql"), std::string::npos);

    // A file that is not a database opens, but no table can be read from it.
    std::ofstream(dir / "text.db") << "this is not a database, just some text that is long enough";
    error.clear();
    auto db = SqliteReference::Open(dir / "text.db", error);
    ASSERT_TRUE(db) << error;
    Registries r;
    EXPECT_FALSE(LoadReference(*db, r, error));
    EXPECT_NE(error.find("text.db"), std::string::npos);
    EXPECT_NE(error.find("[building]"), std::string::npos);
}

TEST(ReferenceTest, SqlTextAndDatabaseFileReadAlike) {
    TempDir dir;
    std::ofstream(dir / "ref.sql") << ReferenceSql();
    std::string error;
    auto fromText = SqliteReference::Open(dir / "ref.sql", error);
    ASSERT_TRUE(fromText) << error;
    // Make a database file from the same text.
    testing::MakeDatabaseFile(ReferenceSql(), dir / "ref.db");
    auto fromFile = SqliteReference::Open(dir / "ref.db", error);
    ASSERT_TRUE(fromFile) << error;
    Registries a, b;
    ASSERT_TRUE(LoadReference(*fromText, a, error)) << error;
    ASSERT_TRUE(LoadReference(*fromFile, b, error)) << error;
    EXPECT_EQ(a.Get(RegistryNamed("Policy")).count(), b.Get(RegistryNamed("Policy")).count());
    EXPECT_EQ(a.Get(CatalogueNamed("ModifierTypes")).size(),
              b.Get(CatalogueNamed("ModifierTypes")).size());
    EXPECT_EQ(b.Get(RegistryNamed("Building")).At(3)->type, "BUILDING_3");
}

TEST(ReferenceTest, SqlTextCannotTouchOtherFiles) {
    TempDir dir;
    const std::string other = (dir / "other.db").string();
    struct Case {
        std::string sql;
        const char* refused;
    };
    const Case cases[] = {
        {"ATTACH '" + other + "' AS x; CREATE TABLE x.t (a);", "ATTACH"},
        {"VACUUM INTO '" + other + "';", "VACUUM"},
        {"VACUUM;", "VACUUM"},
        {"DETACH temp;", "DETACH"},
        {"CREATE TEMP TABLE t (a);", "主数据库"},
        {"CREATE TABLE temp.t (a);", "主数据库"},
        {"PRAGMA temp_store_directory = '" + dir.path().string() + "';", "PRAGMA"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SqliteReference::FromSql(ReferenceSql() + c.sql, error, "evil.sql")) << c.sql;
        EXPECT_NE(error.find("evil.sql"), std::string::npos) << error;
        EXPECT_NE(error.find(c.refused), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(other)) << c.sql;
    }
    // Writing into the in-memory main database is what the text is for.
    std::string error;
    EXPECT_TRUE(SqliteReference::FromSql(ReferenceSql() +
                                             "PRAGMA foreign_keys=OFF; CREATE TABLE main.x (a);"
                                             "INSERT INTO x VALUES (1); DROP TABLE x;",
                                         error))
        << error;
}

TEST(ReferenceTest, ReadsThatDoNotEndAreStoppedWithTheTableNamed) {
    const ReferenceLimits quick{std::chrono::milliseconds(200), std::chrono::milliseconds(200)};
    const std::string endless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ";
    std::string error;
    auto db =
        SqliteReference::FromSql(ReferenceSql() + "DROP TABLE tech; CREATE VIEW tech AS " +
                                     endless + "SELECT i AS ID, 'T' AS type, 'x' AS loc FROM n;",
                                 error, "endless.sql", quick);
    ASSERT_TRUE(db) << error;
    Registries r;
    EXPECT_FALSE(LoadReference(*db, r, error));
    EXPECT_NE(error.find("[tech]"), std::string::npos) << error;
    EXPECT_NE(error.find("0.2 秒"), std::string::npos) << error;

    // An endless view behind an ORDER BY that must read it all first.
    error.clear();
    db = SqliteReference::FromSql(ReferenceSql() + "DROP TABLE unit; CREATE VIEW unit AS " +
                                      endless +
                                      "SELECT i AS ID, 'U' AS type, 'x' AS loc FROM n ORDER BY 1;",
                                  error, "endless.sql", quick);
    ASSERT_TRUE(db) << error;
    EXPECT_FALSE(LoadReference(*db, r, error));
    EXPECT_NE(error.find("[unit]"), std::string::npos) << error;

    // SQL text that does not end.
    error.clear();
    EXPECT_FALSE(SqliteReference::FromSql(
        "CREATE TABLE t (a); " + endless + "INSERT INTO t SELECT i FROM n;", error, "endless.sql",
        quick));
    EXPECT_NE(error.find("endless.sql"), std::string::npos) << error;
    EXPECT_NE(error.find("0.2 秒"), std::string::npos) << error;
}

TEST(ReferenceTest, TablesThatFillTheirRegistryAreNamed) {
    ReferenceSizes sizes;
    sizes["building"] = 1200;
    sizes["zongtexing"] = 1000;
    sizes["ziyuan"] = 5000;  // no save adds resources: no concern
    Registries r;
    testing::LoadTestReference(r, sizes);
    EXPECT_EQ(FullReferenceTables(r, Kinds()),
              (std::vector<std::string>{"[building] 1200 行", "[zongtexing] 1000 行"}));
}

}  // namespace
}  // namespace vela
