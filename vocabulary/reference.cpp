#include "vocabulary/reference.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_ops.h"
#include "platform/hash.h"
#include "platform/large_buffer.h"

namespace vela {
namespace {

// Brackets, not double quotes: SQLite reads a double-quoted name that matches no column as a
// string, which would hide a missing column.
// Table and column names are the program's own constants, never user input.
std::string QuoteIdentifier(std::string_view name) {
    return "[" + std::string(name) + "]";
}

// A connection is used by one thread at a time (the thread that reads it, then its owner), so
// SQLite need not lock it on every call; that locking is a fifth of reading a large table.
constexpr int kOneThreadAtATime = SQLITE_OPEN_NOMUTEX;

// How often the progress handler is called, in virtual machine steps.
constexpr int kStepsPerProgress = 1000;

constexpr const char* kScriptTooLong = "运行超过工作量上限仍未结束，已中止";
constexpr const char* kReadTooLong = "超过工作量上限仍未读完，已中止（也许是没有尽头的视图）";

// SQLite's heap limit holds for the whole process; it is lowered only while a reference runs
// or is read, to what SQLite holds already plus the allowance, and then put back.
class HeapLimit {
  public:
    explicit HeapLimit(std::int64_t allowance)
        : hard_(sqlite3_hard_heap_limit64(-1)), soft_(sqlite3_soft_heap_limit64(-1)) {
        std::int64_t limit = sqlite3_memory_used() + allowance;
        if (hard_ > 0) limit = std::min(limit, hard_);
        sqlite3_hard_heap_limit64(limit);
    }
    ~HeapLimit() {
        sqlite3_hard_heap_limit64(hard_);
        sqlite3_soft_heap_limit64(soft_);
    }
    HeapLimit(const HeapLimit&) = delete;
    HeapLimit& operator=(const HeapLimit&) = delete;

  private:
    std::int64_t hard_;
    std::int64_t soft_;
};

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

// Reads the whole of the file at `path` into `text`, in one read where its size is known.
// A file's whole text. A large text goes into memory made present in one step rather than page
// by page as it is first written, which costs more than the read itself.
class WholeText {
  public:
    bool Read(const std::filesystem::path& path) {
        int fd;
        do {
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) return false;
        struct stat st {};
        bool read = ::fstat(fd, &st) == 0;
        if (read) {
            // One byte more than its size: a text that grew meanwhile is read whole another way.
            const auto size = static_cast<std::size_t>(st.st_size);
            buffer_ = LargeBuffer(size + 1);
            std::size_t done = 0;
            while (done <= size) {
                const ssize_t n = ::read(fd, buffer_.data() + done, size + 1 - done);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    read = n == 0;
                    break;
                }
                done += static_cast<std::size_t>(n);
            }
            length_ = done;
            if (read && done > size) read = ReadRest(fd);
        }
        ::close(fd);
        return read;
    }
    std::string_view text() const {
        return grown_.empty()
                   ? std::string_view(reinterpret_cast<const char*>(buffer_.data()), length_)
                   : std::string_view(grown_);
    }

  private:
    bool ReadRest(int fd) {
        grown_.assign(reinterpret_cast<const char*>(buffer_.data()), length_);
        char chunk[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;
            grown_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    LargeBuffer buffer_;
    std::size_t length_ = 0;
    std::string grown_;
};

// The table of an image that names the text it was made from.
constexpr const char* kImageRecord = "vela_image_source";

// An image checks its own bytes with a hash kept in two fields of the database header that SQLite
// keeps for applications and does not use itself (user_version and application_id), each four
// bytes; the hash is taken with both set to zero.
constexpr std::int64_t kDatabaseHeaderSize = 100;
constexpr std::size_t kCheckFields[] = {60, 68};

std::uint64_t StoredCheck(const unsigned char* bytes) {
    std::uint64_t check = 0;
    for (const std::size_t at : kCheckFields)
        for (std::size_t i = 0; i < 4; ++i) check = check << 8 | bytes[at + i];
    return check;
}

void SetStoredCheck(unsigned char* bytes, std::uint64_t check) {
    for (std::size_t f = 0; f < 2; ++f)
        for (std::size_t i = 0; i < 4; ++i)
            bytes[kCheckFields[f] + i] = static_cast<unsigned char>(check >> (56 - 32 * f - 8 * i));
}

// The hash of an image's bytes, its stored check taken as zero.
std::uint64_t ImageCheck(unsigned char* bytes, std::int64_t size) {
    const std::uint64_t stored = StoredCheck(bytes);
    SetStoredCheck(bytes, 0);
    const std::uint64_t check = HashBytes(
        std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)));
    SetStoredCheck(bytes, stored);
    return check;
}

// The whole file at `path` in `bytes`; false when it cannot be read, is no larger than a
// database header, or larger than `most`.
bool ReadImage(const std::filesystem::path& path, std::int64_t most, LargeBuffer& bytes) {
    // Not blocked by a pipe put in its place, which is then refused as not a regular file.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat st {};
    bool read = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > kDatabaseHeaderSize &&
        st.st_size <= most) {
        try {
            bytes = LargeBuffer(static_cast<std::size_t>(st.st_size));
            read = fileops::ReadExactly(fd, bytes.data(), bytes.size(), 0);
        } catch (const std::bad_alloc&) {
            // No room for the image: the text is run instead.
        }
    }
    ::close(fd);
    return read;
}

}  // namespace

std::filesystem::path ReferenceImagePath(const std::filesystem::path& sql) {
    std::filesystem::path image = sql;
    image += ".db";
    return image;
}

SqliteReference::SqliteReference(::sqlite3* db, std::string description, ReferenceLimits limits)
    : db_(db), description_(std::move(description)), limits_(limits) {}

SqliteReference::~SqliteReference() {
    sqlite3_close(db_);
}

int SqliteReference::OnProgress(void* self) {
    auto* reference = static_cast<SqliteReference*>(self);
    reference->steps_ += kStepsPerProgress;
    if (reference->steps_ <= reference->budget_) return 0;
    reference->overBudget_ = true;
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
            // The pragmas that name folders for files of their own, and the one that would let
            // temporary data go to files.
            if (name == "temp_store_directory" || name == "data_store_directory" ||
                name == "temp_store")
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
    // Sorts, temporary tables and statement journals then stay under the heap limit instead of
    // growing files on disk.
    if (sqlite3_exec(db_, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    sqlite3_progress_handler(db_, kStepsPerProgress, &SqliteReference::OnProgress, this);
    return sqlite3_set_authorizer(db_, &SqliteReference::Authorize, this) == SQLITE_OK;
}

std::string SqliteReference::Failure(int rc) const {
    if (overMemory_ || (rc & 0xff) == SQLITE_NOMEM)
        return "内存超过 " + std::to_string(limits_.memory >> 20) + " MB，已中止";
    if (!refused_.empty()) return refused_;
    return sqlite3_errmsg(db_);
}

int SqliteReference::RunScript(const std::string& sql) {
    steps_ = 0;
    budget_ = limits_.script;
    std::uint64_t spent = 0;
    int rc = SQLITE_OK;
    const HeapLimit heap(limits_.memory);
    for (const char* next = sql.c_str(); rc == SQLITE_OK && *next;) {
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db_, next, -1, &stmt, &next);
        if (rc != SQLITE_OK || !stmt) continue;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        // The handler sees only whole thousands of a statement's steps; the exact count of a
        // finished one keeps many short statements from going uncounted.
        spent +=
            static_cast<std::uint64_t>(sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 0));
        steps_ = spent;
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        if (spent > budget_) {
            overBudget_ = true;
            rc = SQLITE_INTERRUPT;
        }
        sqlite3_finalize(stmt);
    }
    budget_ = UINT64_MAX;
    return rc;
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
        WholeText whole;
        if (!whole.Read(path)) {
            error = "无法读取参考数据库 " + name + "。";
            return nullptr;
        }
        const std::filesystem::path image = ReferenceImagePath(path);
        const std::string_view text = whole.text();
        if (auto reference = OpenImage(image, text, name, limits)) return reference;
        auto reference = FromSql(text, error, name, limits);
        if (reference) (void)reference->WriteImage(image, text);
        return reference;
    }
    // Immutable: no locks and no -wal or -shm file, which a WAL database would otherwise leave
    // beside it, and which a folder that cannot be written refuses. Changes that another
    // program still holds in a -wal file are read the usual way instead, through the side
    // files that are there already.
    std::error_code walError;
    const auto walSize = std::filesystem::file_size(name + "-wal", walError);
    const bool pendingWal = !walError && walSize > 0;
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(ReadOnlyUri(path, !pendingWal).c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | kOneThreadAtATime, nullptr);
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
    // Pages read straight from the file's mapping instead of copied into a cache of fresh memory:
    // a third of the start's CPU with a large reference. The file is opened as unchanging
    // already; without the mapping (refused, or no room) pages are read the usual way.
    sqlite3_exec(db, "PRAGMA mmap_size = 268435456", nullptr, nullptr, nullptr);
    return reference;
}

std::unique_ptr<SqliteReference> SqliteReference::OpenImage(const std::filesystem::path& image,
                                                            std::string_view sql,
                                                            std::string description,
                                                            ReferenceLimits limits) {
    // Read whole and checked before SQLite sees it: a damaged byte anywhere sends the start back
    // to the text, where SQLite would find only broken structure, and only once a table is read.
    // An image too large for the memory allowance is not read at all.
    LargeBuffer bytes;
    if (!ReadImage(image, limits.memory, bytes)) return nullptr;
    if (ImageCheck(bytes.data(), static_cast<std::int64_t>(bytes.size())) !=
        StoredCheck(bytes.data()))
        return nullptr;
    std::string ignored;
    auto reference = Deserialize(std::move(bytes), std::move(description), limits, ignored);
    if (!reference || !reference->MadeFrom(sql)) return nullptr;
    return reference;
}

std::unique_ptr<SqliteReference> SqliteReference::InMemory(std::string description,
                                                           ReferenceLimits limits,
                                                           std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOneThreadAtATime,
                        nullptr) != SQLITE_OK) {
        error = "无法创建内存数据库。";
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<SqliteReference>(
        new SqliteReference(db, std::move(description), limits));
}

std::unique_ptr<SqliteReference> SqliteReference::Deserialize(LargeBuffer bytes,
                                                              std::string description,
                                                              ReferenceLimits limits,
                                                              std::string& error) {
    std::unique_ptr<SqliteReference> reference = InMemory(std::move(description), limits, error);
    if (!reference) return nullptr;
    sqlite3* db = reference->db_;
    // The reference keeps the bytes until its connection is closed; read-only, SQLite reads them
    // in place and never writes or frees them.
    reference->bytes_ = std::move(bytes);
    const auto size = static_cast<sqlite3_int64>(reference->bytes_.size());
    const int rc = sqlite3_deserialize(db, "main", reference->bytes_.data(), size, size,
                                       SQLITE_DESERIALIZE_READONLY);
    if (rc != SQLITE_OK || !reference->Guard()) {
        error = "无法读取参考数据库 " + reference->description_ + "：" + sqlite3_errmsg(db);
        return nullptr;
    }
    // Pages read where they lie in the bytes instead of copied into SQLite's cache.
    sqlite3_exec(db, "PRAGMA mmap_size = 268435456", nullptr, nullptr, nullptr);
    return reference;
}

bool SqliteReference::MadeFrom(std::string_view sql) {
    // The image is outside input like any database file: its reads are held to the same limits.
    const HeapLimit heap(limits_.memory);
    steps_ = 0;
    budget_ = limits_.read;
    bool made = false;
    sqlite3_stmt* stmt = nullptr;
    const std::string query = std::string("SELECT source_length, source_hash FROM ") + kImageRecord;
    if (sqlite3_prepare_v2(db_, query.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        made = sqlite3_column_int64(stmt, 0) == static_cast<sqlite3_int64>(sql.size()) &&
               static_cast<std::uint64_t>(sqlite3_column_int64(stmt, 1)) == HashBytes(sql);
        made = made && sqlite3_step(stmt) == SQLITE_DONE;
    }
    sqlite3_finalize(stmt);
    budget_ = UINT64_MAX;
    refused_.clear();
    overBudget_ = false;
    overMemory_ = false;
    return made;
}

bool SqliteReference::WriteImage(const std::filesystem::path& image, std::string_view sql) const {
    // A copy of the database takes the record, so the database in use stays as the text made it.
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db_, "main", &size, 0);
    if (!bytes) return false;
    sqlite3* copy = nullptr;
    if (sqlite3_open_v2(":memory:", &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_free(bytes);
        sqlite3_close(copy);
        return false;
    }
    bool written = false;
    sqlite3_stmt* stmt = nullptr;
    const std::string record = std::string("CREATE TABLE ") + kImageRecord +
                               " (source_length INTEGER, source_hash INTEGER)";
    const std::string insert = std::string("INSERT INTO ") + kImageRecord + " VALUES (?, ?)";
    if (sqlite3_deserialize(copy, "main", bytes, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) ==
            SQLITE_OK &&
        sqlite3_exec(copy, record.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(copy, insert.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(stmt, 1, static_cast<sqlite3_int64>(sql.size()));
        sqlite3_bind_int64(stmt, 2, static_cast<sqlite3_int64>(HashBytes(sql)));
        sqlite3_int64 imageSize = 0;
        unsigned char* imageBytes = sqlite3_step(stmt) == SQLITE_DONE
                                        ? sqlite3_serialize(copy, "main", &imageSize, 0)
                                        : nullptr;
        if (imageBytes && imageSize >= kDatabaseHeaderSize) {
            SetStoredCheck(imageBytes, ImageCheck(imageBytes, imageSize));
            std::string reason;
            written =
                fileops::ReplaceFile(image,
                                     std::string_view(reinterpret_cast<const char*>(imageBytes),
                                                      static_cast<std::size_t>(imageSize)),
                                     reason);
        }
        sqlite3_free(imageBytes);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(copy);
    return written;
}

std::unique_ptr<SqliteReference> SqliteReference::FromSql(std::string_view sql, std::string& error,
                                                          std::string description,
                                                          ReferenceLimits limits) {
    std::unique_ptr<SqliteReference> reference = InMemory(std::move(description), limits, error);
    if (!reference) return nullptr;
    sqlite3* db = reference->db_;
    if (!reference->Guard()) {
        error = "无法创建内存数据库：" + std::string(sqlite3_errmsg(db));
        return nullptr;
    }
    const int rc = reference->RunScript(std::string(sql));
    if (rc != SQLITE_OK) {
        const std::string reason = reference->overBudget_ ? kScriptTooLong : reference->Failure(rc);
        error = "无法读取参考数据库 " + reference->description_ + "：" + reason;
        return nullptr;
    }
    return reference;
}

std::unique_ptr<SqliteReference> SqliteReference::FromImage(std::span<const std::uint8_t> image,
                                                            std::string& error,
                                                            std::string description,
                                                            ReferenceLimits limits) {
    LargeBuffer copy;
    try {
        copy = LargeBuffer(image.size());
    } catch (const std::bad_alloc&) {
        error = "无法读取参考数据库 " + description + "：内存不足";
        return nullptr;
    }
    std::copy(image.begin(), image.end(), copy.data());
    return Deserialize(std::move(copy), std::move(description), limits, error);
}

bool SqliteReference::ReadRows(std::string_view table, std::span<const std::string_view> columns,
                               const RowVisitor& visit, std::string& error) {
    refused_.clear();
    overBudget_ = false;
    overMemory_ = false;
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i) sql += ", ";
        sql += QuoteIdentifier(columns[i]);
    }
    sql += " FROM " + QuoteIdentifier(table) + " ORDER BY rowid";
    const HeapLimit heap(limits_.memory);
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        error = Failure(rc);
        sqlite3_finalize(stmt);
        return false;
    }
    steps_ = 0;
    budget_ = limits_.read;
    // What the reader keeps of the rows is held outside SQLite's heap, so it is counted here.
    std::int64_t held = 0;
    std::vector<std::string_view> values(columns.size());
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        held += static_cast<std::int64_t>(columns.size() * sizeof(std::string_view));
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            const int bytes = sqlite3_column_bytes(stmt, c);
            values[static_cast<std::size_t>(c)] =
                text ? std::string_view(text, static_cast<std::size_t>(bytes)) : std::string_view();
            held += bytes;
        }
        if (held > limits_.memory) {
            overMemory_ = true;
            rc = SQLITE_NOMEM;
            break;
        }
        visit(values);
    }
    budget_ = UINT64_MAX;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        error = overBudget_ ? kReadTooLong : Failure(rc);
        return false;
    }
    return true;
}

bool ReferenceDatabase::ReadTable(std::string_view table, const std::vector<std::string>& columns,
                                  std::vector<std::vector<std::string>>& rows, std::string& error) {
    rows.clear();
    const std::vector<std::string_view> names(columns.begin(), columns.end());
    const bool read = ReadRows(
        table, names,
        [&rows](std::span<const std::string_view> values) {
            rows.emplace_back(values.begin(), values.end());
        },
        error);
    if (!read) rows.clear();
    return read;
}

namespace {

// A reference table's ID column, as the registries number their entries: out-of-range values
// held at the nearest end, and anything that is not a number 0.
std::int32_t IdOf(std::string_view text) {
    std::int64_t v = 0;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > std::int64_t{INT32_MAX} + 1) break;
    }
    if (negative) v = -v;
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

// ID, type and loc, then the line's own columns.
std::vector<std::string_view> ColumnsOf(const RegistryLine& line) {
    std::vector<std::string_view> columns{"ID", "type", "loc"};
    columns.insert(columns.end(), line.columns.begin(), line.columns.end());
    return columns;
}

bool ReadLine(ReferenceDatabase& db, const RegistryLine& line,
              const ReferenceDatabase::RowVisitor& visit, std::string& error) {
    std::string reason;
    if (db.ReadRows(line.table, ColumnsOf(line), visit, reason)) return true;
    error = "无法读取参考数据库 " + db.Describe() + " 中的表 [" + std::string(line.table) + "]：" +
            reason;
    return false;
}

bool ReadRegistry(const RegistryLine& line, ReferenceDatabase& db, TypeRegistry& registry,
                  std::string& error) {
    registry.Release();
    const bool read = ReadLine(
        db, line,
        [&registry](std::span<const std::string_view> v) {
            registry.AddReference(IdOf(v[0]), v[1], v[2]);
        },
        error);
    registry.EndReference();
    return read;
}

bool ReadCatalogue(const RegistryLine& line, ReferenceDatabase& db, TypeRowList& list,
                   std::string& error) {
    list.clear();
    return ReadLine(
        db, line,
        [&list](std::span<const std::string_view> v) {
            TypeRow row;
            row.id = IdOf(v[0]);
            row.type = v[1];
            row.name = v[2];
            for (std::size_t i = 0; i < row.args.size() && 3 + i < v.size(); ++i)
                row.args[i] = v[3 + i];
            list.Add(row);
        },
        error);
}

}  // namespace

std::vector<std::string> FullReferenceTables(const Registries& registries, KindTable kinds) {
    std::vector<std::string> full;
    for (std::size_t i = 0; i < kRegistryCount; ++i) {
        const auto id = static_cast<RegistryId>(i);
        const TypeRegistry& registry = registries.Get(id);
        if (SavesAddTo(kinds, id) && registry.referenceCount() >= kRegistryLimit)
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
                 ? ReadRegistry(line, db, r.Get(static_cast<RegistryId>(registry++)), error)
                 : ReadCatalogue(line, db, r.Get(static_cast<CatalogueId>(catalogue++)), error);
        if (!ok) break;
    }
    if (!ok) r.Release();
    r.CataloguesChanged();
    return ok;
}

}  // namespace vela
