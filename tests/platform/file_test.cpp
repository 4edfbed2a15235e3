#include "platform/file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
    std::vector<std::uint8_t> read;
    ASSERT_TRUE(opened.file->ReadAll(read));
    ASSERT_EQ(read.size(), 4100u);
    EXPECT_EQ(read[0], 0);
    EXPECT_EQ(read[4099], 4);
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

}  // namespace
}  // namespace vela
