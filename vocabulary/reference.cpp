#include "vocabulary/reference.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vela {
namespace {

// Brackets, not double quotes: SQLite reads a double-quoted name that matches no column as a
// string, which would hide a missing column.
// Table and column names are the program's own constants, never user input.
std::string QuoteIdentifier(std::string_view name) {
    return "[" + std::string(name) + "]";
}

const std::vector<std::string> kArgColumns = {"arg1", "arg2", "arg3", "arg4",
                                              "arg5", "arg6", "arg7", "arg8"};

}  // namespace

SqliteReference::~SqliteReference() {
    sqlite3_close(db_);
}

std::unique_ptr<SqliteReference> SqliteReference::Open(const std::filesystem::path& path,
                                                       std::string& error) {
    const std::string name = path.string();
    if (name.empty()) {
        error = "未指定参考数据库文件。";
        return nullptr;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "无法打开参考数据库 " + name + "：文件不存在或不是普通文件。";
        return nullptr;
    }
    if (path.extension() == ".sql") {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in && !in.eof()) {
            error = "无法读取参考数据库 " + name + "。";
            return nullptr;
        }
        return FromSql(text.str(), error, name);
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        error = "无法打开参考数据库 " + name + "：" + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<SqliteReference>(new SqliteReference(db, name));
}

std::unique_ptr<SqliteReference> SqliteReference::FromSql(std::string_view sql, std::string& error,
                                                          std::string description) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = "无法创建内存数据库。";
        sqlite3_close(db);
        return nullptr;
    }
    const std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        error = "无法读取参考数据库 " + description + "：" + (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<SqliteReference>(new SqliteReference(db, std::move(description)));
}

bool SqliteReference::ReadTable(std::string_view table, const std::vector<std::string>& columns,
                                std::vector<std::vector<std::string>>& rows, std::string& error) {
    rows.clear();
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i) sql += ", ";
        sql += QuoteIdentifier(columns[i]);
    }
    sql += " FROM " + QuoteIdentifier(table) + " ORDER BY rowid";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<std::string> row;
        row.reserve(columns.size());
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        rows.clear();
        return false;
    }
    sqlite3_finalize(stmt);
    return true;
}

ReferenceReader::ReferenceReader(std::string_view table, std::vector<std::string> extraColumns)
    : table_(table), columns_{"ID", "type", "loc"} {
    columns_.insert(columns_.end(), extraColumns.begin(), extraColumns.end());
}

bool ReferenceReader::Open(ReferenceDatabase& db, std::string& error) {
    row_ = 0;
    return db.ReadTable(table_, columns_, rows_, error);
}

void ReferenceReader::Close() {
    rows_.clear();
    row_ = 0;
}

const std::string& ReferenceReader::value(std::size_t column) const {
    static const std::string empty;
    if (IsEOF() || column >= rows_[row_].size()) return empty;
    return rows_[row_][column];
}

std::int32_t ReferenceReader::id() const {
    const std::string& text = value(0);
    errno = 0;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

Cbuilding::Cbuilding()
    : ReferenceReader("building", {"tech", "civic", "cost", "maxp", "maxw", "pdis", "house",
                                   "enter", "pur", "main", "range", "river", "advi", "trait"}) {}
Ctech::Ctech() : ReferenceReader("tech", {}) {}
Ccivic::Ccivic() : ReferenceReader("civic", {}) {}
Ctexing::Ctexing() : ReferenceReader("texing", kArgColumns) {}
Ctiaojian::Ctiaojian() : ReferenceReader("tiaojian", kArgColumns) {}
Czongtexing::Czongtexing() : ReferenceReader("zongtexing", {}) {}
Czongtiaojian::Czongtiaojian() : ReferenceReader("zongtiaojian", {}) {}
Cziyuan::Cziyuan() : ReferenceReader("ziyuan", {}) {}
Cability::Cability() : ReferenceReader("ability", {}) {}
Cjinsheng::Cjinsheng() : ReferenceReader("jinsheng", {}) {}
Cunit::Cunit() : ReferenceReader("unit", {}) {}
Cwenming::Cwenming() : ReferenceReader("wenming", {}) {}
Cyicheng::Cyicheng() : ReferenceReader("yicheng", {}) {}
Ctisheng::Ctisheng() : ReferenceReader("tisheng", {}) {}
Czhengce::Czhengce() : ReferenceReader("zhengce", {}) {}

namespace {

bool OpenTable(ReferenceReader& reader, ReferenceDatabase& db, std::string& error) {
    std::string reason;
    if (reader.Open(db, reason)) return true;
    error = "无法读取参考数据库 " + db.Describe() + " 中的表 [" + std::string(reader.table()) +
            "]：" + reason;
    return false;
}

bool ReadRegistry(ReferenceReader&& reader, ReferenceDatabase& db, TypeRegistry& registry,
                  std::string& error) {
    if (!OpenTable(reader, db, error)) return false;
    std::vector<RegistryEntry> rows;
    rows.reserve(reader.RowCount());
    for (reader.MoveFirst(); !reader.IsEOF(); reader.MoveNext())
        rows.push_back({reader.id(), reader.type(), reader.loc()});
    registry.Reset(std::move(rows));
    reader.Close();
    return true;
}

bool ReadCatalogue(ReferenceReader&& reader, ReferenceDatabase& db, TypeRowList& list,
                   std::string& error) {
    if (!OpenTable(reader, db, error)) return false;
    list.clear();
    list.reserve(reader.RowCount());
    for (reader.MoveFirst(); !reader.IsEOF(); reader.MoveNext()) {
        TypeRow row;
        row.id = reader.id();
        row.type = reader.type();
        row.name = reader.loc();
        for (std::size_t i = 0; i < row.args.size(); ++i) row.args[i] = reader.value(3 + i);
        list.push_back(std::move(row));
    }
    reader.Close();
    return true;
}

}  // namespace

bool LoadReference(ReferenceDatabase& db, Registries& r, std::string& error) {
    r.Release();
    const bool ok = ReadRegistry(Cbuilding(), db, r.building, error) &&
                    ReadRegistry(Ctech(), db, r.technology, error) &&
                    ReadRegistry(Ccivic(), db, r.civic, error) &&
                    ReadCatalogue(Ctexing(), db, r.modifierTypes, error) &&
                    ReadCatalogue(Ctiaojian(), db, r.requirementTypes, error) &&
                    ReadRegistry(Czongtexing(), db, r.trait, error) &&
                    ReadRegistry(Czongtiaojian(), db, r.requirementSet, error) &&
                    ReadRegistry(Cziyuan(), db, r.resource, error) &&
                    ReadRegistry(Cability(), db, r.ability, error) &&
                    ReadRegistry(Cjinsheng(), db, r.promotion, error) &&
                    ReadRegistry(Cunit(), db, r.unit, error) &&
                    ReadRegistry(Cwenming(), db, r.civilization, error) &&
                    ReadRegistry(Cyicheng(), db, r.agenda, error) &&
                    ReadRegistry(Ctisheng(), db, r.boost, error) &&
                    ReadRegistry(Czhengce(), db, r.policy, error);
    if (!ok) r.Release();
    r.catalogueRevision = NextRevision();
    return ok;
}

}  // namespace vela
