// Delete and new project against a crash or a failing disk: whatever change of the command is
// the one that fails, vela.dat afterwards loads as before the command or as after it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "editor/kinds.h"
#include "platform/file.h"
#include "platform/messages.h"
#include "platform/write_faults.h"
#include "store/session.h"
#include "tests/support/test_support.h"

namespace vela {
namespace {

using testing::FakeWindow;
using testing::FileOf;
using testing::MakeNamedBlock;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The name goes in as the block's first string, which Names reads back. The index is the record's
// position, so PutBack(name, i) builds the same block that ProjectOf puts at position i, and the
// expected bytes can match.
RecordBlock Named(const std::string& name, int index) {
    return MakeNamedBlock(KindOf("建筑"), index, {name, name + "名"});
}

// This is the byte image of a vela.dat holding these names in this order. The file written before
// a command and the images it must end up equal to both come from here, so results are compared
// byte for byte. An empty list gives FileOf of no blocks.
std::vector<std::uint8_t> ProjectOf(const std::vector<std::string>& names) {
    std::vector<RecordBlock> blocks;
    for (std::size_t i = 0; i < names.size(); ++i)
        blocks.push_back(Named(names[i], static_cast<int>(i)));
    return FileOf(blocks);
}

// One parameter of the suite: the records before and after a successful run, and the first line of
// the message shown when the command is refused.
struct Command {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::string failureText;
    // Runs the user's command on the open project; true when it reported success.
    std::function<bool(ProjectSession&)> run;
};

// GoogleTest prints a parameter through this, so a failing case shows the command's name rather
// than the bytes of its fields.
void PrintTo(const Command& command, std::ostream* out) {
    *out << command.name;
}

// Deletes the record at `position`, or the last one from the end position when it is -1.
std::function<bool(ProjectSession&)> DeleteAt(int position) {
    // The loop only moves the cursor backwards, so it relies on the cursor being at or after
    // `position` once the project is open. With -1 the cursor stays where Open left it. Remove
    // returning 1 counts as success.
    return [position](ProjectSession& session) {
        CProject& project = *session.project();
        if (position >= 0)
            while (project.cursor() > position) project.Previous();
        return project.Remove() == 1;
    };
}

// Puts a deleted record back at `position`, as undoing its delete does.
std::function<bool(ProjectSession&)> PutBack(const std::string& name, int position) {
    return [name, position](ProjectSession& session) {
        // Insert returning 1 counts as success. Position 2 in {"A", "B"} appends, giving {"A",
        // "B", "C"}.
        return session.project()->Insert(Named(name, position), position) == 1;
    };
}

// Each delete removes one record and each put back adds one. The message check later tells them
// apart by size alone. For "new project", {"A", "B"} goes to {}, so 0 < 2 and it expects the
// delete message.
const Command kCommands[] = {
    {"delete in the middle",
     {"A", "B", "C", "D"},
     {"A", "C", "D"},
     "写入工程文件失败！",
     DeleteAt(1)},
    {"delete the first", {"A", "B", "C"}, {"B", "C"}, "写入工程文件失败！", DeleteAt(0)},
    {"delete at the end position", {"A", "B", "C"}, {"A", "B"}, "写入工程文件失败！", DeleteAt(-1)},
    {"delete the only record", {"A"}, {}, "写入工程文件失败！", DeleteAt(0)},
    {"put back in the middle",
     {"A", "C", "D"},
     {"A", "B", "C", "D"},
     "写入工程文件失败！",
     PutBack("B", 1)},
    {"put back the only record", {}, {"A"}, "写入工程文件失败！", PutBack("A", 0)},
    {"put back at the end", {"A", "B"}, {"A", "B", "C"}, "写入工程文件失败！", PutBack("C", 2)},
    {"new project",
     {"A", "B"},
     {},
     "新建工程失败！",
     [](ProjectSession& session) { return session.NewProject(); }},
};

class AtomicCommandTest : public ::testing::TestWithParam<Command> {
  protected:
    AtomicCommandTest() {
        // Whenever the window resets its pages, the registries are loaded again from the test
        // reference.
        window.onResetPages = [this] { testing::LoadTestReference(registries); };
    }

    // A fresh project folder holding the records before the command, opened.
    std::unique_ptr<ProjectSession> OpenBefore() {
        TempDir fresh;
        // The previous folder moves into `fresh` and is released on return, so every attempt
        // starts from its own new folder.
        std::swap(dir, fresh);
        WriteBytes(dir / "vela.dat", ProjectOf(GetParam().before));
        return Reopen();
    }

    // Messages are cleared here, so afterwards they hold only what this open reported. Open must
    // return 0 even after a crash or failure.
    std::unique_ptr<ProjectSession> Reopen() {
        testing::LoadTestReference(registries);
        messages.messages.clear();
        auto session = std::make_unique<ProjectSession>(Kinds(), registries, window, messages,
                                                        dir / "vela.dat");
        EXPECT_EQ(session->Open(), 0);
        return session;
    }

    std::vector<std::string> Names(CProject& project) const {
        std::vector<std::string> names;
        for (int i = 0; i < project.count(); ++i)
            names.push_back(PayloadReader(project.block(i)).GetString());
        return names;
    }

    TempDir dir;
    Registries registries;
    FakeWindow window;
    RecordingMessageSink messages;
};

TEST_P(AtomicCommandTest, KilledBeforeAnyChangeLeavesBeforeOrAfter) {
    const Command& command = GetParam();
    const auto before = ProjectOf(command.before);
    const auto after = ProjectOf(command.after);
    bool finished = false;
    // Allowing 0, 1, 2... changes before the kill reaches every point of the command. The loop
    // stops at the first count the command completes within. The bound of 100 is checked by the
    // EXPECT at the end.
    for (int allowed = 0; !finished && allowed < 100; ++allowed) {
        auto session = OpenBefore();
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Only the child is armed and runs the command. The parent's session opened the same
            // file but never changes it.
            write_faults::Arm(allowed, write_faults::Mode::Kill);
            const bool ok = command.run(*session);
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        session.reset();
        // A normal exit means the kill never fired, because the command needed no more changes
        // than were allowed.
        finished = WIFEXITED(status);
        if (finished) EXPECT_EQ(WEXITSTATUS(status), 0) << "no fault, yet the command failed";

        // The next start completes what the crash left.
        auto restarted = Reopen();
        const auto bytes = ReadBytes(dir / "vela.dat");
        EXPECT_TRUE(bytes == before || bytes == after)
            << command.name << ": killed before change " << allowed << " left "
            << bytes.size() / kBlockSize << " blocks";
        if (finished) EXPECT_EQ(bytes, after) << command.name;
        // An undone change is told once, at the start that undid it.
        const bool putsBack = command.after.size() > command.before.size();
        // A recovery message is only allowed when the restart rolled back, so the file must then
        // match the state before the command.
        for (const auto& [caption, text] : messages.messages) {
            EXPECT_EQ(text, putsBack
                                ? "上次退出时有一次撤销删除未完成，已复原：工程与撤销删除之前相同。"
                                : "上次退出时有一次删除未完成，已撤销：工程与删除之前相同。");
            EXPECT_EQ(bytes, before);
        }
        // After any start, the journal must be gone, whether it was completed, rolled back or
        // never left.
        EXPECT_FALSE(std::filesystem::exists(ProjectFile::JournalPath(dir / "vela.dat")));
    }
    EXPECT_TRUE(finished);
}

TEST_P(AtomicCommandTest, AFailingChangeLeavesBeforeAndTheProjectGoesOn) {
    const Command& command = GetParam();
    const auto before = ProjectOf(command.before);
    const auto after = ProjectOf(command.after);
    // FailOne fails only the change at the armed count. FailFrom fails that change and every
    // change after it.
    for (auto mode : {write_faults::Mode::FailOne, write_faults::Mode::FailFrom}) {
        bool finished = false;
        for (int allowed = 0; !finished && allowed < 100; ++allowed) {
            const std::string where = std::string(command.name) + ", change " +
                                      std::to_string(allowed) +
                                      (mode == write_faults::Mode::FailOne ? " fails" : " on fail");
            auto session = OpenBefore();
            write_faults::Arm(allowed, mode);
            const bool ok = command.run(*session);
            // Count() <= allowed means the armed change was never reached, so the command ran
            // without a fault. This ends the loop.
            finished = write_faults::Count() <= allowed;
            write_faults::Disarm();
            // A command may still report success with a fault armed. Then memory and file must
            // both show the state after it, and the retry below is skipped.
            if (ok) {
                EXPECT_EQ(Names(*session->project()), command.after) << where;
                session.reset();
                EXPECT_EQ(ReadBytes(dir / "vela.dat"), after) << where;
                continue;
            }
            // Refused: the message gives the cause on its second line, memory is as before.
            ASSERT_EQ(messages.messages.size(), 1u) << where;
            const std::string& text = messages.messages[0].second;
            EXPECT_EQ(testing::FirstLine(text), command.failureText) << where;
            // The text must be longer than the first line plus its line end, so a second line
            // giving the cause exists.
            EXPECT_GT(text.size(), command.failureText.size() + 1) << where;
            EXPECT_EQ(Names(*session->project()), command.before) << where;

            // Once the disk works again, the same command succeeds.
            messages.messages.clear();
            // Faults are disarmed now. The same session, untouched in memory, must carry the
            // command out fully and leave no journal.
            EXPECT_TRUE(command.run(*session)) << where;
            EXPECT_EQ(Names(*session->project()), command.after) << where;
            EXPECT_EQ(ReadBytes(dir / "vela.dat"), after) << where;
            EXPECT_FALSE(std::filesystem::exists(ProjectFile::JournalPath(dir / "vela.dat")));
        }
        EXPECT_TRUE(finished) << command.name;
    }
}

// Under FailFrom, writes that would undo the change fail too, so the program can leave a half
// change on disk. Only the restart may restore the state before.
TEST_P(AtomicCommandTest, AFailureThatCannotBeUndoneIsUndoneAtTheNextStart) {
    const Command& command = GetParam();
    const auto before = ProjectOf(command.before);
    for (int allowed = 0; allowed < 100; ++allowed) {
        auto session = OpenBefore();
        write_faults::Arm(allowed, write_faults::Mode::FailFrom);
        const bool ok = command.run(*session);
        const bool finished = write_faults::Count() <= allowed;
        write_faults::Disarm();
        if (finished) break;
        if (ok) continue;  // only a sync after the change failed
        session.reset();   // the program ends with the disk still failing
        auto restarted = Reopen();
        EXPECT_EQ(ReadBytes(dir / "vela.dat"), before) << command.name << ", change " << allowed;
        EXPECT_EQ(Names(*restarted->project()), command.before);
    }
}

// Killed during a delete, the user copies a backup over vela.dat before the next start (cp keeps
// the file's inode): the backup is left as it is, and the start says why the journal went unused.
TEST(RestoredBackupTest, AJournalLeftByAKillIsNotUndoneOntoARestoredBackup) {
    // Both backups have four records, as the killed project had. The second also shares its first
    // two records with it.
    const struct {
        const char* what;
        std::vector<std::string> backup;
    } backups[] = {
        {"another project of the same length", {"P", "Q", "R", "S"}},
        {"the same first records, others after", {"A", "B", "X", "Y"}},
    };
    for (const auto& backup : backups) {
        TempDir dir;
        const auto path = dir / "vela.dat";
        Registries registries;
        FakeWindow window;
        window.onResetPages = [&] { testing::LoadTestReference(registries); };
        RecordingMessageSink messages;
        WriteBytes(path, ProjectOf({"A", "B", "C", "D"}));
        for (int allowed : {4, 5}) {  // killed with the journal written; with the tail written
            testing::LoadTestReference(registries);
            ProjectSession session(Kinds(), registries, window, messages, path);
            ASSERT_EQ(session.Open(), 0);
            const pid_t pid = ::fork();
            if (pid == 0) {
                write_faults::Arm(allowed, write_faults::Mode::Kill);
                DeleteAt(1)(session);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(pid, &status, 0);
            // The command must have been killed mid-way; a normal exit would mean no journal was
            // left to test.
            ASSERT_TRUE(WIFSIGNALED(status)) << backup.what;
            session.Close();
            ASSERT_TRUE(std::filesystem::exists(ProjectFile::JournalPath(path)));

            // The backup's bytes replace the project file while the journal from the killed delete
            // stays beside it.
            WriteBytes(path, ProjectOf(backup.backup));
            testing::LoadTestReference(registries);
            messages.messages.clear();
            ProjectSession restarted(Kinds(), registries, window, messages, path);
            ASSERT_EQ(restarted.Open(), 0);
            // The journal must not be applied: the file keeps the backup's bytes and four records.
            // A single message explains the rename.
            EXPECT_EQ(ReadBytes(path), ProjectOf(backup.backup)) << backup.what;
            EXPECT_EQ(restarted.project()->count(), 4);
            ASSERT_EQ(messages.messages.size(), 1u) << backup.what;
            EXPECT_EQ(messages.messages[0].second,
                      "发现一个不属于当前工程文件的日志文件（上次中断的修改之后工程文件已被替换），"
                      "未使用，已改名为 vela.dat.journal.unused；工程文件保持原样。");
            EXPECT_FALSE(std::filesystem::exists(ProjectFile::JournalPath(path)));
            restarted.Close();
            // The original four records are written back, so the next kill count starts from the
            // same project.
            WriteBytes(path, ProjectOf({"A", "B", "C", "D"}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, AtomicCommandTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so each space in a command's name becomes an
                             // underscore.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace vela
