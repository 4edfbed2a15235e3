#include "platform/file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/write_faults.h"
#include "tests/support/test_support.h"

namespace vela {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Runs ProjectFile::Open in a second process and returns its status there.
ProjectFile::OpenStatus OpenInOtherProcess(const std::filesystem::path& path) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const auto result = ProjectFile::Open(path);
        ::_exit(static_cast<int>(result.status));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return static_cast<ProjectFile::OpenStatus>(WEXITSTATUS(status));
}

TEST(ProjectFileTest, CreatesWhenAbsentAndOpensWhenPresent) {
    TempDir dir;
    {
        auto created = ProjectFile::Open(dir / "vela.dat");
        ASSERT_EQ(created.status, ProjectFile::OpenStatus::Created);
        EXPECT_EQ(created.file->Length(), 0);
        const std::vector<std::uint8_t> bytes = {1, 2, 3, 4};
        ASSERT_TRUE(created.file->WriteAt(4096, bytes));
        EXPECT_EQ(created.file->Length(), 4100);
    }
    auto opened = ProjectFile::Open(dir / "vela.dat");
    ASSERT_EQ(opened.status, ProjectFile::OpenStatus::Opened);
    // Read into two buffers, the second larger than what is left of the file.
    std::vector<std::uint8_t> first(4096, 0xEE), second(10, 0xEE);
    const std::span<std::uint8_t> buffers[] = {first, second};
    EXPECT_EQ(opened.file->ReadInto(buffers), 4100u);
    EXPECT_EQ(first[0], 0);
    EXPECT_EQ(second[3], 4);
    EXPECT_EQ(second[4], 0xEE);
    ASSERT_TRUE(opened.file->Truncate(0));
    EXPECT_EQ(opened.file->Length(), 0);
}

TEST(ProjectFileTest, SecondProcessIsRefusedWhileTheFileIsHeld) {
    TempDir dir;
    WriteBytes(dir / "vela.dat", std::vector<std::uint8_t>(4096, 7));
    auto held = ProjectFile::Open(dir / "vela.dat");
    ASSERT_EQ(held.status, ProjectFile::OpenStatus::Opened);
    EXPECT_EQ(OpenInOtherProcess(dir / "vela.dat"), ProjectFile::OpenStatus::OpenFailed);
    // The refused open must not have touched the data.
    EXPECT_EQ(ReadBytes(dir / "vela.dat"), std::vector<std::uint8_t>(4096, 7));

    held.file.reset();
    EXPECT_EQ(OpenInOtherProcess(dir / "vela.dat"), ProjectFile::OpenStatus::Opened);
}

TEST(ProjectFileTest, HeldEmptyFileIsRefusedAsANewProject) {
    TempDir dir;
    auto held = ProjectFile::Open(dir / "vela.dat");
    ASSERT_EQ(held.status, ProjectFile::OpenStatus::Created);
    EXPECT_EQ(OpenInOtherProcess(dir / "vela.dat"), ProjectFile::OpenStatus::CreateFailed);
}

TEST(ProjectFileTest, AFolderInThePlaceOfTheFileIsNotAProject) {
    TempDir dir;
    std::filesystem::create_directory(dir / "vela.dat");
    EXPECT_EQ(ProjectFile::Open(dir / "vela.dat").status, ProjectFile::OpenStatus::OpenFailed);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "vela.dat"));
}

// The changes of a replacement: the journal's creation, write, sync and folder sync, then the
// file's write and its truncation.
constexpr int kJournalWritten = 4;
constexpr int kTailWritten = 5;

// A replacement of everything from `offset` on by `tail`, killed after `allowed` changes: the
// journal is left beside the file, as a crash leaves it.
std::vector<std::uint8_t> LeaveJournal(
    const std::filesystem::path& path, int allowed = kJournalWritten, std::int64_t offset = 4096,
    const std::vector<std::uint8_t>& tail = std::vector<std::uint8_t>(4096, 9)) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        auto opened = ProjectFile::Open(path);
        write_faults::Arm(allowed, write_faults::Mode::Kill);
        opened.file->ReplaceTail(offset, tail);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    return ReadBytes(ProjectFile::JournalPath(path));
}

// Three blocks that differ from each other and within themselves.
std::vector<std::uint8_t> ThreeBlocks() {
    std::vector<std::uint8_t> bytes(3 * 4096);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 / 5);
    return bytes;
}

TEST(ProjectFileTest, OnlyAWholeJournalThatFitsTheFileIsUndone) {
    TempDir dir;
    const auto path = dir / "vela.dat";
    std::vector<std::uint8_t> before(3 * 4096, 1);
    before[5000] = 2;
    WriteBytes(path, before);
    const auto journal = LeaveJournal(path);
    ASSERT_FALSE(journal.empty());

    struct Case {
        const char* what;
        std::vector<std::uint8_t> journal;
        std::vector<std::uint8_t> file;
        bool undone;
    };
    auto shortened = journal;
    shortened.pop_back();
    auto damaged = journal;
    damaged[40] ^= 1;
    auto replaced = before;  // as if the file had been half replaced before the crash
    replaced.resize(2 * 4096);
    std::fill(replaced.begin() + 4096, replaced.end(), 9);
    const Case cases[] = {
        {"whole journal, file half replaced", journal, replaced, true},
        {"whole journal, file untouched", journal, before, true},
        {"journal cut short", shortened, before, false},
        {"damaged journal", damaged, before, false},
        {"stale journal: the file is another one now", journal, std::vector<std::uint8_t>(8),
         false},
        {"empty journal", {}, before, false},
    };
    for (const Case& c : cases) {
        WriteBytes(path, c.file);
        WriteBytes(ProjectFile::JournalPath(path), c.journal);
        auto opened = ProjectFile::Open(path);
        ASSERT_EQ(opened.status, ProjectFile::OpenStatus::Opened) << c.what << opened.reason;
        EXPECT_EQ(opened.recovered, c.undone) << c.what;
        EXPECT_EQ(ReadBytes(path), c.undone ? before : c.file) << c.what;
        EXPECT_FALSE(std::filesystem::exists(ProjectFile::JournalPath(path))) << c.what;
    }
}

// A journal left by the program before its journals named their file: matched by the file's
// length alone, as then.
TEST(ProjectFileTest, AJournalOfTheFirstFormatIsMatchedByItsLengths) {
    TempDir dir;
    const auto path = dir / "vela.dat";
    const auto before = ThreeBlocks();
    std::vector<std::uint8_t> journal = {'V', 'E', 'L', 'A', 'J', 'N', 'L', '1'};
    const auto put = [&](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) journal.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    for (std::uint64_t v : {4096, 3 * 4096, 2 * 4096, 2 * 4096}) put(v);  // offset, lengths, count
    journal.insert(journal.end(), before.begin() + 4096, before.end());
    std::uint64_t sum = 14695981039346656037ull;
    for (std::uint8_t b : journal) sum = (sum ^ b) * 1099511628211ull;
    put(sum);

    for (const std::size_t length : {2 * 4096, 4096}) {
        auto left = before;
        left.resize(length);
        WriteBytes(path, left);
        WriteBytes(ProjectFile::JournalPath(path), journal);
        auto opened = ProjectFile::Open(path);
        ASSERT_EQ(opened.status, ProjectFile::OpenStatus::Opened) << opened.reason;
        EXPECT_EQ(opened.recovered, length == 2 * 4096) << length;
        EXPECT_EQ(opened.staleJournal, length != 2 * 4096) << length;
        EXPECT_EQ(ReadBytes(path), opened.recovered ? before : left) << length;
    }
}

// A kill during a delete, then the user puts a backup in place of vela.dat before the next start:
// the journal belongs to the file as the kill left it, and is applied to nothing else.
TEST(ProjectFileTest, AJournalIsNeverAppliedToAnotherFile) {
    TempDir dir;
    const auto path = dir / "vela.dat";
    const auto before = ThreeBlocks();
    auto halfDone = before;  // the first block of the new tail written, the rest not yet cut
    std::fill(halfDone.begin() + 4096, halfDone.begin() + 8192, 9);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        bool moved;  // put in place under another inode (mv), not written over (cp)
    };
    auto samePrefix = before;  // a backup that differs only after the delete's offset
    std::fill(samePrefix.begin() + 8192, samePrefix.end(), 5);
    auto neither = halfDone;  // a page that is neither what it was nor what the delete writes
    neither[5000] ^= 1;
    auto otherPrefix = halfDone;
    otherPrefix[10] ^= 1;
    auto newPastItsEnd = halfDone;  // the new tail, then bytes where the old tail was not
    newPastItsEnd[8192] ^= 1;
    const Case cases[] = {
        {"another file of the same length", std::vector<std::uint8_t>(before.size(), 4), false},
        {"the same beginning, another tail", samePrefix, false},
        {"a page neither old nor new", neither, false},
        {"another beginning", otherPrefix, false},
        {"new bytes, then neither", newPastItsEnd, false},
        {"the same bytes in another file", halfDone, true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(ProjectFile::StaleJournalPath(path));
        WriteBytes(path, before);
        const auto journal = LeaveJournal(path, kTailWritten);
        ASSERT_FALSE(journal.empty()) << c.what;
        ASSERT_EQ(ReadBytes(path), halfDone) << c.what;
        if (c.moved) {
            WriteBytes(dir / "backup", c.file);
            std::filesystem::rename(dir / "backup", path);
        } else {
            WriteBytes(path, c.file);
        }
        auto opened = ProjectFile::Open(path);
        ASSERT_EQ(opened.status, ProjectFile::OpenStatus::Opened) << c.what << opened.reason;
        EXPECT_FALSE(opened.recovered) << c.what;
        EXPECT_TRUE(opened.staleJournal) << c.what;
        EXPECT_EQ(ReadBytes(path), c.file) << c.what;
        // Set aside whole, not lost.
        EXPECT_FALSE(std::filesystem::exists(ProjectFile::JournalPath(path))) << c.what;
        EXPECT_EQ(ReadBytes(ProjectFile::StaleJournalPath(path)), journal) << c.what;
    }
}

// Whatever pages of the new tail a crash let through, the journal belongs to the file and
// undoes the change: a delete (shorter), and putting a record back (longer).
TEST(ProjectFileTest, EveryStateAKillLeavesIsUndone) {
    TempDir dir;
    const auto path = dir / "vela.dat";
    const auto three = ThreeBlocks();
    const std::vector<std::uint8_t> two(three.begin(), three.begin() + 8192);
    const std::vector<std::uint8_t> tail(8192, 9);
    const auto join = [](std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::uint8_t> nine(4096, 9), zeros(4096, 0);
    const std::vector<std::uint8_t> first(three.begin(), three.begin() + 4096);
    const std::vector<std::uint8_t> second(three.begin() + 4096, three.begin() + 8192);
    const std::vector<std::uint8_t> third(three.begin() + 8192, three.end());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> before;
        std::vector<std::uint8_t> tail;  // from the second block on
        std::vector<std::uint8_t> left;  // the file as the crash left it
    };
    const Case cases[] = {
        {"delete, untouched", three, nine, three},
        {"delete, written, not cut", three, nine, join(join(first, nine), third)},
        {"delete, done but the journal", three, nine, join(first, nine)},
        {"put back, untouched", two, tail, two},
        {"put back, first page", two, tail, join(first, nine)},
        {"put back, second page only", two, tail, join(join(first, second), nine)},
        {"put back, the length without the page", two, tail, join(two, zeros)},
        {"put back, done but the journal", two, tail, join(first, tail)},
    };
    for (const Case& c : cases) {
        WriteBytes(path, c.before);
        ASSERT_FALSE(LeaveJournal(path, kJournalWritten, 4096, c.tail).empty()) << c.what;
        WriteBytes(path, c.left);
        auto opened = ProjectFile::Open(path);
        ASSERT_EQ(opened.status, ProjectFile::OpenStatus::Opened) << c.what << opened.reason;
        EXPECT_TRUE(opened.recovered) << c.what;
        EXPECT_FALSE(opened.staleJournal) << c.what;
        EXPECT_EQ(ReadBytes(path), c.before) << c.what;
        EXPECT_FALSE(std::filesystem::exists(ProjectFile::JournalPath(path))) << c.what;
    }
}

// vela.dat may be a link to a project elsewhere: its journal lives beside the real file, so
// opening that file from its own folder after a kill still undoes the unfinished change.
TEST(ProjectFileTest, TheJournalOfALinkedProjectLivesBesideTheRealFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    std::filesystem::create_directory(dir / "link");
    const auto real = dir / "real" / "vela.dat";
    const auto link = dir / "link" / "vela.dat";
    std::filesystem::create_symlink("../real/vela.dat", link);
    const auto before = ThreeBlocks();
    WriteBytes(real, before);
    EXPECT_EQ(ProjectFile::RealPath(link), std::filesystem::weakly_canonical(real));
    EXPECT_EQ(ProjectFile::RealPath(real), real);

    EXPECT_FALSE(LeaveJournal(link, kTailWritten).empty());
    EXPECT_NE(ReadBytes(real), before);
    EXPECT_TRUE(std::filesystem::exists(dir / "real" / "vela.dat.journal"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "link"), {}), 1);

    auto opened = ProjectFile::Open(real);
    ASSERT_EQ(opened.status, ProjectFile::OpenStatus::Opened) << opened.reason;
    EXPECT_TRUE(opened.recovered);
    EXPECT_EQ(ReadBytes(real), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "real" / "vela.dat.journal"));
}

// A project that may not be written opens for viewing: every change fails, saying why, and
// touches nothing. Root may write any file, so the check runs as a user without that right.
TEST(ProjectFileTest, AFileThatMayNotBeWrittenOpensReadOnly) {
    TempDir dir;
    const auto path = dir / "vela.dat";
    const auto before = ThreeBlocks();
    WriteBytes(path, before);
    WriteBytes(dir / "empty.dat", {});
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    std::filesystem::permissions(dir / "empty.dat", std::filesystem::perms(0444));
    EXPECT_TRUE(testing::AsUnprivilegedUser([&] {
        auto opened = ProjectFile::Open(path);
        // An empty file holds nothing to view: still a new project that could not be taken.
        return opened.status == ProjectFile::OpenStatus::Opened && opened.file->readOnly() &&
               !opened.file->WriteAt(0, std::vector<std::uint8_t>(4096, 1)) &&
               opened.file->error() == "工程文件是只读的，无法写入。" &&
               ProjectFile::Open(dir / "empty.dat").status == ProjectFile::OpenStatus::CreateFailed;
    }));
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(ProjectFileTest, AReadOnlyFileIsLockedAndNeverWritten) {
    TempDir dir;
    const auto path = dir / "vela.dat";
    const auto before = ThreeBlocks();
    WriteBytes(path, before);
    // A journal the file is in a state of: it would be undone, but nothing may be written.
    const auto journal = LeaveJournal(path, kTailWritten);
    const auto left = ReadBytes(path);

    auto opened = ProjectFile::Open(path, ProjectFile::Access::ReadOnly);
    ASSERT_EQ(opened.status, ProjectFile::OpenStatus::Opened) << opened.reason;
    EXPECT_TRUE(opened.file->readOnly());
    EXPECT_FALSE(opened.recovered);
    EXPECT_TRUE(opened.journalLeft);
    EXPECT_EQ(OpenInOtherProcess(path), ProjectFile::OpenStatus::OpenFailed);
    EXPECT_FALSE(opened.file->WriteAt(0, before));
    EXPECT_EQ(opened.file->error(), "工程文件是只读的，无法写入。");
    EXPECT_FALSE(opened.file->Truncate(0));
    EXPECT_EQ(opened.file->error(), "工程文件是只读的，无法写入。");
    EXPECT_FALSE(opened.file->ReplaceTail(0, {}));
    EXPECT_EQ(opened.file->error(), "工程文件是只读的，无法写入。");
    std::vector<std::uint8_t> read(left.size());
    const std::span<std::uint8_t> buffers[] = {read};
    EXPECT_EQ(opened.file->ReadInto(buffers), left.size());
    EXPECT_EQ(read, left);
    opened.file.reset();
    EXPECT_EQ(ReadBytes(path), left);
    EXPECT_EQ(ReadBytes(ProjectFile::JournalPath(path)), journal);
    // A file that is not there is not made.
    EXPECT_EQ(ProjectFile::Open(dir / "none.dat", ProjectFile::Access::ReadOnly).status,
              ProjectFile::OpenStatus::OpenFailed);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.dat"));
    // Opened for writing, the change is undone.
    EXPECT_TRUE(ProjectFile::Open(path).recovered);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(ProjectFileTest, ChangesRefuseAFileDeletedOrReplacedUnderThem) {
    TempDir dir;
    const auto path = dir / "vela.dat";
    const std::vector<std::uint8_t> block(4096, 3);
    struct Case {
        const char* what;
        std::function<void()> meddle;
        const char* said;
    };
    const Case cases[] = {
        {"deleted", [&] { std::filesystem::remove(path); }, "已被删除"},
        {"replaced",
         [&] {
             WriteBytes(dir / "other", block);
             std::filesystem::rename(dir / "other", path);
         },
         "替换"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path);
        auto opened = ProjectFile::Open(path);
        ASSERT_TRUE(opened.file);
        ASSERT_TRUE(opened.file->WriteAt(0, block));
        c.meddle();
        EXPECT_FALSE(opened.file->WriteAt(4096, block)) << c.what;
        EXPECT_NE(opened.file->error().find(c.said), std::string::npos) << opened.file->error();
        EXPECT_FALSE(opened.file->ReplaceTail(0, {})) << c.what;
        EXPECT_FALSE(opened.file->Truncate(0)) << c.what;
    }
}

}  // namespace
}  // namespace vela
