/*
 * Tests package generation. Generate writes a mod folder DLC/<name> under the identity's root,
 * holding a description file and Data files for game data, localisation and config, plus colours
 * when a leader has them. The output is compared with goldens and exact texts. PackageTest gives
 * each test a temporary root, the test reference in registries, and projects built from record
 * blocks. PackageCommitTest keeps an old four-file package and the content of a new five-file one.
 * It breaks generations with write_faults failures, kills in forked children and a file-size
 * limit, and checks that the folder is left as the old package or, through the journal and
 * RecoverPackage, as the whole new one. The last tests cover mod ids, refused names, the warning
 * text, lookups that count skips, XML escaping and template filling.
 */
#include "generator/package.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "editor/kinds.h"
#include "generator/leader_record.h"
#include "generator/package_files.h"
#include "platform/file_ops.h"
#include "platform/messages.h"
#include "platform/write_faults.h"
#include "tests/support/test_support.h"
#include "tests/support/xml_check.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using testing::AsUnprivilegedUser;
using testing::FirstDifference;
using testing::MakeNamedBlock;
using testing::ReadText;
using testing::TempDir;

// The golden packages and texts that whole outputs are compared with.
const std::filesystem::path kGolden = std::filesystem::path(VELA_TEST_DATA) / "package";

class PackageTest : public ::testing::Test {
  protected:
    // Every test starts with registries loaded from the test reference, which PrepareLeader and
    // CProject::FromBytes read.
    void SetUp() override { testing::LoadTestReference(registries); }

    // A project of records that no row writer handles: pictures and a kind from a damaged file.
    std::unique_ptr<CProject> ProjectWithoutRows() {
        // The block keeps a building's payload but its kind is set to a number that no row writer
        // takes.
        RecordBlock unknown = MakeNamedBlock(KindOf("建筑"), 2, {"Q"});
        unknown.setKind(57);
        return CProject::FromBytes(Kinds(),
                                   testing::FileOf({
                                       MakeNamedBlock(KindOf("文明图"), 0, {"P"}),
                                       MakeNamedBlock(KindOf("其他图"), 1, {"O"}),
                                       unknown,
                                   }),
                                   registries, messages, nullptr);
    }

    // A project with a leader, whose colours go to a file of their own.
    std::unique_ptr<CProject> ProjectWithALeader() {
        // The colour parts are kept as text. The written Colors row joins them with commas, so
        // primaryColour becomes 200,30,40,128.
        LeaderRecord leader;
        leader.english = "Caesar";
        leader.chinese = "凯撒";
        leader.primaryColour = {"200", "30", "40", "128"};
        leader.secondaryColour = {"10", "20", "250", "64"};
        PrepareLeader(leader, registries);
        return CProject::FromBytes(
            Kinds(),
            testing::FileOf({testing::MakeBlock(
                KindOf("领袖"), 0, [&](PayloadWriter& w) { kLeaderLayout.Encode(leader, w); })}),
            registries, messages, nullptr);
    }

    // The fields in order are the package name, the author, the description, the root folder and
    // the Chinese name. The root is the test's temporary folder, so each generated file lands
    // under dir.
    ModIdentity Identity() const {
        return {"MyMod", "你猜", "这是一个DLC。", dir.path().string(), "名称"};
    }

    // Paths are made relative to root and sorted, so two trees compare as plain lists whatever the
    // order of the directory walk.
    std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& root) const {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root))
            if (e.is_regular_file()) files.push_back(std::filesystem::relative(e.path(), root));
        std::sort(files.begin(), files.end());
        return files;
    }

    TempDir dir;
    Registries registries;
    RecordingMessageSink messages;
};

// Records that write no rows still produce the whole framed package. Its file list and every byte
// must match the no_rows golden.
TEST_F(PackageTest, RecordsWithoutRowsGiveTheFramesAndTypes) {
    auto project = ProjectWithoutRows();
    const GenerateResult result = Generate(*project, Identity());
    ASSERT_EQ(result.code, GenerateResult::Written) << result.message;
    EXPECT_TRUE(result.skippedRecords.empty());
    const auto golden = kGolden / "no_rows";
    ASSERT_EQ(FilesUnder(dir.path()), FilesUnder(golden));
    for (const auto& file : FilesUnder(golden)) {
        const std::string expected = ReadText(golden / file);
        const std::string actual = ReadText(dir / file.string());
        EXPECT_EQ(expected, actual) << file << "\n" << FirstDifference(expected, actual);
    }
}

// The sections of a game-data text, each from its opening tag to the blank line after it.
std::vector<std::string> SectionsOf(const std::string& text) {
    std::vector<std::string> sections;
    for (std::size_t at = text.find("\t<"); at != std::string::npos;) {
        const std::size_t end = text.find("\r\n\r\n", at);
        if (end == std::string::npos) break;
        sections.push_back(text.substr(at, end + 4 - at));
        at = text.find("\t<", end);
    }
    return sections;
}

// Every section filled: each stands whole, in the order of the file the golden gives. A table
// added later may stand between them; its kind's script cases show where.
TEST_F(PackageTest, SectionsStandInTheirFixedOrder) {
    SectionBuffers buffers;
    // The sections are filled in reverse order, so the written order cannot come from the order of
    // filling. Each row names its own section, so no two sections are equal.
    for (int s = kSectionCount - 1; s >= 0; --s) {
        const auto section = static_cast<Section>(s);
        buffers[section] =
            "\t\t<Row Table=\"" + std::string(SectionBuffers::Name(section)) + "\"/>\r\n";
    }
    const std::string expected = ReadText(kGolden / "all_sections_GameplayData.xml");
    const std::string actual = GameDataText(buffers);
    const std::vector<std::string> golden = SectionsOf(expected);
    const std::vector<std::string> written = SectionsOf(actual);
    ASSERT_EQ(golden.size(), 67u);
    EXPECT_EQ(written.size(), static_cast<std::size_t>(kSectionCount));
    // The frame before the first section and the text after the last blank line must equal the
    // golden's.
    EXPECT_EQ(actual.substr(0, actual.find("\t<")), expected.substr(0, expected.find("\t<")));
    EXPECT_EQ(actual.substr(actual.rfind("\r\n\r\n")), expected.substr(expected.rfind("\r\n\r\n")));
    // Each golden section must be found after the previous match. Sections may lie between them,
    // but none may be absent or out of order.
    auto next = written.begin();
    for (const std::string& section : golden) {
        next = std::find(next, written.end(), section);
        ASSERT_NE(next, written.end()) << "missing or out of order:\n" << section;
    }

    // With only Religions and a PlayerItems row filled, game data still begins with an empty Types
    // section. PlayerItems goes only to the config text.
    buffers.Clear();
    buffers[Section::Religions] = "\t\t<Row/>\r\n";
    buffers.playerItems = "\t\t<Row/>\r\n";
    EXPECT_EQ(GameDataText(buffers),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GameInfo>\r\n\t<Types>\r\n\t</Types>"
              "\r\n\r\n\t<Religions>\r\n\t\t<Row/>\r\n\t</Religions>\r\n\r\n</GameInfo>\r\n");
    EXPECT_EQ(ConfigText(buffers),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GameInfo>\r\n\t<PlayerItems>\r\n"
              "\t\t<Row/>\r\n\t</PlayerItems>\r\n\r\n</GameInfo>\r\n");

    // The colours have a file of their own, framed as the others.
    EXPECT_FALSE(buffers.HasColours());
    // Colors is written before PlayerColors even though it was filled second, and neither table
    // leaks into the game data.
    buffers[ColourTable::PlayerColors] = "\t\t<Row P=\"1\"/>\r\n";
    buffers[ColourTable::Colors] = "\t\t<Row C=\"1\"/>\r\n";
    EXPECT_TRUE(buffers.HasColours());
    EXPECT_EQ(ColoursText(buffers),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GameInfo>\r\n\t<Colors>\r\n"
              "\t\t<Row C=\"1\"/>\r\n\t</Colors>\r\n\r\n\t<PlayerColors>\r\n"
              "\t\t<Row P=\"1\"/>\r\n\t</PlayerColors>\r\n\r\n</GameInfo>\r\n");
    EXPECT_EQ(GameDataText(buffers).find("Row P="), std::string::npos);
    EXPECT_EQ(GameDataText(buffers).find("Row C="), std::string::npos);
}

// The game reads player colours only from a file an UpdateColors action loads: a leader's colours
// go there, in rows its colours database takes, and the description loads that file in game and
// at the front end, beside the localisation.
TEST_F(PackageTest, PlayerColoursHaveAFileOfTheirOwn) {
    auto project = ProjectWithALeader();
    ASSERT_EQ(Generate(*project, Identity()).code, GenerateResult::Written);
    const auto data = dir / "DLC/MyMod/Data";
    // The colour Types are built from the leader's English name, and the PlayerColors row names
    // them as its primary and secondary colours.
    const std::string colours = ReadText(data / "MyMod_Colors.xml");
    EXPECT_EQ(colours,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GameInfo>\r\n\t<Colors>\r\n"
              "\t\t<Row>\r\n\t\t\t<Type>COLOR_PLAYER_LEADER_Caesar_PRIMARY</Type>\r\n"
              "\t\t\t<Color>200,30,40,128</Color>\r\n\t\t</Row>\r\n"
              "\t\t<Row>\r\n\t\t\t<Type>COLOR_PLAYER_LEADER_Caesar_SECONDARY</Type>\r\n"
              "\t\t\t<Color>10,20,250,64</Color>\r\n\t\t</Row>\r\n\t</Colors>\r\n\r\n"
              "\t<PlayerColors>\r\n\t\t<Row Type=\"LEADER_Caesar\" Usage=\"Unique\""
              " PrimaryColor=\"COLOR_PLAYER_LEADER_Caesar_PRIMARY\""
              " SecondaryColor=\"COLOR_PLAYER_LEADER_Caesar_SECONDARY\"/>\r\n"
              "\t</PlayerColors>\r\n\r\n</GameInfo>\r\n");
    EXPECT_EQ(ReadText(data / "MyMod_GameplayData.xml").find("COLOR_"), std::string::npos);

    // The game's colours database: Colors (Type, Color) and PlayerColors, which has no text
    // colour; a player's colours name Colors rows.
    const std::set<std::string> playerColourColumns = {"Type",
                                                       "Usage",
                                                       "PrimaryColor",
                                                       "SecondaryColor",
                                                       "Alt1PrimaryColor",
                                                       "Alt1SecondaryColor",
                                                       "Alt2PrimaryColor",
                                                       "Alt2SecondaryColor",
                                                       "Alt3PrimaryColor",
                                                       "Alt3SecondaryColor"};
    // Every colour Type must be unique, and every PlayerColors attribute must be one of the listed
    // columns. Any attribute whose name contains Color must name one of the written Types.
    std::set<std::string> colourTypes;
    const std::regex type("<Type>([^<]*)</Type>");
    for (std::sregex_iterator it(colours.begin(), colours.end(), type), end; it != end; ++it)
        EXPECT_TRUE(colourTypes.insert((*it)[1]).second) << (*it)[1];
    const std::string players = colours.substr(colours.find("<PlayerColors>"));
    const std::regex attribute(" (\\w+)=\"([^\"]*)\"");
    for (std::sregex_iterator it(players.begin(), players.end(), attribute), end; it != end; ++it) {
        EXPECT_TRUE(playerColourColumns.count((*it)[1])) << (*it)[1];
        if ((*it)[1].str().find("Color") != std::string::npos)
            EXPECT_TRUE(colourTypes.count((*it)[2])) << (*it)[2];
    }

    const std::string modInfo = ReadText(dir / "DLC/MyMod/MyMod.modinfo");
    // ModInfoText's second argument asks for the colours entries. The loop below checks those
    // entries and that nothing else differs.
    EXPECT_EQ(modInfo, ModInfoText("MyMod", true));
    const std::string added[] = {
        "\t\t<UpdateColors id=\"MyMod_Colors\">\r\n\t\t\t<File>Data/MyMod_Colors.xml</File>\r\n"
        "\t\t</UpdateColors>\r\n",
        "\t\t<UpdateColors id=\"MyMod_CONFIG_Colors\">\r\n"
        "\t\t\t<File>Data/MyMod_Colors.xml</File>\r\n\t\t</UpdateColors>\r\n",
        "\t\t<File>Data/MyMod_Colors.xml</File>\r\n",
    };
    const std::string after[] = {"\t</InGameActions>", "\t</FrontEndActions>", "\t</Files>"};
    std::string without = modInfo;
    for (std::size_t i = 0; i < std::size(added); ++i) {
        // Each entry must stand just before the closing tag of its block: the in-game actions, the
        // front-end actions and the file list. Erasing all three must give the description without
        // colours.
        const std::size_t at = without.find(added[i] + after[i]);
        ASSERT_NE(at, std::string::npos) << added[i];
        without.erase(at, added[i].size());
    }
    // Nothing else differs from the description of a package without colours.
    EXPECT_EQ(without, ModInfoText("MyMod"));
}

// A project with no records yields Empty and must not create even the DLC folder.
TEST_F(PackageTest, EmptyProjectWritesNothing) {
    CProject project(Kinds(), registries, messages, nullptr);
    EXPECT_EQ(Generate(project, Identity()).code, GenerateResult::Empty);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The long description, mixing ASCII and Chinese, must come back whole in the localisation file.
// Running twice must give the same bytes in the four files.
TEST_F(PackageTest, RegenerationIsByteIdenticalAndFilesAreClean) {
    auto project = ProjectWithoutRows();
    ModIdentity identity = Identity();
    identity.description = std::string(300, 'x') + "很长的中文描述" + std::string(200, 'y');
    ASSERT_EQ(Generate(*project, identity).code, GenerateResult::Written);
    std::vector<std::string> first;
    for (const auto& f : FilesUnder(dir.path())) first.push_back(ReadText(dir / f.string()));
    ASSERT_EQ(Generate(*project, identity).code, GenerateResult::Written);
    std::vector<std::string> second;
    for (const auto& f : FilesUnder(dir.path())) second.push_back(ReadText(dir / f.string()));
    EXPECT_EQ(first, second);
    ASSERT_EQ(first.size(), 4u);
    // Every file must have no NUL byte, must end in CRLF and must not start with a UTF-8
    // byte-order mark.
    for (const std::string& text : first) {
        EXPECT_EQ(text.find('\0'), std::string::npos);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");  // no byte-order mark
    }
    const std::string localisation = ReadText(dir / "DLC/MyMod/Data/MyMod_zh_Hans_CN.xml");
    EXPECT_NE(localisation.find(identity.description), std::string::npos);
}

// Folder and file names keep the raw ampersand. Only text inside the XML is escaped, including the
// tag made from the name and the author's angle brackets.
TEST_F(PackageTest, ReservedCharactersInUserTextAreEscaped) {
    auto project = ProjectWithoutRows();
    ModIdentity identity = Identity();
    identity.name = "A&B";
    identity.author = "<我>";
    identity.chineseName = "\"名\"";
    ASSERT_EQ(Generate(*project, identity).code, GenerateResult::Written);
    const auto folder = dir / "DLC/A&B";
    const std::string modInfo = ReadText(folder / "A&B.modinfo");
    EXPECT_NE(modInfo.find("<File>Data/A&amp;B_GameplayData.xml</File>"), std::string::npos);
    EXPECT_NE(modInfo.find("<UpdateDatabase id=\"A&amp;B_GAMEPLAY_DATA\">"), std::string::npos);
    const std::string text = ReadText(folder / "Data/A&B_zh_Hans_CN.xml");
    EXPECT_NE(text.find("<Replace Tag=\"LOC_A&amp;B_AUTHORS\" Language=\"zh_Hans_CN\">\r\n"
                        "\t\t\t<Text>&lt;我&gt;</Text>"),
              std::string::npos);
    EXPECT_NE(text.find("<Text>&quot;名&quot;</Text>"), std::string::npos);
}

// Pinned, computed independently with Python's uuid.uuid5 under the program's namespace: a
// changed namespace or digest would turn every mod already installed into another one.
TEST(ModIdTest, IsTheNameBasedUuidOfTheNameAsTyped) {
    struct Case {
        std::string name;
        std::string id;
    };
    const Case cases[] = {
        {"MyMod", "63D359AB-3FE0-56DD-B3B0-01C8FF4FC03B"},
        {"Mod With Space", "9374DA22-0FE0-5029-8150-DAFB9892A8F2"},
        {"罗马", "F1E105DA-5A1A-5CAE-B52F-C3ADEFEDC8F3"},
        {"A&B", "A4D0C6E1-9B06-5651-AB24-C5F614CE503E"},  // not "A&amp;B"
        {"", "C51156BB-8A45-5AB6-92F0-2ABCF3727C3A"},
    };
    // ModId takes the name exactly as given. Even the empty name maps to a fixed id, although
    // Generate names an unnamed package DLC_name.
    for (const Case& c : cases) EXPECT_EQ(ModId(c.name), c.id) << c.name;
}

TEST_F(PackageTest, TheModInfoCarriesTheIdOfThePackageName) {
    auto project = ProjectWithoutRows();
    ModIdentity identity = Identity();
    // This reads the 36 characters after the Mod id attribute's opening quote, the length of the
    // id text, and gives an empty string when there is no such attribute.
    const auto idOf = [&](const std::string& name) {
        const std::string text = ReadText(dir / ("DLC/" + name + "/" + name + ".modinfo"));
        const std::string head = "<Mod id=\"";
        const std::size_t at = text.find(head);
        return at == std::string::npos ? std::string() : text.substr(at + head.size(), 36);
    };

    // The id depends only on the package name. Regenerating keeps it, renaming changes it, and a
    // name with an ampersand is hashed unescaped.
    ASSERT_EQ(Generate(*project, identity).code, GenerateResult::Written);
    const std::string first = idOf("MyMod");
    EXPECT_EQ(first, ModId("MyMod"));
    ASSERT_EQ(Generate(*project, identity).code, GenerateResult::Written);
    EXPECT_EQ(idOf("MyMod"), first);

    identity.name = "MyMod2";
    ASSERT_EQ(Generate(*project, identity).code, GenerateResult::Written);
    EXPECT_EQ(idOf("MyMod2"), ModId("MyMod2"));
    EXPECT_NE(idOf("MyMod2"), first);

    identity.name = "A&B";
    ASSERT_EQ(Generate(*project, identity).code, GenerateResult::Written);
    EXPECT_EQ(idOf("A&B"), ModId("A&B"));

    // Without a name the package is called DLC_name, and that is the name the id is made of.
    identity.name.clear();
    ASSERT_EQ(Generate(*project, identity).code, GenerateResult::Written);
    EXPECT_EQ(idOf("DLC_name"), ModId("DLC_name"));
}

TEST_F(PackageTest, ModNamesThatAreNoFolderNamesAreRefused) {
    auto project = ProjectWithoutRows();
    struct Case {
        std::string name;
        const char* cause;  // a part of the second line
    };
    const Case refused[] = {
        {"a/b", "字符"},
        {"a\\b", "字符"},
        {".", "结尾"},
        {"..", "结尾"},
        {"a\tb", "控制字符"},
        {"x\x7f", "控制字符"},
        // What Windows cannot take either.
        {"a<b", "字符"},
        {"a>b", "字符"},
        {"a:b", "字符"},
        {"a\"b", "字符"},
        {"a|b", "字符"},
        {"a?b", "字符"},
        {"a*b", "字符"},
        {"name.", "结尾"},
        {"name ", "结尾"},
        {"CON", "设备名"},
        {"con", "设备名"},
        {"Aux.mod", "设备名"},
        {"NUL ", "结尾"},
        {"nul .x", "设备名"},
        {"COM1", "设备名"},
        {"lpt9", "设备名"},
        {"COM0.txt", "设备名"},
        {"LPT\u00B2", "设备名"},
        // No character XML can hold: U+FFFF, U+FFFE, a lone byte, a surrogate, an overlong form.
        {"x\xEF\xBF\xBF", "无效"},
        {"x\xEF\xBF\xBE", "无效"},
        {"x\xC3", "无效"},
        {"x\xED\xA0\x80", "无效"},
        {"x\xC0\xAF", "无效"},
        // Its longest file, N_GameplayData.xml, would pass 255 bytes.
        {std::string(239, 'x'), "238"},
        {std::string(256, 'x'), "238"},
        {std::string(80, '\xE5'), "无效"},
    };
    // A refused name must fail with at least two lines, the second naming the cause, and must
    // write nothing. The message is escaped and parsed as XML, so invalid bytes in the name must
    // not reach it unchanged.
    for (const Case& c : refused) {
        ModIdentity identity = Identity();
        identity.name = c.name;
        const GenerateResult result = Generate(*project, identity);
        EXPECT_EQ(result.code, GenerateResult::Failed) << c.name;
        const auto newline = result.message.find('\n');
        ASSERT_NE(newline, std::string::npos) << result.message;
        EXPECT_NE(result.message.find(c.cause, newline), std::string::npos) << result.message;
        EXPECT_EQ(testing::XmlProblem("<a>" + XmlEscape(result.message) + "</a>"), "")
            << "the message itself is clean text";
        EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << c.name;
    }
    // The limit of 238 bytes leaves room for the 17 bytes of "_GameplayData.xml" within 255. So
    // 238 x's pass and 239 fail, and the 80 lone 0xE5 bytes fail as invalid text first.
    std::string longChinese(79, 'x');  // 238 bytes: 79 + 53 characters of 3 bytes
    for (int i = 0; i < 53; ++i) longChinese += "名";
    // These pass: a reserved device name only when it stands alone or before a dot, so CONSOLE and
    // COM10 are free, and a leading space, unlike a trailing one.
    const std::string accepted[] = {
        "A&B", "名字", "CONSOLE", "COM10", "x.y", " lead", std::string(238, 'x'), longChinese};
    for (const std::string& name : accepted) {
        ModIdentity identity = Identity();
        identity.name = name;
        const GenerateResult result = Generate(*project, identity);
        EXPECT_EQ(result.code, GenerateResult::Written) << name << result.message;
        EXPECT_TRUE(
            std::filesystem::exists(dir / ("DLC/" + name + "/Data/" + name + "_GameplayData.xml")))
            << name;
    }
    // An empty name is not refused but replaced by DLC_name for the folder and the files.
    ModIdentity unnamed = Identity();
    unnamed.name = "";
    ASSERT_EQ(Generate(*project, unnamed).code, GenerateResult::Written);
    EXPECT_TRUE(std::filesystem::exists(dir / "DLC/DLC_name/Data/DLC_name_GameplayData.xml"));
}

TEST_F(PackageTest, FailuresAreReportedAndLeaveNoFileBehind) {
    auto project = ProjectWithoutRows();
    // A missing root, and a root where no folder can be made.
    for (const std::string& root : {(dir / "missing").string(), std::string("/proc")}) {
        ModIdentity identity = Identity();
        identity.root = root;
        const GenerateResult result = Generate(*project, identity);
        EXPECT_EQ(result.code, GenerateResult::Failed) << root;
        EXPECT_NE(result.message.find(root), std::string::npos) << result.message;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));

    // A folder standing where a file must go: nothing half-written, no temporary file.
    std::filesystem::create_directories(dir / "DLC/MyMod/Data/MyMod_GameplayData.xml");
    const GenerateResult result = Generate(*project, Identity());
    EXPECT_EQ(result.code, GenerateResult::Failed);
    EXPECT_NE(result.message.find("MyMod_GameplayData.xml"), std::string::npos);
    for (const auto& file : FilesUnder(dir.path()))
        EXPECT_NE(file.filename().string()[0], '.') << file;
}

// Permission bits do not bind root, so the generation runs in a child process that has given up
// root for the unprivileged user.
TEST_F(PackageTest, ReadOnlyRootIsAFailure) {
    const auto root = dir / "readonly";
    std::filesystem::create_directory(root);
    // The temporary folder is opened to others, so the unprivileged user can reach the read-only
    // root beneath it.
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(root, std::filesystem::perms(0555));
    auto project = ProjectWithoutRows();
    ModIdentity identity = Identity();
    identity.root = root.string();
    // The child reports through its exit code: 3 if dropping root failed, 0 if the generation
    // failed with the root named, and 1 otherwise. _exit skips atexit handlers, so the child does
    // not run the parent's test teardown.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const GenerateResult result = Generate(*project, identity);
        const bool named = result.message.find(root.string()) != std::string::npos;
        ::_exit(result.code == GenerateResult::Failed && named ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The failed generation must not leave even the DLC folder inside the read-only root.
    EXPECT_TRUE(std::filesystem::is_empty(root));
}

// Every file under `root` with its content, temporaries included.
std::map<std::string, std::string> FilesWithContent(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    // Passing an error code keeps the constructor from throwing on a root that does not exist.
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec))
        if (e.is_regular_file())
            files[std::filesystem::relative(e.path(), root).string()] = ReadText(e.path());
    return files;
}

class PackageCommitTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        // The old package has four files; the new one a fifth, the colours, that was not there.
        oldProject = ProjectWithoutRows();
        project = ProjectWithALeader();
        oldIdentity = Identity();
        oldIdentity.author = "旧作者";
        newIdentity = Identity();
        newIdentity.author = "新作者";
        // The long description makes the new localisation file larger than the old one, which
        // AFullDiskLeavesTheOldPackageWhole needs.
        newIdentity.description = std::string(20000, 'd');
        TempDir elsewhere;
        newIdentity.root = elsewhere.path().string();
        // The new package is generated once into a separate folder, only to record its five files.
        // The folder is removed when SetUp returns.
        EXPECT_EQ(Generate(*project, newIdentity).code, GenerateResult::Written);
        newPackage = FilesWithContent(elsewhere.path());
        EXPECT_EQ(newPackage.size(), 5u);
        newIdentity.root = dir.path().string();
        WriteOld();
    }

    // The old package alone: a generation without colours leaves an earlier colours file be.
    void WriteOld() {
        // The DLC folder is cleared first, because a generation without colours leaves an earlier
        // colours file in place. Without this, the old package would not be four files again after
        // a test wrote the new one.
        std::filesystem::remove_all(dir / "DLC");
        ASSERT_EQ(Generate(*oldProject, oldIdentity).code, GenerateResult::Written);
        oldPackage = FilesWithContent(dir.path());
        ASSERT_EQ(oldPackage.size(), 4u);
    }

    std::unique_ptr<CProject> oldProject, project;
    ModIdentity oldIdentity, newIdentity;
    std::map<std::string, std::string> oldPackage, newPackage;
};

TEST_F(PackageCommitTest, AFailingChangeLeavesTheOldPackageWhole) {
    bool finished = false;
    // Each run lets allowed counted writes succeed and fails the next one. When a run makes no
    // more counted writes than were allowed, the fault never fired, and the loop ends with
    // finished set.
    for (int allowed = 0; !finished && allowed < 100; ++allowed) {
        WriteOld();
        write_faults::Arm(allowed, write_faults::Mode::FailOne);
        const GenerateResult result = Generate(*project, newIdentity);
        finished = write_faults::Count() <= allowed;
        write_faults::Disarm();
        const auto now = FilesWithContent(dir.path());
        // A Written result means that only the cleanup after the renames failed. Leftover
        // temporaries and the journal are ignored, the package must already be new, and the next
        // generation must remove the leftovers.
        if (result.code == GenerateResult::Written) {
            // Only a removal after the renames failed: what it left goes with the next run.
            auto files = now;
            std::erase_if(files, [](const auto& file) {
                const std::string name = std::filesystem::path(file.first).filename().string();
                return name.rfind(kTemporaryPrefix, 0) == 0 || name == kJournalName;
            });
            EXPECT_TRUE(files == newPackage) << "change " << allowed;
            EXPECT_EQ(Generate(*project, newIdentity).code, GenerateResult::Written);
            EXPECT_TRUE(FilesWithContent(dir.path()) == newPackage) << "change " << allowed;
            continue;
        }
        // Any other failure must leave every old file as it was and no temporary behind. The
        // message must start with the failure heading and carry its reason on a second line.
        EXPECT_TRUE(now == oldPackage) << "change " << allowed << ": " << result.message;
        EXPECT_EQ(testing::FirstLine(result.message).rfind("生成失败", 0), 0u) << result.message;
        EXPECT_NE(result.message.find('\n'), std::string::npos) << result.message;
    }
    EXPECT_TRUE(finished);
}

TEST_F(PackageCommitTest, AFullDiskLeavesTheOldPackageWhole) {
    // Files may grow no larger than the old ones; the new localisation file is larger.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending the
    // process, so Generate can report it.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // The limit of 8192 bytes is above every old file but below the new localisation file, so the
    // failure comes while that file is being written.
    small.rlim_cur = 8192;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const GenerateResult result = Generate(*project, newIdentity);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result.code, GenerateResult::Failed);
    EXPECT_NE(result.message.find("MyMod_zh_Hans_CN.xml"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("文件过大"), std::string::npos) << result.message;
    EXPECT_TRUE(FilesWithContent(dir.path()) == oldPackage);
    // Once the limit is lifted, the same generation must write the whole new package over the
    // untouched old one.
    EXPECT_EQ(Generate(*project, newIdentity).code, GenerateResult::Written);
    EXPECT_TRUE(FilesWithContent(dir.path()) == newPackage);
}

TEST_F(PackageCommitTest, AReadOnlyDataFolderLeavesTheOldPackageWhole) {
    using std::filesystem::perms;
    // The parent folders and the old files are made writable, so only the read-only Data folder
    // stands in the way. The generation runs unprivileged because root ignores permission bits.
    for (const char* folder : {"", "DLC", "DLC/MyMod"})
        std::filesystem::permissions(dir / folder, perms::all);
    for (const auto& [file, content] : oldPackage)
        std::filesystem::permissions(dir / file, perms(0666));
    std::filesystem::permissions(dir / "DLC/MyMod/Data", perms(0555));
    EXPECT_TRUE(AsUnprivilegedUser([&] {
        const GenerateResult result = Generate(*project, newIdentity);
        return result.code == GenerateResult::Failed &&
               result.message.find("Data") != std::string::npos;
    }));
    EXPECT_TRUE(FilesWithContent(dir.path()) == oldPackage);
}

TEST_F(PackageCommitTest, TemporariesLeftByAKillGoWithTheNextGeneration) {
    bool finished = false;
    for (int allowed = 0; !finished && allowed < 100; ++allowed) {
        WriteOld();
        // The child is killed at the allowed-th counted change. If it exits normally, every change
        // was done and the loop ends.
        const pid_t pid = ::fork();
        if (pid == 0) {
            write_faults::Arm(allowed, write_faults::Mode::Kill);
            Generate(*project, newIdentity);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        finished = WIFEXITED(status);
        // A journal is left only when the kill came after it was put in place. Only then must the
        // next generation report a recovery.
        const bool journalLeft = std::filesystem::exists(dir / "DLC/MyMod/.vela-generation");
        const GenerateResult result = Generate(*project, newIdentity);
        EXPECT_EQ(result.code, GenerateResult::Written);
        // The generation cut off is finished first, and the user told so.
        EXPECT_EQ(result.recovery.empty(), !journalLeft) << "killed at change " << allowed;
        // Whatever the kill left, the next generation must produce exactly the new package, with
        // no temporaries or journal.
        EXPECT_TRUE(FilesWithContent(dir.path()) == newPackage) << "killed at change " << allowed;
    }
    EXPECT_TRUE(finished);
}

// The package's files under the mod folder, in the order they are replaced.
const std::vector<std::string> kReplaced = {"MyMod.modinfo", "Data/MyMod_zh_Hans_CN.xml",
                                            "Data/MyMod_GameplayData.xml",
                                            "Data/MyMod_ConfigData.xml", "Data/MyMod_Colors.xml"};

// This joins kReplaced[from, to) with the Chinese list separator. Names(0, 2), for example, gives
// the description file and the localisation file.
std::string Names(std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += (i == from ? "" : "、") + kReplaced[i];
    return text;
}

// The package's files without our temporaries and journal.
std::map<std::string, std::string> PackageIn(const std::filesystem::path& root) {
    auto files = FilesWithContent(root);
    std::erase_if(files, [](const auto& file) {
        const std::string name = std::filesystem::path(file.first).filename().string();
        return name.rfind(kTemporaryPrefix, 0) == 0 || name == kJournalName;
    });
    return files;
}

// Each of the package's files is new for the first `replaced`, old (or missing) for the rest.
void ExpectReplaced(const std::map<std::string, std::string>& now, std::size_t replaced,
                    const std::map<std::string, std::string>& oldPackage,
                    const std::map<std::string, std::string>& newPackage) {
    const auto content = [](const std::map<std::string, std::string>& files,
                            const std::string& file) {
        const auto it = files.find(file);
        return it == files.end() ? std::string("(missing)") : it->second;
    };
    for (std::size_t i = 0; i < kReplaced.size(); ++i) {
        const std::string file = "DLC/MyMod/" + kReplaced[i];
        EXPECT_TRUE(content(now, file) == content(i < replaced ? newPackage : oldPackage, file))
            << file << (i < replaced ? " is not new" : " is not old");
    }
}

// A kill between the renames leaves some files new and the others old. The journal written
// before the first rename lets the next start finish the replacement and say what it did.
TEST_F(PackageCommitTest, AKillBetweenTheRenamesIsFinishedAtTheNextStart) {
    const std::string dlc = "DLC（" + (dir / "DLC/MyMod").string() + "）";
    bool finished = false;
    // Rename 0 puts the journal in place, rename 1 + i replaces file i.
    for (int allowed = 0; !finished && allowed < 10; ++allowed) {
        WriteOld();
        const pid_t pid = ::fork();
        if (pid == 0) {
            write_faults::Arm(allowed, write_faults::Mode::Kill, write_faults::Counted::Renames);
            Generate(*project, newIdentity);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        finished = WIFEXITED(status);
        // A normal exit means all six renames finished before the kill could come.
        if (finished) break;
        if (allowed == 0) {
            // Killed before its journal: nothing was replaced, nothing is to be done.
            EXPECT_TRUE(PackageIn(dir.path()) == oldPackage);
            EXPECT_EQ(RecoverPackage(newIdentity), "");
            continue;
        }
        const std::size_t replaced = static_cast<std::size_t>(allowed - 1);
        ExpectReplaced(PackageIn(dir.path()), replaced, oldPackage, newPackage);
        EXPECT_EQ(RecoverPackage(newIdentity), "上次生成在替换文件时中断，已完成替换：" +
                                                   Names(replaced, kReplaced.size()) + "。" + dlc +
                                                   "现在是那次生成的完整新版本。");
        // No journal, temporary or second name of an old file is left.
        EXPECT_TRUE(FilesWithContent(dir.path()) == newPackage) << "killed at rename " << allowed;
        EXPECT_EQ(RecoverPackage(newIdentity), "");
    }
    EXPECT_TRUE(finished);
}

// Without hard links the old files cannot be kept, so a rename that fails after others cannot
// be undone; with them, putting back can fail too. The message says which files are new and
// which are not, and the next start finishes the replacement.
TEST_F(PackageCommitTest, ARenameThatFailsHalfwaySaysWhichFilesAreNew) {
    const std::string dlc = "DLC（" + (dir / "DLC/MyMod").string() + "）";
    for (const bool hardLinks : {false, true}) {
        for (std::size_t replaced = 0; replaced < kReplaced.size(); ++replaced) {
            SCOPED_TRACE((hardLinks ? "hard links, " : "no hard links, ") +
                         std::to_string(replaced) + " replaced");
            WriteOld();
            if (!hardLinks) write_faults::NoHardLinks();
            // Renames from 1 + replaced on fail with EIO, so exactly replaced files are new when
            // Generate returns. Both settings of hard links are tried for each point.
            write_faults::Arm(1 + static_cast<int>(replaced), write_faults::Mode::FailFrom,
                              write_faults::Counted::Renames);
            const GenerateResult result = Generate(*project, newIdentity);
            write_faults::Disarm();
            ASSERT_EQ(result.code, GenerateResult::Failed);
            const std::string first =
                "生成失败：无法写入文件 " + (dir / ("DLC/MyMod/" + kReplaced[replaced])).string();
            const std::string reason = fileops::SystemReason(EIO);
            // Failing on the first file's rename changes nothing, and the message says the DLC is
            // as it was.
            if (replaced == 0) {
                EXPECT_EQ(result.message, first + "，DLC保持原样。\n" + reason);
                EXPECT_TRUE(FilesWithContent(dir.path()) == oldPackage);
                continue;
            }
            // The colours file is the last, and was not there before.
            const std::string old = replaced + 1 < kReplaced.size()
                                        ? "\n仍是旧版本：" + Names(replaced, kReplaced.size() - 1)
                                        : "";
            EXPECT_EQ(result.message, first + "，DLC只替换了一部分。\n" + reason +
                                          "\n已是新版本：" + Names(0, replaced) + old +
                                          "\n尚未写入：Data/MyMod_Colors.xml\n"
                                          "下次生成或启动程序时将完成替换。");
            ExpectReplaced(PackageIn(dir.path()), replaced, oldPackage, newPackage);

            EXPECT_EQ(RecoverPackage(newIdentity), "上次生成在替换文件时中断，已完成替换：" +
                                                       Names(replaced, kReplaced.size()) + "。" +
                                                       dlc + "现在是那次生成的完整新版本。");
            EXPECT_TRUE(FilesWithContent(dir.path()) == newPackage);
        }
    }
}

// The temporaries the journal names, as it names them: the second of its tab-separated fields.
std::vector<std::filesystem::path> JournalTemporaries(const std::filesystem::path& modFolder) {
    std::vector<std::filesystem::path> temporaries;
    std::istringstream lines(ReadText(modFolder / std::string(kJournalName)));
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
        if (fields.size() < 2) continue;
        temporaries.push_back((modFolder / fields[0]).parent_path() / fields[1]);
    }
    return temporaries;
}

// A new content that is gone (a temporary lost after the kill) cannot be finished: the files
// already replaced are put back where their old content was kept, and the message says so.
TEST_F(PackageCommitTest, AKillWithANewFileLostIsUndoneWhereItCanBe) {
    const std::string dlc = "DLC（" + (dir / "DLC/MyMod").string() + "）";
    for (const bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "hard links" : "no hard links");
        WriteOld();
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (!hardLinks) write_faults::NoHardLinks();
            // The journal and two files.
            write_faults::Arm(3, write_faults::Mode::Kill, write_faults::Counted::Renames);
            Generate(*project, newIdentity);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_FALSE(WIFEXITED(status));
        const auto temporaries = JournalTemporaries(dir / "DLC/MyMod");
        ASSERT_EQ(temporaries.size(), kReplaced.size());
        // Entry 3 is the config file's temporary. Without it the new package cannot be completed.
        std::filesystem::remove(temporaries[3]);

        const std::string done = RecoverPackage(newIdentity);
        // With hard links the old contents of the two replaced files were kept, so recovery
        // restores the whole old package. Without them the folder stays mixed: two files new, the
        // game data and config files old, colours unwritten, and the user is asked to regenerate.
        if (hardLinks) {
            EXPECT_EQ(done,
                      "上次生成在替换文件时中断，其新文件已不全，无法完成替换，已恢复旧版本：" +
                          Names(0, 2) + "。" + dlc + "与那次生成之前相同。");
            EXPECT_TRUE(FilesWithContent(dir.path()) == oldPackage);
        } else {
            EXPECT_EQ(done, "上次生成在替换文件时中断，未能完成替换，也未能全部恢复：" + dlc +
                                "新旧混杂。\n已是新版本：" + Names(0, 2) + "\n仍是旧版本：" +
                                Names(2, 4) + "\n尚未写入：Data/MyMod_Colors.xml\n请重新生成DLC。");
            ExpectReplaced(FilesWithContent(dir.path()), 2, oldPackage, newPackage);
        }
        // Either way the journal is gone after the first recovery, so a second one reports
        // nothing.
        EXPECT_EQ(RecoverPackage(newIdentity), "");
    }
}

// A journal that is not one of ours whole is removed and reported; it renames nothing, not even
// a file it names outside the mod folder.
TEST_F(PackageCommitTest, ADamagedJournalIsRemovedAndReported) {
    const auto folder = dir / "DLC/MyMod";
    // A file with a temporary's name in the DLC folder, outside the mod folder, must survive every
    // damaged journal, including those whose paths lead to it.
    testing::WriteBytes(dir / "DLC/.vela-tmp-abc123", {'x'});
    const std::string digest(40, '0');
    // Refused journals: text without the header, a header with no entry, an entry cut short,
    // targets that climb out of the mod folder, and a temporary name that is not one of ours.
    const std::string journals[] = {
        "garbage",
        "vela-generation 1\n",
        "vela-generation 1\nMyMod.modinfo\t.vela-tmp-abc123\t\t1\t" + digest,  // cut short
        "vela-generation 1\n../.vela-tmp-abc123\t.vela-tmp-abc123\t\t1\t" + digest + "\n",
        "vela-generation 1\nData/../../x\t.vela-tmp-abc123\t\t1\t" + digest + "\n",
        "vela-generation 1\nMyMod.modinfo\tuser-file\t\t1\t" + digest + "\n",
    };
    for (const std::string& journal : journals) {
        std::ofstream(folder / std::string(kJournalName), std::ios::binary) << journal;
        EXPECT_EQ(RecoverPackage(newIdentity), "上次生成留下的记录文件 " +
                                                   (folder / ".vela-generation").string() +
                                                   " 已损坏，已删除；DLC（" + folder.string() +
                                                   "）的文件可能新旧混杂，请重新生成DLC。")
            << journal;
        // Besides the outside file, the tree must be exactly the old package, so the journal was
        // removed and nothing was renamed.
        auto files = FilesWithContent(dir.path());
        EXPECT_EQ(files.erase("DLC/.vela-tmp-abc123"), 1u) << journal;
        EXPECT_TRUE(files == oldPackage) << journal;
    }
}

// A journal written before the digest took four lanes still finishes its generation: the
// temporary's content is known by the digest of that time.
TEST_F(PackageCommitTest, AJournalOfAnEarlierDigestIsFinished) {
    const auto folder = dir / "DLC/MyMod";
    const std::string content = "the new content of the mod description\r\n";
    // The temporary and a journal naming it as the new description file are written by hand.
    // Recovery must move the temporary in and leave the other old files.
    std::ofstream(folder / ".vela-tmp-old111", std::ios::binary) << content;
    std::ofstream(folder / std::string(kJournalName), std::ios::binary)
        << "vela-generation 1\nMyMod.modinfo\t.vela-tmp-old111\t\t1\t87cf9c139f7c55cd\n";
    EXPECT_EQ(RecoverPackage(newIdentity),
              "上次生成在替换文件时中断，已完成替换：MyMod.modinfo。DLC（" + folder.string() +
                  "）现在是那次生成的完整新版本。");
    auto expected = oldPackage;
    expected["DLC/MyMod/MyMod.modinfo"] = content;
    EXPECT_TRUE(FilesWithContent(dir.path()) == expected);
}

// While another copy of the program generates into the folder, its journal is no leftover.
TEST_F(PackageCommitTest, AGenerationUnderWayIsLeftAlone) {
    const auto folder = dir / "DLC/MyMod";
    std::ofstream(folder / std::string(kJournalName), std::ios::binary) << "garbage";
    {
        // While another lock holds the folder, recovery does nothing and generation fails with the
        // busy message. The damaged journal must still be there afterwards.
        const PackageFolderLock other(folder);
        ASSERT_TRUE(other.held());
        EXPECT_EQ(RecoverPackage(newIdentity), "");
        const GenerateResult result = Generate(*project, newIdentity);
        EXPECT_EQ(result.code, GenerateResult::Failed);
        EXPECT_EQ(result.message,
                  "生成失败：另一个程序正在向 " + folder.string() + " 生成DLC，请稍后再试。");
        EXPECT_TRUE(std::filesystem::exists(folder / std::string(kJournalName)));
    }
    // Once the lock is released, Generate first recovers, reporting the damaged journal in
    // result.recovery, and then writes the new package.
    const GenerateResult result = Generate(*project, newIdentity);
    EXPECT_EQ(result.code, GenerateResult::Written);
    EXPECT_NE(result.recovery.find("已损坏"), std::string::npos) << result.recovery;
    EXPECT_TRUE(FilesWithContent(dir.path()) == newPackage);
}

// Files that only look like temporaries of ours are the user's: a generation leaves them.
TEST_F(PackageCommitTest, OnlyTemporariesOfOursAreRemoved) {
    // These files resemble temporaries but have the wrong prefix, or a suffix after the prefix
    // that is not of the temporaries' form. The one written next, with a mixed-case alphanumeric
    // suffix, is taken as ours and removed.
    const std::string users[] = {
        "DLC/MyMod/Data/.name_GameplayData.xml.backup",
        "DLC/MyMod/.name.modinfo.orig12",
        "DLC/MyMod/Data/.other_zh_Hans_CN.xml.abcdef",
        "DLC/MyMod/Data/.MyMod_GameplayData.xml.a1b2c3",
        "DLC/MyMod/.vela-tmp-ab.def",
        "DLC/MyMod/.vela-tmp-abcdefg",
    };
    for (const std::string& name : users) testing::WriteBytes(dir / name, {'u'});
    testing::WriteBytes(dir / "DLC/MyMod/Data/.vela-tmp-Ab12Cd", {'t'});
    ASSERT_EQ(Generate(*project, newIdentity).code, GenerateResult::Written);
    auto files = FilesWithContent(dir.path());
    for (const std::string& name : users) EXPECT_EQ(files.erase(name), 1u) << name;
    EXPECT_TRUE(files == newPackage);
}

TEST_F(PackageTest, FoldersThatCannotBeUsedAreNamedWithTheirCause) {
    auto project = ProjectWithoutRows();
    // A plain file named DLC blocks the folder, and the message's second line says so.
    testing::WriteBytes(dir / "DLC", {'x'});
    GenerateResult result = Generate(*project, Identity());
    EXPECT_EQ(result.code, GenerateResult::Failed);
    EXPECT_EQ(result.message, "生成失败：无法创建文件夹 " + (dir / "DLC").string() +
                                  "\n已有同名的文件，不是文件夹");
    std::filesystem::remove(dir / "DLC");

    // A DLC folder that cannot be searched, and a mod name too long for it: a message each.
    std::filesystem::create_directory(dir / "DLC");
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    // A DLC folder without permissions cannot be searched, so both names fail. The 256-byte name
    // must also give a message with its cause on a second line.
    std::filesystem::permissions(dir / "DLC", std::filesystem::perms::none);
    for (const std::string& name : {std::string("MyMod"), std::string(256, 'x')}) {
        ModIdentity identity = Identity();
        identity.name = name;
        EXPECT_TRUE(AsUnprivilegedUser([&] {
            const GenerateResult r = Generate(*project, identity);
            return r.code == GenerateResult::Failed && r.message.find('\n') != std::string::npos;
        })) << name.size();
    }
}

// A link whose civilization is gone (deleted, or overwritten by another) gives no trait.
TEST_F(PackageTest, GenerationUsesTheLinksOfTheChain) {
    auto project = CProject::FromBytes(
        Kinds(), testing::FileOf({MakeNamedBlock(KindOf("建筑"), 0, {"Hall", "会堂", "描述"})}),
        registries, messages, nullptr);
    // The link's trait belongs to no civilization in the project, so the building's row is written
    // but the trait appears nowhere in the game data.
    project->traitLinks().push_back({0, "BUILDING_Hall", "TRAIT_DELETED"});
    const ComposedPackage package = ComposePackage(*project, Identity());
    ASSERT_EQ(package.result.code, GenerateResult::Written);
    EXPECT_NE(package.sections[Section::Buildings].find("BUILDING_Hall"), std::string::npos);
    EXPECT_EQ(package.texts.gameData.find("TRAIT_DELETED"), std::string::npos);
}

TEST(LookupTest, PositionsOutsideTheirListAreCountedAsSkipped) {
    TypeRegistry registry;
    const RegistryEntry rows[] = {{1, "BUILDING_A", "甲"}};
    // The registry holds one entry, at position 1.
    registry.Reset(rows);
    SectionBuffers buffers;
    buffers.BeginRecord();
    // Hits return the type and leave the record's skip count at zero.
    EXPECT_EQ(RegistryType(registry, 1, buffers), "BUILDING_A");
    EXPECT_EQ(TableEntry(DistrictTypes, 20, buffers), "DISTRICT_WONDER");
    EXPECT_EQ(buffers.skippedInRecord(), 0);
    // Each miss converts to false and adds one skip: positions 0 and 2 of the registry, 21 in
    // DistrictTypes, one past the 20 that gave the last hit, and -1 in YieldTypes make 4.
    // BeginRecord sets the count back to zero.
    EXPECT_FALSE(RegistryType(registry, 0, buffers));
    EXPECT_FALSE(RegistryType(registry, 2, buffers));
    EXPECT_FALSE(TableEntry(DistrictTypes, 21, buffers));
    EXPECT_FALSE(TableEntry(YieldTypes, -1, buffers));
    EXPECT_EQ(buffers.skippedInRecord(), 4);
    buffers.BeginRecord();
    EXPECT_EQ(buffers.skippedInRecord(), 0);
}

TEST(LookupTest, RecordLabelsNameThePositionPageAndName) {
    // The label counts the position from one and adds the kind's caption and the record's name.
    // For the tech the name is the string written after its number.
    EXPECT_EQ(RecordLabel(Kinds(), 0, MakeNamedBlock(KindOf("建筑"), 0, {"Harbor2"})),
              "第1条记录（建筑 Harbor2）");
    RecordBlock tech = testing::MakeBlock(KindOf("科技市政"), 0, [](PayloadWriter& w) {
        w.PutInt(1);
        w.PutString("Code2");
    });
    EXPECT_EQ(RecordLabel(Kinds(), 4, tech), "第5条记录（科技市政 Code2）");
    GenerateResult result;
    result.skippedRecords = {"第1条记录（建筑 A）"};
    EXPECT_NE(result.WarningText().find("第1条记录（建筑 A）"), std::string::npos);
}

TEST_F(PackageTest, NamelessRecordsOfKindsWithRowsAreLeftOutAndListed) {
    // A default block reads as a building whose names are empty, and the tech block's name string
    // is empty too.
    RecordBlock zeros;  // a block of zeros reads as a building with empty names
    RecordBlock tech = testing::MakeBlock(KindOf("科技市政"), 3, [](PayloadWriter& w) {
        w.PutInt(0);
        w.PutString("");
    });
    auto project = CProject::FromBytes(
        Kinds(),
        testing::FileOf({zeros, MakeNamedBlock(KindOf("建筑"), 1, {"A", "甲", ""}),
                         MakeNamedBlock(KindOf("文明图"), 2, {""}), tech}),
        registries, messages, nullptr);
    const ComposedPackage package = ComposePackage(*project, Identity());
    const GenerateResult& result = package.result;
    ASSERT_EQ(result.code, GenerateResult::Written);
    EXPECT_TRUE(result.skippedRecords.empty());
    // The picture record writes no rows and is no concern, as before.
    EXPECT_EQ(result.unnamedRecords,
              (std::vector<std::string>{"第1条记录（建筑）", "第4条记录（科技市政）"}));
    EXPECT_TRUE(result.HasWarning());
    EXPECT_EQ(result.WarningText(),
              "DLC已生成，但以下记录没有名称，已略去：\n第1条记录（建筑）\n第4条记录（科技市政）");
    EXPECT_EQ(package.sections[Section::Types],
              "\t\t<Row Type=\"BUILDING_A\" Kind=\"KIND_BUILDING\"/>\r\n");
    EXPECT_EQ(project->count(), 4);  // kept in the project
}

// Of the 25 nameless records, the warning lists the first 20, numbered 2 to 21, and then counts
// the other 5. The skipped record's heading comes first.
TEST(LookupTest, LongListsOfRecordsAreCutInTheWarning) {
    GenerateResult result;
    result.skippedRecords = {"第1条记录（建筑 A）"};
    for (int i = 0; i < 25; ++i)
        result.unnamedRecords.push_back("第" + std::to_string(i + 2) + "条");
    const std::string text = result.WarningText();
    EXPECT_EQ(text.rfind("DLC已生成，但以下记录引用的条目已不存在", 0), 0u) << text;
    EXPECT_NE(text.find("\n以下记录没有名称，已略去：\n第2条\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n第21条\n……另有 5 条记录"), std::string::npos) << text;
    EXPECT_EQ(text.find("第22条"), std::string::npos);
}

// Each character XML cannot hold becomes one '?', and each byte of malformed UTF-8 becomes one
// '?'. The last two cases also show that the reserved characters are escaped around a replaced
// one.
TEST(XmlTextTest, CharactersXmlCannotHoldBecomeOneQuestionMarkEach) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\x01"
         "b\x1F\x7F",
         "a?b?\x7F"},                        // control characters; DEL is allowed
        {std::string("n\0l", 3), "n?l"},     // NUL
        {"\t\r\n", "\t\r\n"},                // the three allowed ones stay
        {"\xEF\xBF\xBE\xEF\xBF\xBF", "??"},  // U+FFFE, U+FFFF: one each
        {"\xEF\xBF\xBD\xF0\x9F\x98\x80", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},  // U+FFFD, an emoji
        {"\xC3(", "?("},                    // a lead byte without its continuation
        {"\xE4\xB8", "??"},                 // cut short: one per byte
        {"\xC0\xAF\xE0\x80\xAF", "?????"},  // overlong forms
        {"\xED\xA0\x80", "???"},            // a surrogate
        {"\xF4\x90\x80\x80\xFF", "?????"},  // beyond U+10FFFF, and 0xFF
        {"<\x01&", "&lt;?&amp;"},
        {"纯文本", "纯文本"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(XmlEscape(text), expected) << text;
        // ReplaceNonXmlChars works in place. Escaping its result must give the same text as
        // escaping the raw input.
        std::string replaced = text;
        ReplaceNonXmlChars(replaced);
        EXPECT_EQ(XmlEscape(replaced), expected) << text;
    }
}

TEST(TemplateTest, FillsInOrderWithoutScanningArguments) {
    // The placeholders are filled in order, and a percent sign inside an argument is copied, not
    // filled again.
    EXPECT_EQ(FillTemplate(" Cost=\"%d\" Name=\"LOC_%s_NAME\"", {"-5", "BUILDING_%s%d"}),
              " Cost=\"-5\" Name=\"LOC_BUILDING_%s%d_NAME\"");
    // The apostrophe is left as it is, while the other four reserved characters are escaped.
    EXPECT_EQ(XmlEscape("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e'f");
    EXPECT_EQ(XmlEscape("纯文本"), "纯文本");
}

}  // namespace
}  // namespace vela
