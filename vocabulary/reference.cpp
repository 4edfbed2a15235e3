#include "vocabulary/reference.h"

#include <sqlite3.h>

#include <algorithm>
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

// "5", or "0.2" for a limit below a second.
std::string Seconds(std::chrono::milliseconds limit) {
    const auto ms = limit.count();
    if (ms % 1000 == 0) return std::to_string(ms / 1000);
    return std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100);
}

// A read-only URI for a database file. Every byte outside the unreserved characters is
// escaped, so that '?', '#' and '%' in a name stay part of the path.
std::string ReadOnlyUri(const std::filesystem::path& path, bool immutable) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    const std::string name = (ec ? path : absolute).string();
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = name.starts_with('/') ? "file://" : "file:";
    for (const unsigned char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

}  // namespace

SqliteReference::SqliteReference(::sqlite3* db, std::string description, ReferenceLimits limits)
    : db_(db), description_(std::move(description)), limits_(limits) {}

SqliteReference::~SqliteReference() {
    sqlite3_close(db_);
}

int SqliteReference::OnProgress(void* self) {
    auto* reference = static_cast<SqliteReference*>(self);
    if (std::chrono::steady_clock::now() < reference->deadline_) return 0;
    reference->timedOut_ = true;
    return 1;
}

int SqliteReference::Authorize(void* self, int action, const char* a, const char* /*b*/,
                               const char* database, const char* /*trigger*/) {
    auto* reference = static_cast<SqliteReference*>(self);
    auto refuse = [&](std::string what) {
        if (reference->refused_.empty()) reference->refused_ = std::move(what);
        return SQLITE_DENY;
    };
    const std::string_view db = database ? database : "";
    const std::string_view name = a ? a : "";
    switch (action) {
        // VACUUM attaches a database of its own, so refusing ATTACH refuses it too.
        case SQLITE_ATTACH:
            return refuse("不允许 ATTACH 或 VACUUM（参考数据库不能读写其他文件）");
        case SQLITE_DETACH:
            return refuse("不允许 DETACH");
        case SQLITE_CREATE_TEMP_INDEX:
        case SQLITE_CREATE_TEMP_TABLE:
        case SQLITE_CREATE_TEMP_TRIGGER:
        case SQLITE_CREATE_TEMP_VIEW:
        case SQLITE_DROP_TEMP_INDEX:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_TEMP_TRIGGER:
        case SQLITE_DROP_TEMP_VIEW:
            return refuse("只能写入内存中的主数据库");
        case SQLITE_ALTER_TABLE:
            // Its first argument is the database.
            if (name != "main") return refuse("只能写入内存中的主数据库");
            return SQLITE_OK;
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
            // ALTER TABLE rewrites the schema table of temp as well, which holds nothing of
            // ours since no temporary object can be made.
            if (name == "sqlite_temp_master" || name == "sqlite_master") return SQLITE_OK;
            if (!db.empty() && db != "main") return refuse("只能写入内存中的主数据库");
            return SQLITE_OK;
        case SQLITE_CREATE_INDEX:
        case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_CREATE_VIEW:
        case SQLITE_CREATE_VTABLE:
        case SQLITE_DROP_INDEX:
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_TRIGGER:
        case SQLITE_DROP_VIEW:
        case SQLITE_DROP_VTABLE:
        case SQLITE_REINDEX:
        case SQLITE_ANALYZE:
            if (!db.empty() && db != "main") return refuse("只能写入内存中的主数据库");
            return SQLITE_OK;
        case SQLITE_PRAGMA:
            // The only pragmas that name folders for files of their own.
            if (name == "temp_store_directory" || name == "data_store_directory")
                return refuse("不允许 PRAGMA " + std::string(name));
            return SQLITE_OK;
        default:
            return SQLITE_OK;
    }
}

bool SqliteReference::Guard() {
    // No texts longer than this: the columns hold names of at most 255 characters.
    constexpr int kLongestValue = 1 << 20;
    sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, kLongestValue);
    int off = 0;
    int on = 1;
    if (sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, &off) != SQLITE_OK ||
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, &on) != SQLITE_OK)
        return false;
    sqlite3_progress_handler(db_, 1000, &SqliteReference::OnProgress, this);
    return sqlite3_set_authorizer(db_, &SqliteReference::Authorize, this) == SQLITE_OK;
}

std::string SqliteReference::Failure(const char* sqliteMessage) const {
    if (timedOut_)
        return "超过 " + Seconds(limits_.read) + " 秒仍未读完，已中止（也许是没有尽头的视图）";
    if (!refused_.empty()) return refused_;
    return sqliteMessage ? sqliteMessage : "";
}

std::unique_ptr<SqliteReference> SqliteReference::Open(const std::filesystem::path& path,
                                                       std::string& error, ReferenceLimits limits) {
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
        return FromSql(text.str(), error, name, limits);
    }
    // Immutable: no locks and no -wal or -shm file, which a WAL database would otherwise leave
    // beside it, and which a folder that cannot be written refuses. Changes that another
    // program still holds in a -wal file are read the usual way instead, through the side
    // files that are there already.
    std::error_code walError;
    const auto walSize = std::filesystem::file_size(name + "-wal", walError);
    const bool pendingWal = !walError && walSize > 0;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(ReadOnlyUri(path, !pendingWal).c_str(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        error = "无法打开参考数据库 " + name + "：" + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<SqliteReference> reference(new SqliteReference(db, name, limits));
    if (!reference->Guard()) {
        error = "无法打开参考数据库 " + name + "：" + sqlite3_errmsg(db);
        return nullptr;
    }
    return reference;
}

std::unique_ptr<SqliteReference> SqliteReference::FromSql(std::string_view sql, std::string& error,
                                                          std::string description,
                                                          ReferenceLimits limits) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = "无法创建内存数据库。";
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<SqliteReference> reference(
        new SqliteReference(db, std::move(description), limits));
    if (!reference->Guard()) {
        error = "无法创建内存数据库：" + std::string(sqlite3_errmsg(db));
        return nullptr;
    }
    const std::string text(sql);
    char* message = nullptr;
    reference->deadline_ = std::chrono::steady_clock::now() + limits.script;
    const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message);
    reference->deadline_ = std::chrono::steady_clock::time_point::max();
    if (rc != SQLITE_OK) {
        std::string reason = reference->timedOut_
                                 ? "运行超过 " + Seconds(limits.script) + " 秒仍未结束，已中止"
                                 : reference->Failure(message);
        error = "无法读取参考数据库 " + reference->description_ + "：" + reason;
        sqlite3_free(message);
        return nullptr;
    }
    return reference;
}

std::unique_ptr<SqliteReference> SqliteReference::FromImage(std::span<const std::uint8_t> image,
                                                            std::string& error,
                                                            std::string description,
                                                            ReferenceLimits limits) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = "无法创建内存数据库。";
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<SqliteReference> reference(
        new SqliteReference(db, std::move(description), limits));
    // SQLite owns and frees the copy; the database stays read-only.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (!copy && !image.empty()) {
        error = "无法读取参考数据库 " + reference->description_ + "：内存不足";
        return nullptr;
    }
    std::copy(image.begin(), image.end(), copy);
    const int rc =
        sqlite3_deserialize(db, "main", copy, static_cast<sqlite3_int64>(image.size()),
                            static_cast<sqlite3_int64>(image.size()),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (rc != SQLITE_OK || !reference->Guard()) {
        error = "无法读取参考数据库 " + reference->description_ + "：" + sqlite3_errmsg(db);
        return nullptr;
    }
    return reference;
}

bool SqliteReference::ReadTable(std::string_view table, const std::vector<std::string>& columns,
                                std::vector<std::vector<std::string>>& rows, std::string& error) {
    rows.clear();
    refused_.clear();
    timedOut_ = false;
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i) sql += ", ";
        sql += QuoteIdentifier(columns[i]);
    }
    sql += " FROM " + QuoteIdentifier(table) + " ORDER BY rowid";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        error = Failure(sqlite3_errmsg(db_));
        sqlite3_finalize(stmt);
        return false;
    }
    deadline_ = std::chrono::steady_clock::now() + limits_.read;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<std::string> row;
        row.reserve(columns.size());
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
        // The progress handler runs only inside SQLite; rows that come quickly are counted here.
        if (std::chrono::steady_clock::now() >= deadline_) {
            timedOut_ = true;
            rc = SQLITE_INTERRUPT;
            break;
        }
    }
    deadline_ = std::chrono::steady_clock::time_point::max();
    if (rc != SQLITE_DONE) {
        error = Failure(sqlite3_errmsg(db_));
        sqlite3_finalize(stmt);
        rows.clear();
        return false;
    }
    sqlite3_finalize(stmt);
    return true;
}

ReferenceReader::ReferenceReader(const RegistryLine& line)
    : table_(line.table), columns_{"ID", "type", "loc"} {
    columns_.insert(columns_.end(), line.columns.begin(), line.columns.end());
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

std::vector<std::string> FullReferenceTables(const Registries& registries, KindTable kinds) {
    std::vector<std::string> full;
    for (std::size_t i = 0; i < kRegistryCount; ++i) {
        const auto id = static_cast<RegistryId>(i);
        const bool savesAdd = std::any_of(kinds.begin(), kinds.end(), [&](const KindSpec& spec) {
            return (spec.registers && spec.registers->registry == id) ||
                   (spec.registersFlagged && spec.registersFlagged->registry == id);
        });
        const TypeRegistry& registry = registries.Get(id);
        if (savesAdd && registry.referenceCount() >= kRegistryLimit)
            full.push_back("[" + std::string(LineOf(id).table) + "] " +
                           std::to_string(registry.referenceCount()) + " 行");
    }
    return full;
}

bool LoadReference(ReferenceDatabase& db, Registries& r, std::string& error) {
    r.Release();
    std::size_t registry = 0, catalogue = 0;
    bool ok = true;
    for (const RegistryLine& line : kRegistryTable) {
        ok = line.form == ListForm::Registry
                 ? ReadRegistry(ReferenceReader(line), db,
                                r.Get(static_cast<RegistryId>(registry++)), error)
                 : ReadCatalogue(ReferenceReader(line), db,
                                 r.Get(static_cast<CatalogueId>(catalogue++)), error);
        if (!ok) break;
    }
    if (!ok) r.Release();
    r.CataloguesChanged();
    return ok;
}

}  // namespace vela
