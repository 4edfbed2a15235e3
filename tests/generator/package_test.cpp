#include "generator/package.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "editor/kinds.h"
#include "platform/messages.h"
#include "tests/support/test_support.h"
#include "vocabulary/identifiers.h"

namespace vela {
namespace {

using testing::FirstDifference;
using testing::MakeNamedBlock;
using testing::ReadText;
using testing::TempDir;

const std::filesystem::path kGolden = std::filesystem::path(VELA_TEST_DATA) / "package";

class PackageTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::LoadTestReference(registries); }

    // A project of records that no row writer handles: pictures and a kind from a damaged file.
    std::unique_ptr<CProject> ProjectWithoutRows() {
        RecordBlock unknown = MakeNamedBlock(RecordKind::Building, 2, {"Q"});
        unknown.setKind(57);
        return CProject::FromBytes(Kinds(),
                                   testing::FileOf({
                                       MakeNamedBlock(RecordKind::CivilizationPicture, 0, {"P"}),
                                       MakeNamedBlock(RecordKind::OtherPicture, 1, {"O"}),
                                       unknown,
                                   }),
                                   registries, messages, nullptr);
    }

    ModIdentity Identity() const {
        return {"MyMod", "你猜", "这是一个DLC。", dir.path().string(), "名称"};
    }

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

TEST_F(PackageTest, RecordsWithoutRowsGiveTheFramesAndTypes) {
    auto project = ProjectWithoutRows();
    const GenerateResult result = project->Generate(Identity());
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

TEST_F(PackageTest, SectionsStandInTheirFixedOrder) {
    SectionBuffers buffers;
    for (int s = kSectionCount - 1; s >= 0; --s) {
        const auto section = static_cast<Section>(s);
        buffers[section] =
            "\t\t<Row Table=\"" + std::string(SectionBuffers::Name(section)) + "\"/>\r\n";
    }
    const std::string expected = ReadText(kGolden / "all_sections_GameplayData.xml");
    const std::string actual = GameDataText(buffers);
    EXPECT_EQ(expected, actual) << FirstDifference(expected, actual);

    buffers.Clear();
    buffers[Section::Religions] = "\t\t<Row/>\r\n";
    buffers.playerItems = "\t\t<Row/>\r\n";
    EXPECT_EQ(GameDataText(buffers),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GameInfo>\r\n\t<Types>\r\n\t</Types>"
              "\r\n\r\n\t<Religions>\r\n\t\t<Row/>\r\n\t</Religions>\r\n\r\n</GameInfo>\r\n");
    EXPECT_EQ(ConfigText(buffers),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GameInfo>\r\n\t<PlayerItems>\r\n"
              "\t\t<Row/>\r\n\t</PlayerItems>\r\n\r\n</GameInfo>\r\n");
}

TEST_F(PackageTest, EmptyProjectWritesNothing) {
    CProject project(Kinds(), registries, messages, nullptr);
    EXPECT_EQ(project.Generate(Identity()).code, GenerateResult::Empty);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(PackageTest, RegenerationIsByteIdenticalAndFilesAreClean) {
    auto project = ProjectWithoutRows();
    ModIdentity identity = Identity();
    identity.description = std::string(300, 'x') + "很长的中文描述" + std::string(200, 'y');
    ASSERT_EQ(project->Generate(identity).code, GenerateResult::Written);
    std::vector<std::string> first;
    for (const auto& f : FilesUnder(dir.path())) first.push_back(ReadText(dir / f.string()));
    ASSERT_EQ(project->Generate(identity).code, GenerateResult::Written);
    std::vector<std::string> second;
    for (const auto& f : FilesUnder(dir.path())) second.push_back(ReadText(dir / f.string()));
    EXPECT_EQ(first, second);
    ASSERT_EQ(first.size(), 4u);
    for (const std::string& text : first) {
        EXPECT_EQ(text.find('\0'), std::string::npos);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");  // no byte-order mark
    }
    const std::string localisation = ReadText(dir / "DLC/MyMod/Data/MyMod_zh_Hans_CN.xml");
    EXPECT_NE(localisation.find(identity.description), std::string::npos);
}

TEST_F(PackageTest, ReservedCharactersInUserTextAreEscaped) {
    auto project = ProjectWithoutRows();
    ModIdentity identity = Identity();
    identity.name = "A&B";
    identity.author = "<我>";
    identity.chineseName = "\"名\"";
    ASSERT_EQ(project->Generate(identity).code, GenerateResult::Written);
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

TEST_F(PackageTest, ModNamesThatAreNoFolderNamesAreRefused) {
    auto project = ProjectWithoutRows();
    for (const std::string& name :
         std::vector<std::string>{"a/b", "a\\b", ".", "..", "a\tb", "x\x7f"}) {
        ModIdentity identity = Identity();
        identity.name = name;
        const GenerateResult result = project->Generate(identity);
        EXPECT_EQ(result.code, GenerateResult::Failed) << name;
        EXPECT_NE(result.message, "");
        EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << name;
    }
    ModIdentity unnamed = Identity();
    unnamed.name = "";
    ASSERT_EQ(project->Generate(unnamed).code, GenerateResult::Written);
    EXPECT_TRUE(std::filesystem::exists(dir / "DLC/DLC_name/Data/DLC_name_GameplayData.xml"));
}

TEST_F(PackageTest, FailuresAreReportedAndLeaveNoFileBehind) {
    auto project = ProjectWithoutRows();
    // A missing root, and a root where no folder can be made.
    for (const std::string& root : {(dir / "missing").string(), std::string("/proc")}) {
        ModIdentity identity = Identity();
        identity.root = root;
        const GenerateResult result = project->Generate(identity);
        EXPECT_EQ(result.code, GenerateResult::Failed) << root;
        EXPECT_NE(result.message.find(root), std::string::npos) << result.message;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));

    // A folder standing where a file must go: nothing half-written, no temporary file.
    std::filesystem::create_directories(dir / "DLC/MyMod/Data/MyMod_GameplayData.xml");
    const GenerateResult result = project->Generate(Identity());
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
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(root, std::filesystem::perms(0555));
    auto project = ProjectWithoutRows();
    ModIdentity identity = Identity();
    identity.root = root.string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const GenerateResult result = project->Generate(identity);
        const bool named = result.message.find(root.string()) != std::string::npos;
        ::_exit(result.code == GenerateResult::Failed && named ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(std::filesystem::is_empty(root));
}

TEST_F(PackageTest, GenerationUsesTheLinksOfTheChain) {
    auto project = ProjectWithoutRows();
    project->traitLinks().push_back({0, "BUILDING_DELETED", "TRAIT_DELETED"});
    ASSERT_EQ(project->Generate(Identity()).code, GenerateResult::Written);
    EXPECT_TRUE(project->traitLinks().empty());
}

TEST(LookupTest, PositionsOutsideTheirListAreCountedAsSkipped) {
    TypeRegistry registry;
    registry.Reset({{1, "BUILDING_A", "甲"}});
    SectionBuffers buffers;
    buffers.BeginRecord();
    EXPECT_EQ(RegistryType(registry, 1, buffers), "BUILDING_A");
    EXPECT_EQ(TableEntry(DistrictTypes, 20, buffers), "DISTRICT_WONDER");
    EXPECT_EQ(buffers.skippedInRecord(), 0);
    EXPECT_FALSE(RegistryType(registry, 0, buffers));
    EXPECT_FALSE(RegistryType(registry, 2, buffers));
    EXPECT_FALSE(TableEntry(DistrictTypes, 21, buffers));
    EXPECT_FALSE(TableEntry(YieldTypes, -1, buffers));
    EXPECT_EQ(buffers.skippedInRecord(), 4);
    buffers.BeginRecord();
    EXPECT_EQ(buffers.skippedInRecord(), 0);
}

TEST(LookupTest, RecordLabelsNameThePositionPageAndName) {
    EXPECT_EQ(RecordLabel(Kinds(), 0, MakeNamedBlock(RecordKind::Building, 0, {"Harbor2"})),
              "第1条记录（建筑 Harbor2）");
    RecordBlock tech = testing::MakeBlock(RecordKind::TechCivic, 0, [](PayloadWriter& w) {
        w.PutInt(1);
        w.PutString("Code2");
    });
    EXPECT_EQ(RecordLabel(Kinds(), 4, tech), "第5条记录（科技市政 Code2）");
    GenerateResult result;
    result.skippedRecords = {"第1条记录（建筑 A）"};
    EXPECT_NE(result.WarningText().find("第1条记录（建筑 A）"), std::string::npos);
}

TEST(TemplateTest, FillsInOrderWithoutScanningArguments) {
    EXPECT_EQ(FillTemplate(" Cost=\"%d\" Name=\"LOC_%s_NAME\"", {"-5", "BUILDING_%s%d"}),
              " Cost=\"-5\" Name=\"LOC_BUILDING_%s%d_NAME\"");
    EXPECT_EQ(XmlEscape("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e'f");
    EXPECT_EQ(XmlEscape("纯文本"), "纯文本");
}

}  // namespace
}  // namespace vela
