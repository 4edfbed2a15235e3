// Script cases: each folder under tests/data/scripts holds runs (run1.vela, run2.vela, ...) that
// are played one after another in a fresh folder, as restarts of the program, and the files and
// output they must produce (expected/files/..., expected/stdout.txt, expected/status.txt). The
// folder starts empty, or with the files under the case's given/; the files its read_only names
// (one a line) are made read-only, and the program then runs without root's right to write them.
// The reference database is the cases' shared reference.sql, or a case's own reference.sql, or
// the one of references/ that the case's reference.name names, or the shared one followed by the
// case's reference_more.sql, always copied into the case's folder, so that the image the program
// leaves beside SQL text stays out of the source tree (and later runs read it).
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/test_support.h"

namespace vela {
namespace {

namespace fs = std::filesystem;
using testing::FirstDifference;
using testing::ReadText;
using testing::TempDir;

const fs::path kCases = fs::path(VELA_TEST_DATA) / "scripts";

struct Run {
    int status;
    std::string out;
};

// Takes from this process, and from the programs it runs, root's right to write a file whose
// permission bits forbid it; the files stay reachable, as root owns them. True when done, or
// when the process is not root's.
bool GiveUpOverridingPermissions() {
    if (::geteuid() != 0) return true;
    if (::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0) return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    const auto bit = ~(1u << CAP_DAC_OVERRIDE);
    data[0].effective &= bit;
    data[0].permitted &= bit;
    data[0].inheritable &= bit;
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Runs `program` in `folder` with its standard output captured; `bound` by permission bits
// even when run by root.
Run RunProgram(const fs::path& program, const fs::path& folder,
               const std::vector<std::string>& args, bool bound = false) {
    const fs::path outFile = folder.parent_path() / (folder.filename().string() + ".out");
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        FILE* out = std::freopen(outFile.c_str(), "w", stdout);
        if (!out) ::_exit(126);
        if (bound && !GiveUpOverridingPermissions()) {
            std::printf("cannot give up the right to override permissions\n");
            std::fflush(stdout);
            ::_exit(125);
        }
        std::vector<char*> argv;
        std::string name = program.string();
        argv.push_back(name.data());
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(name.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    Run run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(outFile)};
    fs::remove(outFile);
    return run;
}

std::vector<fs::path> FilesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    if (!fs::exists(root)) return files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root));
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kCases))
        if (fs::exists(e.path() / "run1.vela")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void PlayCase(const fs::path& program, const std::string& name) {
    const fs::path dir = kCases / name;
    TempDir temp;
    fs::path reference =
        fs::exists(dir / "reference.sql") ? dir / "reference.sql" : kCases / "reference.sql";
    if (fs::exists(dir / "reference.name")) {
        std::string file = ReadText(dir / "reference.name");
        while (!file.empty() && (file.back() == '\n' || file.back() == '\r')) file.pop_back();
        reference = kCases / "references" / file;
    }
    std::string referenceText = ReadText(reference);
    if (fs::exists(dir / "reference_more.sql"))
        referenceText = ReadText(kCases / "reference.sql") + ReadText(dir / "reference_more.sql");
    reference = temp / "reference.sql";
    std::ofstream(reference, std::ios::binary) << referenceText;
    const fs::path work = temp / "work";
    fs::create_directory(work);
    if (fs::exists(dir / "given")) fs::copy(dir / "given", work, fs::copy_options::recursive);
    bool bound = false;
    if (fs::exists(dir / "read_only")) {
        std::istringstream names(ReadText(dir / "read_only"));
        for (std::string file; std::getline(names, file);) {
            if (file.empty()) continue;
            fs::permissions(work / file, fs::perms(0444));
            bound = true;
        }
    }
    std::string out, statuses;
    for (int i = 1; fs::exists(dir / ("run" + std::to_string(i) + ".vela")); ++i) {
        const fs::path script = dir / ("run" + std::to_string(i) + ".vela");
        const Run run = RunProgram(program, work,
                                   {"--reference", reference.string(), "--script", script}, bound);
        out += run.out;
        statuses += std::to_string(run.status) + "\n";
    }
    const std::string expectedOut = ReadText(dir / "expected/stdout.txt");
    EXPECT_EQ(expectedOut, out) << name << ": standard output\n"
                                << FirstDifference(expectedOut, out);
    EXPECT_EQ(ReadText(dir / "expected/status.txt"), statuses) << name;
    const fs::path files = dir / "expected/files";
    ASSERT_EQ(FilesUnder(files), FilesUnder(work)) << name;
    for (const fs::path& file : FilesUnder(files)) {
        const std::string expected = ReadText(files / file);
        const std::string actual = ReadText(work / file);
        EXPECT_TRUE(expected == actual) << name << ": " << file << " differs\n"
                                        << FirstDifference(expected, actual);
    }
}

class ScriptCaseTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptCaseTest, HeadlessForms) {
    PlayCase(VELA_HEADLESS_BINARY, GetParam());
}

#ifdef VELA_BINARY
TEST_P(ScriptCaseTest, RealProgram) {
    PlayCase(VELA_BINARY, GetParam());
}

// Without --reference the program reads the database bundled with it: the game's 68
// technologies and 80 buildings, each list after its "无".
TEST(ProgramTest, BundledReferenceIsTheGames) {
    TempDir temp;
    const fs::path script = temp / "lists.vela";
    std::ofstream(script) << "print 1013\nprint 1025\n";
    const fs::path work = temp / "work";
    fs::create_directory(work);
    const struct Run run = RunProgram(VELA_BINARY, work, {"--script", script.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "1013 text=\"无\" sel=0 items=69 checked=0 enabled=1 visible=1\n"
              "1025 text=\"无\" sel=0 items=81 checked=0 enabled=1 visible=1\n");
}

// An import is remembered beside vela.dat: later starts read it unless --reference names another;
// a failed import leaves it as it was.
TEST(ProgramTest, AnImportedReferenceIsUsedAtTheNextStart) {
    TempDir temp;
    const fs::path script = temp / "lists.vela";
    std::ofstream(script) << "print 1013\n";
    const fs::path work = temp / "work";
    fs::create_directory(work);
    const fs::path source(VELA_SOURCE_DIR);
    const fs::path databases = source / "../shared/gamedata/databases";
    const fs::path imported = work / "vela.dat.reference.sql";
    if (fs::exists(databases / "gameplay.sql")) {
        const struct Run run =
            RunProgram(VELA_BINARY, work,
                       {"--import-game", databases.string(), "--import-game",
                        (fs::path(VELA_TEST_DATA) / "game_import/expansion.sql").string()});
        EXPECT_EQ(run.status, 0) << run.out;
    } else {
        std::ofstream(imported)
            << ReadText(source / "data/reference.sql")
            << "INSERT INTO tech (ID, type, loc) VALUES (69, 'TECH_VELA_SKY_LANTERNS', '天灯');\n";
    }
    const std::string kept = ReadText(imported);
    const std::string withTheExpansion =
        "1013 text=\"无\" sel=0 items=70 checked=0 enabled=1 visible=1\n";
    EXPECT_EQ(RunProgram(VELA_BINARY, work, {"--script", script.string()}).out, withTheExpansion);
    // The start made the import's image; the next one reads it.
    EXPECT_TRUE(fs::exists(work / "vela.dat.reference.sql.db"));
    EXPECT_EQ(RunProgram(VELA_BINARY, work, {"--script", script.string()}).out, withTheExpansion);
    std::ofstream(temp / "reference.sql", std::ios::binary)
        << ReadText(source / "data/reference.sql");
    const struct Run named =
        RunProgram(VELA_BINARY, work,
                   {"--reference", (temp / "reference.sql").string(), "--script", script.string()});
    EXPECT_EQ(named.out, "1013 text=\"无\" sel=0 items=69 checked=0 enabled=1 visible=1\n");
    const struct Run failed =
        RunProgram(VELA_BINARY, work, {"--import-game", (temp / "nowhere").string()});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(ReadText(imported), kept);
}

// "vela FOLDER" works on the vela.dat of FOLDER, wherever it is started from.
TEST(ProgramTest, AProjectFolderOnTheCommandLine) {
    TempDir temp;
    const fs::path script = temp / "save.vela";
    std::ofstream(script) << "edit 1006 A\nedit 1007 甲\nedit 1008 描述\nclick 1001\n";
    const fs::path here = temp / "here";
    const fs::path project = temp / "项目";
    fs::create_directory(here);
    fs::create_directory(project);
    struct Run run = RunProgram(VELA_BINARY, here, {"--script", script.string(), project.string()});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(fs::file_size(project / "vela.dat"), 4096u);
    EXPECT_TRUE(fs::is_empty(here));
    // A folder that is not there is refused before anything is written.
    run = RunProgram(VELA_BINARY, here, {"--script", script.string(), (temp / "nowhere").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(fs::exists(temp / "nowhere"));
    EXPECT_TRUE(fs::is_empty(here));
}

// "vela --check" needs no display; its status says whether the game would refuse the package.
TEST(ProgramTest, CheckOnTheCommandLine) {
    TempDir temp;
    const fs::path cases = fs::path(VELA_TEST_DATA) / "scripts";
    struct Case {
        std::string project;  // the case whose vela.dat is checked; empty for none
        int status;
        std::string firstLine;  // of a check that found errors or could not run
    };
    const Case checks[] = {
        {"default_building", 0, ""},
        {"policy_government", 1,
         "problem error record=2 field=0 text=\"第 2 条 政体政策 Junta2 · `Government_SlotCounts` "
         "列 NumSlots 的值 “” 不是整数\""},
        {"", 2, ""},
    };
    for (const Case& c : checks) {
        const fs::path work = temp / ("work_" + c.project);
        fs::create_directory(work);
        if (!c.project.empty())
            fs::copy_file(cases / c.project / "expected/files/vela.dat", work / "vela.dat");
        const auto before = fs::last_write_time(work);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("QT_QPA_PLATFORM");
            const fs::path out = temp / ("out_" + c.project);
            if (::chdir(work.c_str()) != 0 || !std::freopen(out.c_str(), "w", stdout)) ::_exit(126);
            ::execl(VELA_BINARY, VELA_BINARY, "--check", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << c.project;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.project;
        const std::string out = ReadText(temp / ("out_" + c.project));
        if (c.status == 0)
            EXPECT_EQ(out.find("problem error"), std::string::npos) << out;
        else
            EXPECT_EQ(out.substr(0, out.find('\n')), c.firstLine) << out;
        // The check only reads: nothing is made or changed beside the project.
        EXPECT_EQ(fs::last_write_time(work), before) << c.project;
    }
}

// Without a display the program says how to run it instead of letting Qt abort.
TEST(ProgramTest, NoDisplayGivesAHintAndStatusOne) {
    TempDir temp;
    const fs::path err = temp / "err.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        if (::chdir(temp.path().c_str()) != 0 || !std::freopen(err.c_str(), "w", stderr))
            ::_exit(126);
        ::execl(VELA_BINARY, VELA_BINARY, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string text = ReadText(err);
    EXPECT_NE(text.find("QT_QPA_PLATFORM=offscreen"), std::string::npos) << text;
    EXPECT_NE(text.find("--script"), std::string::npos) << text;
    EXPECT_NE(text.find("找不到可用的图形显示"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(temp / "vela.dat"));
}
#endif

INSTANTIATE_TEST_SUITE_P(Cases, ScriptCaseTest, ::testing::ValuesIn(CaseNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vela
