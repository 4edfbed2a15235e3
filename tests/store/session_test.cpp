/*
 * Covers ProjectSession, which opens or creates the project file at a path, locks it, loads its
 * chain into a CProject and reports problems through the message sink. Each test builds a session
 * over the fixture's registries, FakeWindow and sink. Open returns 0 on success, and a forked
 * child exits with whatever Open returned, so the lock can be checked from a second process.
 * NewProject and Close show how the file, the project and the registries are emptied.
 */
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
        // Page resets, such as the one NewProject triggers, reload the reference rows, so a new
        // project ends with three entries per registry rather than none.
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
    // With no file present, Open creates an empty one, starts an empty project and refills the
    // window once.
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
    // Three reference rows plus the loaded record, whose entry takes number 4.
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
    // The child builds its own registries, window and sink, so it shares only the file with the
    // parent; _exit ends it without running exit handlers inherited from the test process.
    if (pid == 0) {
        ::close(pipeFds[0]);
        Registries registries;
        FakeWindow window;
        RecordingMessageSink messages;
        ProjectSession session(Kinds(), registries, window, messages, path);
        const int code = session.Open();
        // Only the first message is sent back, which is the one a refused open shows.
        const std::string text = messages.messages.empty() ? "" : messages.messages[0].second;
        (void)!::write(pipeFds[1], text.data(), text.size());
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buffer[256];
    // The parent has closed its write end, so read returns 0 once the child exits and its copy
    // closes.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WEXITSTATUS yields the Open code the child passed to _exit.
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
    // The refused open leaves the file's bytes as they were.
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(SessionTest, SecondCopyOnAnEmptyProjectIsRefused) {
    ProjectSession session(Kinds(), registries, window, messages, path);
    ASSERT_EQ(session.Open(), 0);
    // Only the caption differs from the non-empty case: an empty file is refused as a new project
    // rather than an opened one.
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

    // NewProject truncates the file to zero bytes and replaces the project with an empty one.
    ASSERT_TRUE(session.NewProject());
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_NE(session.project(), nullptr);
    EXPECT_TRUE(session.project()->empty());
    (void)before;
    // Back to the three reference rows, through the window's page reset; the refill count rises to
    // 2.
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).count(), 3);
    EXPECT_EQ(registries.Get(RegistryNamed("Unit")).count(), 3);
    EXPECT_EQ(window.refills, 2);

    // The next save goes to offset 0.
    ASSERT_TRUE(
        session.project()->SaveRecord(KindOf("建筑"), [](PayloadWriter& w) { w.PutString("Z"); }));
    // After the truncation, the next save appends at offset 0 with index 0.
    EXPECT_EQ(ReadBytes(path), FileOf({MakeNamedBlock(KindOf("建筑"), 0, {"Z"})}));
}

// A file cut inside its last block loads its whole blocks and says so; the partial bytes stay
// until a save at their place writes over them.
TEST_F(SessionTest, APartialLastBlockIsToldAndLeftForTheNextSave) {
    auto bytes = FileOf({MakeNamedBlock(KindOf("建筑"), 0, {"A", "甲"}),
                         MakeNamedBlock(KindOf("建筑"), 1, {"B", "乙"}),
                         MakeNamedBlock(KindOf("建筑"), 2, {"C", "丙"})});
    bytes.resize(bytes.size() + 100, 7);
    WriteBytes(path, bytes);
    ProjectSession session(Kinds(), registries, window, messages, path);
    ASSERT_EQ(session.Open(), 0);
    // Records are numbered from 1 in the message, so the partial block is the 4th, and the 3 whole
    // blocks before it are loaded.
    EXPECT_EQ(session.project()->count(), 3);
    EXPECT_EQ(session.project()->cursor(), 3);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].second,
              "工程文件末尾的第 4 条记录不完整（只有 100 字节），已忽略；前 3 条记录已载入。");
    // The 100 trailing bytes stay on disk.
    EXPECT_EQ(ReadBytes(path), bytes);

    ASSERT_TRUE(
        session.project()->SaveRecord(KindOf("建筑"), [](PayloadWriter& w) { w.PutString("D"); }));
    // Saving from the end position writes block 4 at offset 3 × kBlockSize over the partial bytes,
    // so the file holds exactly four blocks.
    EXPECT_EQ(std::filesystem::file_size(path), 4u * kBlockSize);
}

// Damaged records are named, with what is wrong, in one message; every one stays in the chain
// and in the file as it was.
TEST_F(SessionTest, DamagedRecordsAreToldAndKept) {
    std::vector<RecordBlock> blocks;
    for (int i = 0; i < 14; ++i)
        blocks.push_back(MakeNamedBlock(KindOf("建筑"), i, {"B" + std::to_string(i), "名"}));
    // Blocks 1 to 12 are damaged in turn (unknown kind, used above capacity, an index that differs
    // from the position, a failed payload check, then eight unknown kinds), while blocks 0 and 13
    // are sound.
    blocks[1].setKind(99);
    blocks[2].setUsed(5000);
    blocks[3].setIndex(7);
    blocks[4].setUsed(3);  // the payload check finds this one
    for (int i = 5; i < 13; ++i) blocks[static_cast<std::size_t>(i)].setKind(-1);
    const auto bytes = FileOf(blocks);
    WriteBytes(path, bytes);
    // The last argument checks a payload by kind: an empty string means sound, and any other text
    // is the reason shown; here, any used below 8 fails.
    ProjectSession session(Kinds(), registries, window, messages, path,
                           [](const KindSpec& spec, const RecordBlock& block) {
                               return block.used() < 8 ? std::string(spec.caption) + "读不出"
                                                       : std::string();
                           });
    ASSERT_EQ(session.Open(), 0);
    EXPECT_EQ(session.project()->count(), 14);
    ASSERT_EQ(messages.messages.size(), 1u);
    // Ten of the twelve damaged records are listed, then the total, numbered from 1.
    EXPECT_EQ(messages.messages[0].second,
              "工程文件中以下记录已损坏，已按原样保留（未删除，也未修改）：\n"
              "第 2 条：记录类型 99 不存在\n"
              "第 3 条（建筑）：已用长度 5000 不在 0～4084 之间\n"
              "第 4 条（建筑）：记录头中的序号 7 与位置不符\n"
              "第 5 条（建筑）：建筑读不出\n"
              "第 6 条：记录类型 -1 不存在\n"
              "第 7 条：记录类型 -1 不存在\n"
              "第 8 条：记录类型 -1 不存在\n"
              "第 9 条：记录类型 -1 不存在\n"
              "第 10 条：记录类型 -1 不存在\n"
              "第 11 条：记录类型 -1 不存在\n"
              "等 12 条");
    // Close writes nothing back, so even the damaged blocks stay byte for byte.
    session.Close();
    EXPECT_EQ(ReadBytes(path), bytes);
}

// A project that may not be written is opened for viewing and says so; each change is refused
// with its reason and nothing is lost. Run as a user that root's rights do not cover.
TEST_F(SessionTest, AReadOnlyProjectCanBeViewedAndEveryChangeSaysWhyNot) {
    const auto bytes = FileOf({MakeNamedBlock(KindOf("建筑"), 0, {"X", "Y"}),
                               MakeNamedBlock(KindOf("建筑"), 1, {"Z", "W"})});
    WriteBytes(path, bytes);
    // The directory stays writable by its owner, but the file has no write bits.
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    EXPECT_TRUE(testing::AsUnprivilegedUser([&] {
        ProjectSession session(Kinds(), registries, window, messages, path);
        if (session.Open() != 0) return false;
        CProject& project = *session.project();
        const bool told =
            messages.messages ==
            std::vector<std::pair<std::string, std::string>>{
                {"vela",
                 "工程文件 vela.dat 是只读的，只能查看：保存、删除、撤销删除和新工程都不可用。"}};
        const std::string refused = "写入工程文件失败！\n工程文件是只读的，无法写入。";
        messages.messages.clear();
        const bool saveRefused = !project.SaveRecord(KindOf("建筑"), [](PayloadWriter& w) {
            w.PutString("V");
        }) && messages.messages.back().second == refused;
        project.Previous();
        // Remove is refused before deleting anything, so there is nothing to undo.
        const bool deleteRefused = project.Remove() == 0 &&
                                   messages.messages.back().second == refused &&
                                   !project.CanUndoRemove();
        const bool insertRefused =
            project.Insert(project.block(0), 0) == 0 && messages.messages.back().second == refused;
        const bool newRefused =
            !session.NewProject() &&
            messages.messages.back().second == "新建工程失败！\n工程文件是只读的，无法写入。";
        return told && saveRefused && deleteRefused && insertRefused && newRefused &&
               session.project()->count() == 2;
    }));
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(SessionTest, CloseReleasesEverything) {
    ProjectSession session(Kinds(), registries, window, messages, path);
    ASSERT_EQ(session.Open(), 0);
    session.Close();
    // Close drops the project and file and empties every registry, reference rows and catalogues
    // included, whereas NewProject reloads the reference rows.
    EXPECT_EQ(session.project(), nullptr);
    EXPECT_EQ(session.file(), nullptr);
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).count(), 0);
    EXPECT_TRUE(registries.Get(CatalogueNamed("ModifierTypes")).empty());
    // The lock is gone with the file.
    EXPECT_EQ(OpenInOtherProcess(path).first, 0);
}

}  // namespace
}  // namespace vela
