#include "store/session.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "editor/kinds.h"
#include "platform/messages.h"
#include "tests/support/test_support.h"

namespace vela {
namespace {

using testing::FakeWindow;
using testing::FileOf;
using testing::MakeNamedBlock;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

class SessionTest : public ::testing::Test {
  protected:
    SessionTest() {
        window.onResetPages = [this] { testing::LoadTestReference(registries); };
    }
    void SetUp() override { testing::LoadTestReference(registries); }

    TempDir dir;
    Registries registries;
    FakeWindow window;
    RecordingMessageSink messages;
    std::filesystem::path path = dir / "vela.dat";
};

TEST_F(SessionTest, NoFileStartsAnEmptyProject) {
    ProjectSession session(Kinds(), registries, window, messages, path);
    ASSERT_EQ(session.Open(), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    ASSERT_NE(session.project(), nullptr);
    EXPECT_TRUE(session.project()->empty());
    EXPECT_EQ(window.refills, 1);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SessionTest, ExistingProjectIsLoadedAfterTheReferenceRows) {
    WriteBytes(path, FileOf({MakeNamedBlock(KindOf("建筑"), 0, {"X", "Y"})}));
    ProjectSession session(Kinds(), registries, window, messages, path);
    ASSERT_EQ(session.Open(), 0);
    EXPECT_EQ(session.project()->count(), 1);
    EXPECT_EQ(session.project()->cursor(), 1);
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).count(), 4);
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).At(4)->type, "BUILDING_X");
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).At(4)->name, "Y");
}

// A second copy of the program in the same folder: opened in a child process, which reports
// its exit code and the message it showed.
std::pair<int, std::string> OpenInOtherProcess(const std::filesystem::path& path) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {-1, ""};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        Registries registries;
        FakeWindow window;
        RecordingMessageSink messages;
        ProjectSession session(Kinds(), registries, window, messages, path);
        const int code = session.Open();
        const std::string text = messages.messages.empty() ? "" : messages.messages[0].second;
        (void)!::write(pipeFds[1], text.data(), text.size());
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WEXITSTATUS(status), text};
}

TEST_F(SessionTest, SecondCopyIsRefused) {
    const auto bytes = FileOf({MakeNamedBlock(KindOf("建筑"), 0, {"X", "Y"})});
    WriteBytes(path, bytes);
    ProjectSession session(Kinds(), registries, window, messages, path);
    ASSERT_EQ(session.Open(), 0);
    // The cause stands on the line after the message.
    EXPECT_EQ(OpenInOtherProcess(path),
              (std::pair<int, std::string>{1, "打开工程失败！\n工程文件正被另一个程序使用"}));
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(SessionTest, SecondCopyOnAnEmptyProjectIsRefused) {
    ProjectSession session(Kinds(), registries, window, messages, path);
    ASSERT_EQ(session.Open(), 0);
    EXPECT_EQ(OpenInOtherProcess(path),
              (std::pair<int, std::string>{1, "新建工程失败！\n工程文件正被另一个程序使用"}));
}

TEST_F(SessionTest, NewProjectEmptiesTheFileAndTheRegistries) {
    WriteBytes(path, FileOf({MakeNamedBlock(KindOf("建筑"), 0, {"X", "Y"}),
                             MakeNamedBlock(KindOf("单位"), 1, {"U", "V"})}));
    ProjectSession session(Kinds(), registries, window, messages, path);
    ASSERT_EQ(session.Open(), 0);
    ASSERT_EQ(registries.Get(RegistryNamed("Building")).count(), 4);
    CProject* before = session.project();

    ASSERT_TRUE(session.NewProject());
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_NE(session.project(), nullptr);
    EXPECT_TRUE(session.project()->empty());
    (void)before;
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).count(), 3);
    EXPECT_EQ(registries.Get(RegistryNamed("Unit")).count(), 3);
    EXPECT_EQ(window.refills, 2);

    // The next save goes to offset 0.
    ASSERT_TRUE(
        session.project()->SaveRecord(KindOf("建筑"), [](PayloadWriter& w) { w.PutString("Z"); }));
    EXPECT_EQ(ReadBytes(path), FileOf({MakeNamedBlock(KindOf("建筑"), 0, {"Z"})}));
}

TEST_F(SessionTest, CloseReleasesEverything) {
    ProjectSession session(Kinds(), registries, window, messages, path);
    ASSERT_EQ(session.Open(), 0);
    session.Close();
    EXPECT_EQ(session.project(), nullptr);
    EXPECT_EQ(session.file(), nullptr);
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).count(), 0);
    EXPECT_TRUE(registries.Get(CatalogueNamed("ModifierTypes")).empty());
    // The lock is gone with the file.
    EXPECT_EQ(OpenInOtherProcess(path).first, 0);
}

}  // namespace
}  // namespace vela
