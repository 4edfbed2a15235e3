// The reference database: the target game's own content, read once into the registries.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/large_buffer.h"
#include "store/kinds.h"
#include "store/type_registry.h"

struct sqlite3;

namespace vela {

// A source of the fifteen reference tables.
class ReferenceDatabase {
  public:
    // One row's values, in the order of the columns asked for; valid during the call only.
    using RowVisitor = std::function<void(std::span<const std::string_view> values)>;

    virtual ~ReferenceDatabase() = default;
    // Hands the named columns of every row of `table` to `row`, in the source's row order, each
    // value as text (an empty text for a missing value). On failure: false and a reason; rows
    // before the failure may have been handed on.
    virtual bool ReadRows(std::string_view table, std::span<const std::string_view> columns,
                          const RowVisitor& row, std::string& error) = 0;
    // The same rows kept whole, for a caller that needs them all at once.
    bool ReadTable(std::string_view table, const std::vector<std::string>& columns,
                   std::vector<std::vector<std::string>>& rows, std::string& error);
    // The file behind the source, for messages.
    virtual std::string Describe() const = 0;
};

// How much work and memory the reference database may take before it is given up. Work is
// counted in steps of SQLite's virtual machine, never in time, so a database gets the same
// verdict on every run and every machine. The defaults leave about ten times what a reference
// of 40,000 rows in every table needs.
struct ReferenceLimits {
    std::uint64_t read = 20'000'000;     // steps reading one table
    std::uint64_t script = 100'000'000;  // steps running SQL text into memory, all statements
    // Bytes SQLite may allocate beyond what it held before, while SQL text runs or a table is
    // read; the rows read from one table count against it as well.
    std::int64_t memory = std::int64_t{256} << 20;
};

// SQLite: a database file opened read-only, or SQL text run into an in-memory database.
// Running large text takes far longer than reading a file, so the database the text makes is
// kept beside it as an image (ReferenceImagePath) and opened instead while the text is unchanged.
// Rows are read in rowid order. Nothing it runs may touch another file: ATTACH, DETACH and
// VACUUM are refused, and so is every write outside the in-memory main database; temporary
// data stays in memory, and a database file gets no -wal or -shm file beside it.
class SqliteReference : public ReferenceDatabase {
  public:
    ~SqliteReference() override;
    // A path ending in ".sql" is SQL text; anything else a SQLite database file. For text, its
    // image is opened when it was made from the same bytes and reads back whole; otherwise the
    // text runs and the image is written anew, which may fail silently: it only saves time.
    static std::unique_ptr<SqliteReference> Open(const std::filesystem::path& path,
                                                 std::string& error, ReferenceLimits limits = {});
    static std::unique_ptr<SqliteReference> FromSql(std::string_view sql, std::string& error,
                                                    std::string description = "(SQL)",
                                                    ReferenceLimits limits = {});
    // The bytes of a database file, read in memory without parsing any SQL: the fast way to the
    // database bundled with the program.
    static std::unique_ptr<SqliteReference> FromImage(std::span<const std::uint8_t> image,
                                                      std::string& error,
                                                      std::string description = "(image)",
                                                      ReferenceLimits limits = {});

    bool ReadRows(std::string_view table, std::span<const std::string_view> columns,
                  const RowVisitor& row, std::string& error) override;
    std::string Describe() const override { return description_; }

  private:
    SqliteReference(::sqlite3* db, std::string description, ReferenceLimits limits);
    // The image at `image` when it is whole and was made from `sql`; else null.
    static std::unique_ptr<SqliteReference> OpenImage(const std::filesystem::path& image,
                                                      std::string_view sql, std::string description,
                                                      ReferenceLimits limits);
    // An empty in-memory database, not yet guarded; null with a reason when SQLite has none.
    static std::unique_ptr<SqliteReference> InMemory(std::string description,
                                                     ReferenceLimits limits, std::string& error);
    // A read-only, guarded database of `bytes`, which it keeps.
    static std::unique_ptr<SqliteReference> Deserialize(LargeBuffer bytes, std::string description,
                                                        ReferenceLimits limits, std::string& error);
    // Whether the image's record names `sql`: its length and hash.
    bool MadeFrom(std::string_view sql);
    // Writes this database, with the record of `sql`, as the image at `image`: whole or not at
    // all.
    bool WriteImage(const std::filesystem::path& image, std::string_view sql) const;
    // Sets the guards on a new connection; false when SQLite refused one.
    bool Guard();
    // Runs every statement of the text within the script budget.
    int RunScript(const std::string& sql);
    static int OnProgress(void* self);
    static int Authorize(void* self, int action, const char* a, const char* b, const char* database,
                         const char* trigger);
    // The reason of a failed statement: what was refused or took too much memory, else SQLite's
    // words. Running past the work budget is told by the caller, which knows what was running.
    std::string Failure(int rc) const;

    ::sqlite3* db_;
    LargeBuffer bytes_;  // the database's bytes when it was given as bytes
    std::string description_;
    ReferenceLimits limits_;
    std::uint64_t steps_ = 0;
    std::uint64_t budget_ = UINT64_MAX;
    std::string refused_;
    bool overBudget_ = false;
    bool overMemory_ = false;
};

// Where the image of the SQL text at `sql` is kept: beside it, its name with ".db" added.
std::filesystem::path ReferenceImagePath(const std::filesystem::path& sql);

// The reference tables whose rows alone fill a registry that a kind's saves add to, each as
// "[table] N 行"; the saves of that registry's kinds will all be refused.
std::vector<std::string> FullReferenceTables(const Registries& registries, KindTable kinds);

// Builds every registry and catalogue from the database, in the order of the registry table,
// replacing what they held. On failure everything is left released and `error` names the file
// and the table.
bool LoadReference(ReferenceDatabase& db, Registries& registries, std::string& error);

}  // namespace vela
