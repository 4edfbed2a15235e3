#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "editor/kinds.h"
#include "vocabulary/reference.h"

namespace vela::testing {

TempDir::TempDir() {
    // mkdtemp replaces the trailing XXXXXX in place, which needs the writable buffer that data()
    // gives.
    std::string tpl = (std::filesystem::temp_directory_path() / "vela-test-XXXXXX").string();
    if (!::mkdtemp(tpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Read-only folders made by a test would stop the removal.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    // The root folder itself may have been made read-only too.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void FakeWindow::ShowRecord(const RecordBlock& block) {
    // Only kinds with a spec are recorded; blocks of other kinds are ignored.
    if (const KindSpec* spec = SpecOf(Kinds(), block.kind()))
        shownRecords.push_back(ReadLeadingNames(*spec, block).name);
}

void FakeWindow::ResetPages() {
    if (onResetPages) onResetPages();
}

void FakeWindow::Saved(int position, const RecordBlock& /*block*/) {
    saved.push_back(position);
}

void MakeDatabaseFile(const std::string& sql, const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    char* message = nullptr;
    // The SQL runs only if the open succeeded, because && stops at the first failure.
    const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
    // The exec message is reported when there is one; otherwise SQLite's last error for the
    // handle.
    EXPECT_TRUE(ok) << (message ? message : sqlite3_errmsg(db));
    // Both calls also run after a failure; sqlite3_free and sqlite3_close accept null.
    sqlite3_free(message);
    sqlite3_close(db);
}

void LoadTestReference(Registries& registries, const ReferenceSizes& sizes) {
    std::string error;
    auto db = SqliteReference::FromSql(ReferenceSql(sizes), error);
    // A failed ASSERT returns from this helper only; the calling test keeps running.
    ASSERT_TRUE(db) << error;
    ASSERT_TRUE(LoadReference(*db, registries, error)) << error;
}

RecordBlock MakeBlock(RecordKind kind, std::int32_t index,
                      const std::function<void(PayloadWriter&)>& compose) {
    PayloadWriter writer;
    compose(writer);
    // Overflow is reported as a failure, but the block is still built from the bytes written.
    EXPECT_FALSE(writer.overflowed());
    RecordBlock block;
    block.setIndex(index);
    block.setKind(static_cast<std::int32_t>(kind));
    block.setUsed(writer.used());
    // Only the used bytes are copied, and setUsed records the same count.
    std::copy_n(writer.data(), writer.used(), block.payload());
    return block;
}

RecordBlock MakeNamedBlock(RecordKind kind, std::int32_t index,
                           const std::vector<std::string>& strings) {
    return MakeBlock(kind, index, [&](PayloadWriter& w) {
        for (const std::string& s : strings) w.PutString(s);
    });
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The whole file as bytes; a file that cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // A file that cannot be opened yields an empty string.
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

RecordBlock LinksRecord(RecordKind kind, const std::vector<TraitLink>& links) {
    return MakeBlock(kind, 0, [&](PayloadWriter& w) {
        // Each link is written as a present slot between BeginTail and EndTail, in the order
        // given.
        w.BeginTail();
        for (const TraitLink& l : links) w.PutLink(true, l.kind, l.item, l.trait);
        w.EndTail();
    });
}

void AppendBlocks(const std::filesystem::path& path, const std::vector<RecordBlock>& blocks) {
    auto bytes = ReadBytes(path);
    // The whole file is read, extended with each block's image, and written back.
    for (const RecordBlock& b : blocks) bytes.insert(bytes.end(), b.image.begin(), b.image.end());
    WriteBytes(path, bytes);
}

std::vector<std::uint8_t> FileOf(const std::vector<RecordBlock>& blocks) {
    std::vector<std::uint8_t> bytes;
    for (const RecordBlock& b : blocks) bytes.insert(bytes.end(), b.image.begin(), b.image.end());
    return bytes;
}

std::string FirstLine(const std::string& text) {
    // With no newline, find gives npos and the whole text is returned.
    return text.substr(0, text.find('\n'));
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
    // Equal texts give an empty string, which the callers read as no difference.
    if (expected == actual) return {};
    std::istringstream e(expected), a(actual);
    std::string el, al;
    for (int line = 1;; ++line) {
        const bool he = static_cast<bool>(std::getline(e, el));
        const bool ha = static_cast<bool>(std::getline(a, al));
        // Both ran out without a differing line, as for "a\n" against "a", which getline reads as
        // the same lines.
        if (!he && !ha) return "texts differ only in their line ends";
        if (!he || !ha || el != al) {
            return "first difference at line " + std::to_string(line) +
                   ":\n  expected: " + (he ? el : "<end>") + "\n  actual:   " + (ha ? al : "<end>");
        }
    }
}

bool AsUnprivilegedUser(const std::function<bool()>& check) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // In the child, root sets group ID 65534 before user ID 65534, since the group can no
        // longer change once root is given up; failing that, the child exits with 3.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // True only for a normal exit with status 0; a failed drop (3), a false check (1) or a crash
    // all give false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vela::testing
