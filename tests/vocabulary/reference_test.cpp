/*
 * Tests how reference data is loaded. SqliteReference builds a database either from SQL text or
 * from a database file, and LoadReference reads its tables into Registries. The first group covers
 * how rows become registry entries, errors that name the file and table, refusal of SQL that
 * reaches past the in-memory main database, the work and memory budgets of ReferenceLimits, sorts
 * that open no side files, and database files that are only read. The second group covers the
 * image: the database written beside SQL text on its first open, which later opens read instead
 * while the text stays the same.
 */
#include "vocabulary/reference.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "platform/write_faults.h"
#include "tests/support/test_support.h"

namespace vela {
namespace {

using testing::ReferenceSizes;
using testing::ReferenceSql;
using testing::TempDir;

// Builds from text under the name test.sql, which the error tests look for in messages. When no
// database comes back, it records a failed expectation carrying the error text and returns the
// null pointer as it is.
std::unique_ptr<SqliteReference> FromSql(const std::string& sql) {
    std::string error;
    auto db = SqliteReference::FromSql(sql, error, "test.sql");
    EXPECT_TRUE(db) << error;
    return db;
}

// Whether a user bound by permission bits (root is not) reads the reference `file` in a folder
// of `top` that only lets it read, as the program run by that user would.
bool ReadsFromReadOnlyFolder(const std::filesystem::path& top, const std::filesystem::path& file) {
    // Gives other users passage through the top folder and read access to the file. It then sets
    // the file's own folder to read and search only, with no write bit for anyone, so nothing can
    // be created beside the file.
    std::filesystem::permissions(top, std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(file, std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(
        file.parent_path(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
            std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::replace);
    // The check runs as the unprivileged user. Success needs three things: the open, a full load,
    // and the three Policy rows that the default reference text holds.
    return testing::AsUnprivilegedUser([&] {
        std::string error;
        auto db = SqliteReference::Open(file, error);
        Registries r;
        return db && LoadReference(*db, r, error) && r.Get(RegistryNamed("Policy")).count() == 3;
    });
}

TEST(ReferenceTest, EveryTableSeedsItsList) {
    // Tables given no size keep the default of three rows, as the Technology check shows. A size
    // of zero leaves its registry empty.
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
    // Registry positions start at 1, and each entry carries its row's number, type and name. Here
    // the name is built from the table name and the number, so position 2 of building is
    // BUILDING_2 with number 2.
    const RegistryEntry* entry = r.Get(RegistryNamed("Building")).At(2);
    EXPECT_EQ(entry->number, 2);
    EXPECT_EQ(entry->type, "BUILDING_2");
    EXPECT_EQ(entry->name, "building名2");
    // Trait, RequirementSet and Agenda are filled from tables other than the ones sized above, so
    // they keep the default rows.
    EXPECT_EQ(r.Get(RegistryNamed("Trait")).At(1)->type, "ZONGTEXING_1");
    EXPECT_EQ(r.Get(RegistryNamed("RequirementSet")).At(3)->type, "ZONGTIAOJIAN_3");
    EXPECT_EQ(r.Get(RegistryNamed("Agenda")).At(1)->type, "YICHENG_1");
    // Catalogues are vectors indexed from 0, so four texing rows give a size of 4, and the first
    // row, TEXING_1, sits at index 0.
    ASSERT_EQ(r.Get(CatalogueNamed("ModifierTypes")).size(), 4u);  // 0-based
    EXPECT_EQ(r.Get(CatalogueNamed("ModifierTypes"))[0].type, "TEXING_1");
    EXPECT_EQ(r.Get(CatalogueNamed("ModifierTypes"))[0].args[0], "Amount");
    EXPECT_EQ(r.Get(CatalogueNamed("ModifierTypes"))[0].args[1], "YieldType");
    // Unused argument slots hold empty strings.
    EXPECT_EQ(r.Get(CatalogueNamed("ModifierTypes"))[0].args[2], "");
    ASSERT_EQ(r.Get(CatalogueNamed("RequirementTypes")).size(), 1u);
    EXPECT_EQ(r.Get(CatalogueNamed("RequirementTypes"))[0].name, "tiaojian名1");
}

TEST(ReferenceTest, RowsComeInRowidOrderWithTheirOwnIds) {
    std::string sql = ReferenceSql();
    // The unit rows are put back with rowids out of order and IDs that do not follow the rowids.
    // The registry orders them by rowid (10, 20, 30) and keeps each row's own ID, so position 1 is
    // UNIT_A with number 9. The extra table t does not disturb the load.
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
    // A NULL loc becomes an empty name.
    EXPECT_EQ(r.Get(RegistryNamed("Unit")).At(2)->name, "");
    EXPECT_EQ(r.Get(RegistryNamed("Unit")).At(3)->type, "UNIT_C");
}

TEST(ReferenceTest, MissingTablesAndColumnsAreNamed) {
    struct Case {
        std::string change;
        std::string table;
    };
    // Each change drops a table, drops a column the loader reads, or renames the loc column. The
    // resulting error must name both the source file and the table in brackets.
    const Case cases[] = {
        {"DROP TABLE jinsheng;", "[jinsheng]"},
        {"ALTER TABLE building DROP COLUMN river;", "[building]"},
        {"ALTER TABLE tiaojian DROP COLUMN arg8;", "[tiaojian]"},
        {"ALTER TABLE zhengce RENAME COLUMN loc TO name;", "[zhengce]"},
    };
    for (const Case& c : cases) {
        auto db = FromSql(ReferenceSql() + c.change);
        Registries r;
        // The registries are filled before the failing load. The zero Building count below
        // therefore shows that a failed load leaves them empty, not holding the earlier contents.
        testing::LoadTestReference(r);
        std::string error;
        EXPECT_FALSE(LoadReference(*db, r, error)) << c.change;
        EXPECT_NE(error.find("test.sql"), std::string::npos) << error;
        EXPECT_NE(error.find(c.table), std::string::npos) << error;
        EXPECT_EQ(r.Get(RegistryNamed("Building")).count(), 0);  // nothing half loaded
    }
}

// An empty path, a missing file and SQL that does not parse each fail at Open with an error naming
// the file. A text file not in database format opens, and it fails only once LoadReference reads
// from it, naming [building].
TEST(ReferenceTest, FilesThatCannotBeReadAreRefused) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(SqliteReference::Open("", error));
    EXPECT_NE(error, "");

    error.clear();
    EXPECT_FALSE(SqliteReference::Open(dir / "missing.db", error));
    EXPECT_NE(error.find("missing.db"), std::string::npos);

    error.clear();
    // Opened as SQL text, the unfinished statement fails during Open itself.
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

// The same text, opened once as a .sql file and once as a database file made from it, must give
// the same counts and the same entries.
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
    // Each case appends a statement that reaches past the in-memory main database: attaching or
    // creating a file, vacuuming, detaching temp, creating a temporary table, or sending temporary
    // storage to files. Each must fail with an error that names the source and carries the
    // expected word for the refused kind, and other.db must never be created.
    const Case cases[] = {
        {"ATTACH '" + other + "' AS x; CREATE TABLE x.t (a);", "ATTACH"},
        {"VACUUM INTO '" + other + "';", "VACUUM"},
        {"VACUUM;", "VACUUM"},
        {"DETACH temp;", "DETACH"},
        {"CREATE TEMP TABLE t (a);", "主数据库"},
        {"CREATE TABLE temp.t (a);", "主数据库"},
        {"PRAGMA temp_store_directory = '" + dir.path().string() + "';", "PRAGMA"},
        {"PRAGMA temp_store = FILE;", "PRAGMA temp_store"},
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
    // Both budgets are counts of work, set low so that the endless cases stop quickly.
    const ReferenceLimits quick{.read = 200'000, .script = 200'000};
    // A recursive CTE with no WHERE clause never stops producing rows.
    const std::string endless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ";
    std::string error;
    // The view stands in for the tech table, so reading it must hit the read budget. The error
    // names [tech] and carries both the limit message and the message given for a view.
    auto db =
        SqliteReference::FromSql(ReferenceSql() + "DROP TABLE tech; CREATE VIEW tech AS " +
                                     endless + "SELECT i AS ID, 'T' AS type, 'x' AS loc FROM n;",
                                 error, "endless.sql", quick);
    ASSERT_TRUE(db) << error;
    Registries r;
    EXPECT_FALSE(LoadReference(*db, r, error));
    EXPECT_NE(error.find("[tech]"), std::string::npos) << error;
    EXPECT_NE(error.find("工作量上限"), std::string::npos) << error;
    EXPECT_NE(error.find("没有尽头的视图"), std::string::npos) << error;

    // An endless view behind an ORDER BY that must read it all first.
    error.clear();
    // With ORDER BY, no row comes out before the whole view has been read. The stop therefore
    // comes before the first row rather than partway through the rows.
    db = SqliteReference::FromSql(ReferenceSql() + "DROP TABLE unit; CREATE VIEW unit AS " +
                                      endless +
                                      "SELECT i AS ID, 'U' AS type, 'x' AS loc FROM n ORDER BY 1;",
                                  error, "endless.sql", quick);
    ASSERT_TRUE(db) << error;
    EXPECT_FALSE(LoadReference(*db, r, error));
    EXPECT_NE(error.find("[unit]"), std::string::npos) << error;
    EXPECT_NE(error.find("工作量上限"), std::string::npos) << error;

    // SQL text that does not end.
    error.clear();
    // Here the script budget stops the text while FromSql runs it, so the error names the source
    // file rather than a table.
    EXPECT_FALSE(SqliteReference::FromSql(
        "CREATE TABLE t (a); " + endless + "INSERT INTO t SELECT i FROM n;", error, "endless.sql",
        quick));
    EXPECT_NE(error.find("endless.sql"), std::string::npos) << error;
    EXPECT_NE(error.find("工作量上限"), std::string::npos) << error;
}

// Work is counted, not timed: the verdict on a given text depends on its budget alone.
TEST(ReferenceTest, WorkIsCountedInStepsOfEveryStatement) {
    // Two thousand separate inserts after the create: many statements, with little work in each.
    std::string shortStatements = "CREATE TABLE t (a);";
    for (int i = 0; i < 2000; ++i)
        shortStatements += "INSERT INTO t VALUES (" + std::to_string(i) + ");";
    // A single statement that generates and inserts 20,000 rows. A budget of 50,000 must stop it,
    // and one of 10,000,000 must not.
    const std::string oneLongStatement =
        "CREATE TABLE t (a); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < 20000) INSERT INTO t SELECT i FROM n;";
    struct Case {
        std::string sql;
        std::uint64_t script;
        bool loads;
    };
    // Each short statement stays below the progress handler's period, yet together they count.
    const Case cases[] = {
        {shortStatements, 5'000, false},
        {shortStatements, 10'000'000, true},
        {oneLongStatement, 50'000, false},
        {oneLongStatement, 10'000'000, true},
    };
    for (const Case& c : cases) {
        std::string error;
        // Only the script budget is set; the other limits keep their defaults.
        const bool loaded =
            SqliteReference::FromSql(c.sql, error, "work.sql",
                                     ReferenceLimits{.script = c.script}) != nullptr;
        EXPECT_EQ(loaded, c.loads) << c.script << " " << error;
        if (!c.loads) EXPECT_NE(error.find("工作量上限"), std::string::npos) << error;
    }

    // Reading a table: a view of 20,000 rows.
    const std::string view =
        ReferenceSql() +
        "DROP TABLE tech; CREATE VIEW tech AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
        "i + 1 FROM n WHERE i < 20000) SELECT i AS ID, 'T' || i AS type, 'x' AS loc FROM n;";
    // The same 20,000-row view fails to load under a read budget of 50,000 and loads under
    // 10,000,000. The read budget therefore counts the work of producing the view's rows.
    for (const std::uint64_t read : {50'000u, 10'000'000u}) {
        std::string error;
        auto db = SqliteReference::FromSql(view, error, "view.sql", ReferenceLimits{.read = read});
        ASSERT_TRUE(db) << error;
        Registries r;
        EXPECT_EQ(LoadReference(*db, r, error), read > 50'000u) << read << " " << error;
    }
}

// The growth a few lines of SQL can ask for, stopped by the memory allowance long before it
// takes much; SQLite's process-wide heap limit is put back after.
TEST(ReferenceTest, TextThatGrowsWithoutEndIsStoppedByTheMemoryLimit) {
    // Endless row generators. Each case adds an expression that makes every row or string large,
    // so memory runs out before the work budget does.
    const std::string rows =
        "CREATE TABLE t (a); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
        "INSERT INTO t SELECT ";
    const std::string endlessView =
        "CREATE VIEW tech AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
        "SELECT i AS ID, ";
    struct Case {
        std::string script;  // run as SQL text
        std::string view;    // or else the view [tech] read from it
    };
    const Case cases[] = {
        {rows + "randomblob(100000) FROM n;", ""},
        {rows + "zeroblob(500000) FROM n;", ""},
        {rows + "printf('%.*c', 500000, 'x') FROM n;", ""},
        {rows + "replace(printf('%.*c', 1000, 'x'), 'x', printf('%.*c', 500, 'y')) FROM n;", ""},
        {"CREATE TABLE t AS WITH RECURSIVE g(s) AS (SELECT 'x' UNION ALL SELECT s || s FROM g "
         "WHERE length(s) < 500000) SELECT a.s || b.s AS s FROM g a, g b, g c, g d;",
         ""},
        // A view is read in rowid order through a sort, which holds it all in memory since
        // nothing may go to a temporary file.
        {"", endlessView + "randomblob(100000) AS type, 'x' AS loc FROM n;"},
    };
    // 16 << 20 is 16,777,216 bytes, the 16 MB named in the expected message.
    const ReferenceLimits small{.memory = std::int64_t{16} << 20};
    for (const Case& c : cases) {
        // Resetting the high-water mark lets the check below measure the peak reached during this
        // case alone, relative to the memory already in use.
        const std::int64_t before = sqlite3_memory_used();
        sqlite3_memory_highwater(1);
        std::string error;
        if (!c.script.empty()) {
            EXPECT_FALSE(SqliteReference::FromSql(c.script, error, "growth.sql", small))
                << c.script;
            EXPECT_NE(error.find("growth.sql"), std::string::npos) << error;
        } else {
            auto db = SqliteReference::FromSql(ReferenceSql() + "DROP TABLE tech;" + c.view, error,
                                               "growth.sql", small);
            ASSERT_TRUE(db) << error;
            Registries r;
            EXPECT_FALSE(LoadReference(*db, r, error)) << c.view;
            EXPECT_NE(error.find("[tech]"), std::string::npos) << error;
        }
        EXPECT_NE(error.find("内存超过 16 MB，已中止"), std::string::npos) << error;
        // The peak may pass the allowance by at most 1 MB, so the stop must come soon after the
        // limit is crossed.
        EXPECT_LE(sqlite3_memory_highwater(0) - before, std::int64_t{17} << 20) << error;
        // An argument of -1 only queries the value. Both process-wide heap limits must be back at
        // zero, meaning no limit, after every case.
        EXPECT_EQ(sqlite3_hard_heap_limit64(-1), 0);
        EXPECT_EQ(sqlite3_soft_heap_limit64(-1), 0);
    }
    // The rows of a table in a file come one by one; the reader holds them.
    TempDir dir;
    // This adds 197 rows (i from 4 to 200) of 100,000 bytes each to tech in a file, about 19.7 MB.
    // No single row is large, but holding them all passes 16 MB.
    testing::MakeDatabaseFile(ReferenceSql() +
                                  "WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < 200) INSERT INTO tech SELECT i, printf('%.*c', "
                                  "100000, 't'), 'x' FROM n;",
                              dir / "big.db");
    std::string error;
    auto db = SqliteReference::Open(dir / "big.db", error, small);
    ASSERT_TRUE(db) << error;
    Registries r;
    EXPECT_FALSE(LoadReference(*db, r, error));
    EXPECT_NE(error.find("[tech]：内存超过 16 MB，已中止"), std::string::npos) << error;

    // The default allowance holds too.
    EXPECT_FALSE(SqliteReference::FromSql(rows + "randomblob(100000) FROM n;", error));
    EXPECT_NE(error.find("内存超过 256 MB，已中止"), std::string::npos) << error;
}

// Counts the files SQLite opens besides main database files while it is the default file system.
class SideFileCount {
  public:
    // Copies the current default VFS, renames the copy, points it back at this object and swaps in
    // Open. It then registers the copy as the default, so later opens in the process pass through
    // it. Each test declares it before the databases it watches, so it is destroyed after them.
    SideFileCount() : base_(sqlite3_vfs_find(nullptr)), vfs_(*base_) {
        vfs_.zName = "vela-side-file-count";
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Removes the counting VFS and makes the saved one the default again.
    ~SideFileCount() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }
    int opened() const { return opened_; }

  private:
    // Counts each open whose flags lack SQLITE_OPEN_MAIN_DB, such as journals, WAL files and
    // temporary files. It then forwards the call unchanged to the saved VFS.
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
        auto* self = static_cast<SideFileCount*>(vfs->pAppData);
        if (!(flags & SQLITE_OPEN_MAIN_DB)) ++self->opened_;
        return self->base_->xOpen(self->base_, name, file, flags, out);
    }
    // The default VFS found at construction, to which every open is passed on.
    sqlite3_vfs* base_;
    // A copy of the base VFS with its own name, app data and xOpen. SQLite holds its address while
    // it is registered.
    sqlite3_vfs vfs_;
    int opened_ = 0;
};

TEST(ReferenceTest, SortsAndTemporaryTablesStayInMemory) {
    // Budgets are raised so that the two scripts finish; only the endless view below runs out.
    const ReferenceLimits limits{.read = 3'000'000, .script = 3'000'000};
    const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n";
    // Megabytes to sort, more than SQLite keeps in memory unless told to.
    for (const std::string& script : {
             "CREATE TABLE t AS " + numbers +
                 " WHERE i < 100000) SELECT DISTINCT printf('%050d', i) AS a FROM n;",
             "CREATE TABLE t AS " + numbers +
                 " WHERE i < 100000) SELECT printf('%050d', i) AS a FROM n ORDER BY 1 DESC;",
         }) {
        const SideFileCount files;
        std::string error;
        EXPECT_TRUE(SqliteReference::FromSql(script, error, "sort.sql", limits)) << error;
        EXPECT_EQ(files.opened(), 0) << script;
    }
    const SideFileCount files;
    std::string error;
    // An endless view sorted by type. The read budget stops it during the sort, and still no
    // temporary file opens.
    auto db = SqliteReference::FromSql(
        ReferenceSql() + "DROP TABLE tech; CREATE VIEW tech AS " + numbers +
            ") SELECT i AS ID, printf('%050d', i) AS type, 'x' AS loc FROM n ORDER BY 2;",
        error, "sort.sql", limits);
    ASSERT_TRUE(db) << error;
    Registries r;
    EXPECT_FALSE(LoadReference(*db, r, error));
    EXPECT_NE(error.find("工作量上限"), std::string::npos) << error;
    EXPECT_EQ(files.opened(), 0);
}

// A database file is only read: a WAL database gets no -wal or -shm file beside it, so it reads
// from a folder that cannot be written as well, and any name is taken as it stands.
TEST(ReferenceTest, DatabaseFilesAreReadWithoutFilesBesideThem) {
    TempDir dir;
    // Names with spaces, non-ASCII letters, and characters that carry meaning in a URI. Each must
    // still reach the file as it is named.
    for (const char* name : {"ref.db", "参考 数据库.db", "a?b#c%41.db", "100% done#1.db"}) {
        const std::filesystem::path folder = dir / (std::string("in ") + name);
        std::filesystem::create_directory(folder);
        const std::filesystem::path path = folder / name;
        // Written in WAL mode. The check just after it confirms that no side file is left once the
        // database has been made.
        testing::MakeDatabaseFile("PRAGMA journal_mode = WAL;" + ReferenceSql(), path);
        auto sideFiles = [&] {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path() != path) names.push_back(entry.path().filename().string());
            return names;
        };
        ASSERT_EQ(sideFiles(), std::vector<std::string>{}) << name;
        const SideFileCount opened;
        std::string error;
        auto db = SqliteReference::Open(path, error);
        ASSERT_TRUE(db) << error;
        Registries r;
        ASSERT_TRUE(LoadReference(*db, r, error)) << error;
        EXPECT_EQ(r.Get(RegistryNamed("Building")).At(3)->type, "BUILDING_3");
        // The folder is checked both while the database is open and after it is closed.
        EXPECT_EQ(sideFiles(), std::vector<std::string>{}) << name;
        db.reset();
        EXPECT_EQ(sideFiles(), std::vector<std::string>{}) << name;
        EXPECT_EQ(opened.opened(), 0) << name;
    }

    // Root is not bound by permission bits, so the folder is read by a user that is.
    const std::filesystem::path folder = dir / "read-only";
    std::filesystem::create_directory(folder);
    testing::MakeDatabaseFile("PRAGMA journal_mode = WAL;" + ReferenceSql(), folder / "ref.db");
    // The other user gets a folder with no write bit. Reading a WAL database there succeeds only
    // if nothing has to be created beside it, and afterwards the folder holds just the one file.
    EXPECT_TRUE(ReadsFromReadOnlyFolder(dir.path(), folder / "ref.db"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);

    // Rows that a program holding the database open has not yet moved out of its -wal file.
    sqlite3* writer = nullptr;
    // A second connection holds open.db in WAL mode with automatic checkpoints off, so the fourth
    // zhengce row lives only in its -wal file. The reader must still see it, giving 4 Policy
    // entries instead of the default 3.
    ASSERT_EQ(sqlite3_open((dir / "open.db").c_str(), &writer), SQLITE_OK);
    const std::string sql = "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;" +
                            ReferenceSql() +
                            "INSERT INTO zhengce VALUES (4, 'ZHENGCE_4', 'zhengce名4');";
    EXPECT_EQ(sqlite3_exec(writer, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    std::string error;
    auto db = SqliteReference::Open(dir / "open.db", error);
    ASSERT_TRUE(db) << error;
    Registries r;
    EXPECT_TRUE(LoadReference(*db, r, error)) << error;
    EXPECT_EQ(r.Get(RegistryNamed("Policy")).count(), 4);
    // The reader closes before the writer.
    db.reset();
    sqlite3_close(writer);
}

using TableRows = std::vector<std::vector<std::string>>;

// Every row of the fifteen tables with every column the registries read; a table that cannot be
// read holds its reason.
std::vector<TableRows> AllRows(ReferenceDatabase& db) {
    std::vector<TableRows> tables;
    // Reads ID, type and loc, then the line's own columns, for each table in kRegistryTable order.
    // A failure stores a table of one row and one cell holding the error, so comparing two results
    // compares their failures too.
    for (const RegistryLine& line : kRegistryTable) {
        std::vector<std::string> columns{"ID", "type", "loc"};
        columns.insert(columns.end(), line.columns.begin(), line.columns.end());
        TableRows rows;
        std::string error;
        if (!db.ReadTable(line.table, columns, rows, error)) rows = {{error}};
        tables.push_back(std::move(rows));
    }
    return tables;
}

// Only an image holds the record of the text it was made from.
bool ReadsAnImage(ReferenceDatabase& db) {
    TableRows rows;
    std::string error;
    // Succeeds only when a vela_image_source table with a source_length column can be read, which
    // the image tests take as the mark of an image.
    return db.ReadTable("vela_image_source", {"source_length"}, rows, error);
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary and truncating, so the file holds exactly these bytes, as the changed-byte tests
    // need.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Records a failed expectation with the error and returns whatever Open gave, null included, so
// each caller asserts before using it.
std::unique_ptr<SqliteReference> OpenOrFail(const std::filesystem::path& path) {
    std::string error;
    auto db = SqliteReference::Open(path, error);
    EXPECT_TRUE(db) << error;
    return db;
}

// The first open of SQL text runs it and leaves its database beside it; later opens read that
// instead, with the same rows, the same order and the same failures, named after the text.
TEST(ReferenceImageTest, TheTextRunsOnceAndItsImageIsReadAfter) {
    ReferenceSizes sizes;
    sizes["building"] = 40;
    const std::string sql = ReferenceSql(sizes);
    // Four cases. The plain text; rows in shuffled rowid order with a NULL name; a table replaced
    // by a view that lacks columns, so loading fails; and text that sets the header values and
    // leaves a transaction open. Each image must match its text, failures included.
    const std::string texts[] = {
        sql,
        sql +
            "DELETE FROM unit; INSERT INTO unit (rowid, ID, type, loc) VALUES (30, 7, 'C', '丙');"
            "INSERT INTO unit (rowid, ID, type, loc) VALUES (10, 9, 'A', NULL);",
        sql + "DROP TABLE jinsheng; CREATE VIEW jinsheng AS SELECT 1 AS ID, 'J' AS type;",
        sql + "PRAGMA user_version = 7; PRAGMA application_id = 9; BEGIN;",
    };
    for (const std::string& text : texts) {
        TempDir dir;
        WriteFile(dir / "ref.sql", text);
        auto fromText = OpenOrFail(dir / "ref.sql");
        ASSERT_TRUE(fromText);
        // The first open runs the text, so it reads no image, yet ref.sql.db has already been
        // written beside it.
        EXPECT_FALSE(ReadsAnImage(*fromText));
        EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"ref.sql", "ref.sql.db"}));
        EXPECT_EQ(ReferenceImagePath(dir / "ref.sql"), dir / "ref.sql.db");
        // The second and third opens both read the image, so reading it once leaves it fit to be
        // read again.
        for (int start = 2; start <= 3; ++start) {
            auto fromImage = OpenOrFail(dir / "ref.sql");
            ASSERT_TRUE(fromImage);
            EXPECT_TRUE(ReadsAnImage(*fromImage)) << start;
            // Describe still names the text file, so errors read from the image name ref.sql.
            EXPECT_EQ(fromImage->Describe(), (dir / "ref.sql").string());
            EXPECT_EQ(AllRows(*fromImage), AllRows(*fromText)) << text.substr(sql.size());
            Registries a, b;
            std::string errorA, errorB;
            // The two loads must agree in their result and in their error text.
            EXPECT_EQ(LoadReference(*fromText, a, errorA), LoadReference(*fromImage, b, errorB));
            EXPECT_EQ(errorA, errorB);
        }
    }
}

// A text changed in any byte, its length kept or not, runs again and its image is made anew.
TEST(ReferenceImageTest, AChangedTextRunsAgain) {
    TempDir dir;
    const std::string sql = ReferenceSql();
    WriteFile(dir / "ref.sql", sql);
    OpenOrFail(dir / "ref.sql");
    std::string sameLength = sql;
    // Replacing the 12 characters of 'BUILDING_3' with 'BUILDING_X' keeps the text's length, so
    // the image is matched on content, not only on size.
    sameLength.replace(sameLength.find("'BUILDING_3'"), 12, "'BUILDING_X'");
    const std::pair<std::string, std::string> changes[] = {
        {sameLength, "BUILDING_X"},
        {sql + "INSERT INTO building (ID, type, loc) VALUES (4, 'BUILDING_4', '四');",
         "BUILDING_4"},
    };
    for (const auto& [text, last] : changes) {
        WriteFile(dir / "ref.sql", text);
        // After each change, the first open runs the text and the second reads the new image. Both
        // must end with the changed last building.
        for (const bool image : {false, true}) {
            auto db = OpenOrFail(dir / "ref.sql");
            ASSERT_TRUE(db);
            EXPECT_EQ(ReadsAnImage(*db), image) << last;
            Registries r;
            std::string error;
            ASSERT_TRUE(LoadReference(*db, r, error)) << error;
            const TypeRegistry& buildings = r.Get(RegistryNamed("Building"));
            // Positions start at 1, so At(count()) is the last building.
            EXPECT_EQ(buildings.At(buildings.count())->type, last);
        }
    }
}

// An image that is damaged, cut short or not an image at all is not trusted: the text runs and
// the image is written again.
TEST(ReferenceImageTest, ADamagedImageGivesWayToTheText) {
    using Damage = void (*)(std::string&);
    // The damages range from one flipped byte, in the middle or in the header, to truncation, an
    // added page of zeros, an empty file and plain text.
    const std::pair<const char*, Damage> damages[] = {
        {"a byte changed", [](std::string& b) { b[b.size() / 2] ^= 0x20; }},
        {"a header byte changed", [](std::string& b) { b[20] ^= 1; }},
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
        {"a page added", [](std::string& b) { b += std::string(4096, '\0'); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"not a database", [](std::string& b) { b = "not a database, only some text"; }},
    };
    TempDir dir;
    const std::string sql = ReferenceSql();
    WriteFile(dir / "ref.sql", sql);
    auto fromText = OpenOrFail(dir / "ref.sql");
    ASSERT_TRUE(fromText);
    // The bytes of the sound image, kept to compare with the image rewritten after each damage.
    const std::string image = testing::ReadText(dir / "ref.sql.db");
    for (const auto& [what, damage] : damages) {
        std::string damaged = image;
        damage(damaged);
        WriteFile(dir / "ref.sql.db", damaged);
        auto db = OpenOrFail(dir / "ref.sql");
        ASSERT_TRUE(db) << what;
        EXPECT_FALSE(ReadsAnImage(*db)) << what;
        EXPECT_EQ(AllRows(*db), AllRows(*fromText)) << what;
        // Running the text again writes the image back byte for byte as it was.
        EXPECT_EQ(testing::ReadText(dir / "ref.sql.db"), image) << what;
    }
    // A pipe in the image's place holds nothing up and is replaced.
    std::filesystem::remove(dir / "ref.sql.db");
    // A FIFO with no writer could hold up an open for reading. The open must go on and put a real
    // image in its place.
    ASSERT_EQ(::mkfifo((dir / "ref.sql.db").c_str(), 0600), 0);
    auto db = OpenOrFail(dir / "ref.sql");
    ASSERT_TRUE(db);
    EXPECT_FALSE(ReadsAnImage(*db));
    EXPECT_EQ(testing::ReadText(dir / "ref.sql.db"), image);
}

// The image only saves time: when it cannot be written (a folder that may not be written, a full
// disk: any one change of the writing failing, the rename too) the start goes on with the text's
// database and leaves nothing half written behind.
TEST(ReferenceImageTest, AnImageThatCannotBeWrittenIsLeftOut) {
    TempDir dir;
    const std::string sql = ReferenceSql();
    // Each round lets one more write step pass before the armed fault fails the next one. The loop
    // ends on the first round whose open needed no more steps than were allowed, by which point
    // every step has been failed once.
    for (int allowed = 0;; ++allowed) {
        // The previous round's image is removed, so each round starts with only the text.
        std::filesystem::remove(dir / "ref.sql.db");
        WriteFile(dir / "ref.sql", sql);
        write_faults::Arm(allowed, write_faults::Mode::FailOne);
        auto db = OpenOrFail(dir / "ref.sql");
        const bool finished = write_faults::Count() <= allowed;
        write_faults::Disarm();
        ASSERT_TRUE(db) << allowed;
        // Whether or not the image was written, this open ran the text, so it never reads an
        // image.
        EXPECT_FALSE(ReadsAnImage(*db));
        Registries r;
        std::string error;
        EXPECT_TRUE(LoadReference(*db, r, error)) << error;
        const std::vector<std::string> files = FilesIn(dir.path());
        // Either no image at all or a whole one that then reads as an image; no partial or
        // temporary file may remain.
        EXPECT_TRUE(files == std::vector<std::string>{"ref.sql"} ||
                    files == (std::vector<std::string>{"ref.sql", "ref.sql.db"}))
            << allowed << " " << ::testing::PrintToString(files);
        if (files.size() == 2) EXPECT_TRUE(ReadsAnImage(*OpenOrFail(dir / "ref.sql")));
        if (finished) break;
    }

    // Root is not bound by permission bits, so the folder is read by a user that is.
    const std::filesystem::path folder = dir / "read-only";
    std::filesystem::create_directory(folder);
    WriteFile(folder / "ref.sql", sql);
    // In a folder with no write bit the image cannot be made, yet the text still loads and the
    // folder keeps only ref.sql.
    EXPECT_TRUE(ReadsFromReadOnlyFolder(dir.path(), folder / "ref.sql"));
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"ref.sql"});
}

// Far larger than the game's own tables: 40,000 rows in every table.
TEST(ReferenceTest, LargeReferencesLoadWithinTheDefaultLimits) {
    ReferenceSizes sizes;
    // Every table listed in kRegistryTable gets 40,000 rows, loaded under the default limits.
    for (const RegistryLine& line : kRegistryTable) sizes[line.table] = 40'000;
    auto db = FromSql(ReferenceSql(sizes));
    ASSERT_TRUE(db);
    Registries r;
    std::string error;
    ASSERT_TRUE(LoadReference(*db, r, error)) << error;
    EXPECT_EQ(r.Get(CatalogueNamed("ModifierTypes")).size(), 40'000u);
}

TEST(ReferenceTest, TablesThatFillTheirRegistryAreNamed) {
    ReferenceSizes sizes;
    sizes["building"] = 1200;
    sizes["zongtexing"] = 1000;
    sizes["ziyuan"] = 5000;  // no save adds resources: no concern
    Registries r;
    // The sizes are loaded through the test helper. FullReferenceTables must then list building
    // and zongtexing with their row counts, while ziyuan, though larger, is left out.
    testing::LoadTestReference(r, sizes);
    EXPECT_EQ(FullReferenceTables(r, Kinds()),
              (std::vector<std::string>{"[building] 1200 行", "[zongtexing] 1000 行"}));
}

}  // namespace
}  // namespace vela
