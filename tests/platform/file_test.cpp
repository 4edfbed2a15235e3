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

// A replacement killed once its journal is complete but before the file changed: the journal
// is left beside the file, as a crash leaves it.
std::vector<std::uint8_t> LeaveJournal(const std::filesystem::path& path) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        auto opened = ProjectFile::Open(path);
        write_faults::Arm(4, write_faults::Mode::Kill);  // create, write, sync, sync the folder
        opened.file->ReplaceTail(4096, std::vector<std::uint8_t>(4096, 9));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    return ReadBytes(ProjectFile::JournalPath(path));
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
