#include "store/project.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "editor/kinds.h"
#include "platform/file.h"
#include "platform/messages.h"
#include "tests/support/test_support.h"

namespace vela {
namespace {

using testing::FakeWindow;
using testing::FileOf;
using testing::MakeBlock;
using testing::MakeNamedBlock;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr char kCursorText[] = "请点击下一个按钮直至该按钮为灰色再尝试该操作！";

class ProjectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::LoadTestReference(registries);
        OpenProject();
    }

    void OpenProject() {
        project.reset();
        file.reset();
        auto opened = ProjectFile::Open(dir / "vela.dat");
        ASSERT_TRUE(opened.file);
        file = std::move(opened.file);
        project = CProject::Load(Kinds(), *file, registries, messages);
        ASSERT_TRUE(project);
        project->SetWindow(&window);
    }

    // Saves a record led by the strings E and C, registered as its kind registers.
    bool Save(const std::string& name, RecordKind kind = RecordKind::Building) {
        return project->SaveRecord(Kinds()[static_cast<std::size_t>(kind)], [&](PayloadWriter& w) {
            w.PutString(name);
            w.PutString(name + "名");
        });
    }

    // Save, then the after-save step, as a page's OK button does.
    void SaveAndCommit(const std::string& name, RecordKind kind = RecordKind::Building) {
        ASSERT_TRUE(Save(name, kind));
        project->CommitCurrent();
    }

    std::string CurrentName() const {
        PayloadReader r(*project->current());
        return r.GetString();
    }

    std::vector<std::uint8_t> FileBytes() const { return ReadBytes(dir / "vela.dat"); }

    RecordBlock Expected(const std::string& name, int index,
                         RecordKind kind = RecordKind::Building) const {
        return MakeNamedBlock(kind, index, {name, name + "名"});
    }

    TempDir dir;
    Registries registries;
    FakeWindow window;
    RecordingMessageSink messages;
    std::unique_ptr<ProjectFile> file;
    std::unique_ptr<CProject> project;
};

TEST_F(ProjectTest, FirstSaveAppendsAtOffsetZeroAndEndsAtTheEndPosition) {
    SaveAndCommit("A");
    EXPECT_EQ(project->count(), 1);
    EXPECT_EQ(project->cursor(), 1);
    EXPECT_EQ(FileBytes(), FileOf({Expected("A", 0)}));
    EXPECT_FALSE(window.enabled(kButtonNext));
    EXPECT_TRUE(window.enabled(kButtonPrevious));
    EXPECT_TRUE(window.enabled(kButtonDelete));
    EXPECT_TRUE(window.enabled(kButtonGenerate));
    EXPECT_EQ(window.refills, 1);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ProjectTest, CursorWalkOverThreeRecords) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    SaveAndCommit("C");
    ASSERT_EQ(project->cursor(), 3);

    EXPECT_EQ(project->Previous(), 1);
    EXPECT_EQ(project->cursor(), 2);
    EXPECT_EQ(window.shownRecords.back(), "C");
    EXPECT_EQ(project->Previous(), 1);
    EXPECT_EQ(window.shownRecords.back(), "B");
    EXPECT_EQ(project->Next(), 1);
    EXPECT_EQ(window.shownRecords.back(), "C");
    EXPECT_EQ(project->Next(), -1);
    EXPECT_EQ(project->cursor(), 3);
    EXPECT_EQ(window.shownRecords.size(), 3u);

    SaveAndCommit("D");
    EXPECT_EQ(FileBytes(),
              FileOf({Expected("A", 0), Expected("B", 1), Expected("C", 2), Expected("D", 3)}));
}

TEST_F(ProjectTest, PreviousDownToTheFirstRecordAndNoFurther) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    EXPECT_EQ(project->Previous(), 1);
    EXPECT_EQ(project->Previous(), -1);
    EXPECT_EQ(project->cursor(), 0);
    EXPECT_EQ(window.shownRecords.back(), "A");
    const auto shown = window.shownRecords.size();
    EXPECT_EQ(project->Previous(), -1);  // nothing before the first record
    EXPECT_EQ(project->cursor(), 0);
    EXPECT_EQ(window.shownRecords.size(), shown);
}

TEST_F(ProjectTest, SavingOnARecordOfTheSameKindOverwritesItInPlace) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    SaveAndCommit("C");
    project->Previous();
    project->Previous();  // on B
    ASSERT_EQ(project->cursor(), 1);
    SaveAndCommit("B2");
    EXPECT_EQ(FileBytes(), FileOf({Expected("A", 0), Expected("B2", 1), Expected("C", 2)}));
    EXPECT_EQ(project->cursor(), 2);  // moved on and showing C
    EXPECT_EQ(window.shownRecords.back(), "C");
    // The overwritten record keeps its old entry too.
    EXPECT_EQ(registries.building.At(5)->type, "BUILDING_B");
    EXPECT_EQ(registries.building.At(7)->type, "BUILDING_B2");
}

TEST_F(ProjectTest, SavingOnARecordOfAnotherKindIsRefused) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    project->Previous();  // on B, a building
    const auto before = FileBytes();
    const int entries = registries.building.count();
    EXPECT_FALSE(Save("U", RecordKind::Unit));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, "游标错误");
    EXPECT_EQ(messages.messages[0].second, kCursorText);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(project->cursor(), 1);
    EXPECT_EQ(project->count(), 2);
    EXPECT_EQ(registries.building.count(), entries);
}

TEST_F(ProjectTest, RemoveInTheMiddleMovesTheLaterRecordsDown) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    SaveAndCommit("C");
    project->Previous();
    project->Previous();  // on B
    window.shownRecords.clear();
    EXPECT_EQ(project->Remove(), 1);
    EXPECT_EQ(project->count(), 2);
    EXPECT_EQ(project->cursor(), 1);
    EXPECT_EQ(CurrentName(), "C");
    EXPECT_EQ(project->current()->index(), 1);
    EXPECT_EQ(FileBytes(), FileOf({Expected("A", 0), Expected("C", 1)}));
    // The record now under the cursor is shown, and the buttons follow the cursor.
    EXPECT_EQ(window.shownRecords, std::vector<std::string>{"C"});
    EXPECT_TRUE(window.enabled(kButtonNext));
    EXPECT_TRUE(window.enabled(kButtonPrevious));
    EXPECT_TRUE(window.enabled(kButtonDelete));

    // A restart loads A and C.
    const int referenceBuildings = 3;
    testing::LoadTestReference(registries);
    OpenProject();
    ASSERT_EQ(project->count(), 2);
    EXPECT_EQ(project->cursor(), 2);
    EXPECT_EQ(PayloadReader(project->block(0)).GetString(), "A");
    EXPECT_EQ(PayloadReader(project->block(1)).GetString(), "C");
    EXPECT_EQ(registries.building.count(), referenceBuildings + 2);
}

TEST_F(ProjectTest, RemoveFirstAndLastAndAtTheEndPosition) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    SaveAndCommit("C");
    // At the end position: the last record goes, the cursor stays at the end.
    EXPECT_EQ(project->Remove(), 1);
    EXPECT_EQ(project->count(), 2);
    EXPECT_EQ(project->cursor(), 2);
    EXPECT_EQ(window.pageResets, 1);
    EXPECT_FALSE(window.enabled(kButtonNext));
    EXPECT_TRUE(window.enabled(kButtonPrevious));

    // On the first record: the next one becomes first, at cursor 0.
    project->Previous();
    project->Previous();
    ASSERT_EQ(project->cursor(), 0);
    EXPECT_EQ(project->Remove(), 1);
    EXPECT_EQ(project->cursor(), 0);
    EXPECT_EQ(CurrentName(), "B");
    EXPECT_EQ(FileBytes(), FileOf({Expected("B", 0)}));
    EXPECT_FALSE(window.enabled(kButtonPrevious));
    EXPECT_TRUE(window.enabled(kButtonNext));

    // The only record: the project is empty and nothing is offered.
    EXPECT_EQ(project->Remove(), 1);
    EXPECT_TRUE(project->empty());
    EXPECT_EQ(project->cursor(), 0);
    EXPECT_EQ(project->current(), nullptr);
    EXPECT_TRUE(FileBytes().empty());
    for (int id : {kButtonDelete, kButtonGenerate, kButtonPrevious, kButtonNext})
        EXPECT_FALSE(window.enabled(id)) << id;
    EXPECT_EQ(project->Remove(), 0);
    EXPECT_EQ(project->Next(), -1);
    EXPECT_EQ(project->Previous(), -1);
}

TEST_F(ProjectTest, RemoveOnTheLastRecordShowsThePreviousOne) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    project->Previous();  // on B, the last record
    ASSERT_EQ(project->cursor(), 1);
    EXPECT_EQ(project->Remove(), 1);
    EXPECT_EQ(project->cursor(), 0);
    EXPECT_EQ(CurrentName(), "A");
    EXPECT_EQ(window.shownRecords.back(), "A");
}

TEST_F(ProjectTest, NewRecordMovesToTheEndSoTheNextSaveAppends) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    SaveAndCommit("C");
    project->Previous();
    project->Previous();
    project->Previous();
    ASSERT_EQ(project->cursor(), 0);
    project->MoveToEnd();
    EXPECT_EQ(project->cursor(), 3);
    EXPECT_EQ(CurrentName(), "C");
    SaveAndCommit("D");
    EXPECT_EQ(project->count(), 4);
    EXPECT_EQ(FileBytes().size(), 4u * 4096);
}

TEST_F(ProjectTest, FullRegistryRefusesTheSave) {
    while (registries.building.count() < 999) registries.building.Register("BUILDING_X", "X");
    EXPECT_TRUE(Save("A"));  // the 1000th entry
    EXPECT_EQ(registries.building.count(), 1000);
    const auto before = FileBytes();
    EXPECT_FALSE(Save("B"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, "超出上限");
    EXPECT_EQ(messages.messages[0].second,
              "超出本软件所能容纳的建筑和奇观数量，请新建工程或手动添加！");
    EXPECT_EQ(project->count(), 1);
    EXPECT_EQ(registries.building.count(), 1000);
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(ProjectTest, OverflowRefusesTheSaveAndChangesNothing) {
    SaveAndCommit("A");
    const auto before = FileBytes();
    const int entries = registries.building.count();
    EXPECT_FALSE(project->SaveRecord(Kinds()[0], [](PayloadWriter& w) {
        w.PutString("A");
        w.PutString(std::string(5000, 'x'));
    }));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, "内容过于复杂");
    EXPECT_EQ(messages.messages[0].second, "您填写的内容过多或过于复杂，请精简后再试！");
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(project->count(), 1);
    EXPECT_EQ(registries.building.count(), entries);
}

TEST_F(ProjectTest, AFailedWriteLeavesMemoryAsItWas) {
    SaveAndCommit("A");
    // Let the file grow no further than its one block.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = Save("B");
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].second, "写入工程文件失败！\n文件过大（File too large）");
    EXPECT_EQ(project->count(), 1);
    EXPECT_EQ(project->cursor(), 1);
    EXPECT_EQ(registries.building.At(registries.building.count())->type, "BUILDING_A");
}

TEST_F(ProjectTest, ASaveOnAProjectFileDeletedUnderItSaysSo) {
    SaveAndCommit("A");
    std::filesystem::remove(dir / "vela.dat");
    EXPECT_FALSE(Save("B"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(
        messages.messages[0].second,
        "写入工程文件失败！\n工程文件 " + (dir / "vela.dat").string() + " 已被删除，无法写入。");
    EXPECT_EQ(project->count(), 1);
    EXPECT_EQ(project->Remove(), 0);
    EXPECT_EQ(project->count(), 1);
}

class LoadTest : public ProjectTest {};

TEST_F(LoadTest, PartialBlockAtTheEndIsIgnored) {
    project.reset();
    file.reset();
    auto bytes = FileOf({Expected("A", 0), Expected("B", 1), Expected("C", 2)});
    bytes.resize(bytes.size() + 100, 0xAB);
    WriteBytes(dir / "vela.dat", bytes);
    OpenProject();
    EXPECT_EQ(project->count(), 3);
    EXPECT_EQ(project->cursor(), 3);
    EXPECT_EQ(project->current(), &project->block(2));
}

TEST_F(LoadTest, RegistersEachRecordByItsKind) {
    project.reset();
    file.reset();
    auto ledByFlag = [](RecordKind kind, int flag, const std::string& e, const std::string& c) {
        return MakeBlock(kind, 0, [&](PayloadWriter& w) {
            w.PutInt(flag);
            w.PutString(e);
            w.PutString(c);
        });
    };
    auto withTail = [](RecordKind kind, std::vector<std::string> strings, bool building,
                       bool unit) {
        return MakeBlock(kind, 0, [&](PayloadWriter& w) {
            for (const auto& s : strings) w.PutString(s);
            w.BeginTail();
            w.PutLink(building, kind == RecordKind::Civilization ? 0 : 2, "BUILDING_Y", "TRAIT_B");
            w.PutLink(unit, kind == RecordKind::Civilization ? 1 : 3, "UNIT_Z", "TRAIT_U");
            w.EndTail();
        });
    };
    WriteBytes(dir / "vela.dat",
               FileOf({
                   MakeNamedBlock(RecordKind::Building, 0, {"X", "甲"}),
                   MakeNamedBlock(RecordKind::Wonder, 1, {"W", "奇"}),
                   withTail(RecordKind::Civilization, {"Rome2", "罗马2"}, true, false),
                   withTail(RecordKind::Leader, {"Caesar"}, false, true),
                   ledByFlag(RecordKind::TechCivic, 0, "T", "科"),
                   ledByFlag(RecordKind::TechCivic, 1, "V", "市"),
                   MakeNamedBlock(RecordKind::Unit, 0, {"U", "兵"}),
                   ledByFlag(RecordKind::PolicyGovernment, 0, "P", "策"),
                   ledByFlag(RecordKind::PolicyGovernment, 1, "G", "政体"),
                   MakeNamedBlock(RecordKind::BeliefReligion, 0, {"B", "信"}),
                   MakeNamedBlock(RecordKind::RequirementSet, 0, {"REQSET_A", "条件甲"}),
                   MakeNamedBlock(RecordKind::Trait, 0, {"MOD_A", "特性甲"}),
               }));
    OpenProject();
    EXPECT_EQ(project->count(), 12);
    struct Expect {
        const TypeRegistry& registry;
        std::vector<std::pair<std::string, std::string>> added;
    };
    const Expect expectations[] = {
        {registries.building, {{"BUILDING_X", "甲"}, {"BUILDING_W", "奇"}}},
        {registries.civilization, {{"CIVILIZATION_Rome2", "罗马2"}}},
        {registries.technology, {{"TECH_T", "科"}}},
        {registries.civic, {{"CIVIC_V", "市"}}},
        {registries.unit, {{"UNIT_U", "兵"}}},
        {registries.policy, {{"POLICY_P", "策"}}},  // the government is not registered
        {registries.requirementSet, {{"REQSET_A", "条件甲"}}},
        {registries.trait, {{"MOD_A", "特性甲"}}},
    };
    for (const Expect& e : expectations) {
        ASSERT_EQ(e.registry.count(), 3 + static_cast<int>(e.added.size()));
        for (std::size_t i = 0; i < e.added.size(); ++i) {
            const RegistryEntry* entry = e.registry.At(4 + static_cast<int>(i));
            EXPECT_EQ(entry->number, 4 + static_cast<int>(i));
            EXPECT_EQ(entry->type, e.added[i].first);
            EXPECT_EQ(entry->name, e.added[i].second);
        }
    }
    EXPECT_EQ(project->traitLinks(),
              (std::vector<TraitLink>{{0, "BUILDING_Y", "TRAIT_B"}, {3, "UNIT_Z", "TRAIT_U"}}));
}

TEST_F(LoadTest, DamagedBlocksStayInTheChain) {
    project.reset();
    file.reset();
    RecordBlock longString = MakeNamedBlock(RecordKind::Building, 0, {"A", "甲"});
    StoreLE32(longString.payload(), 3000);  // runs past used
    RecordBlock hugeUsed = MakeNamedBlock(RecordKind::Unit, 1, {"U", "兵"});
    hugeUsed.setUsed(1 << 30);
    RecordBlock unknownKind = MakeNamedBlock(RecordKind::Building, 2, {"Q", "问"});
    unknownKind.setKind(99);
    RecordBlock badTail = MakeNamedBlock(RecordKind::Civilization, 3, {"C", "文"});
    StoreLE32(badTail.payload() + badTail.used() - 4, 5000);
    WriteBytes(dir / "vela.dat", FileOf({longString, hugeUsed, unknownKind, badTail}));
    OpenProject();
    EXPECT_EQ(project->count(), 4);
    EXPECT_TRUE(project->traitLinks().empty());
    EXPECT_EQ(registries.building.At(4)->type, "BUILDING_");  // registered, position kept
    EXPECT_EQ(registries.unit.At(4)->type, "UNIT_U");
    EXPECT_EQ(registries.civilization.count(), 4);

    // Walking over them shows what can be shown and never the unknown kind's page.
    project->Previous();
    EXPECT_EQ(window.shownPage, 2);
    window.shownPage = -1;
    project->Previous();
    EXPECT_EQ(window.shownPage, -1);
    EXPECT_EQ(project->Previous(), 1);
    EXPECT_EQ(window.shownPage, 5);
}

TEST_F(ProjectTest, RebuildTraitLinksFollowsTheChain) {
    project->traitLinks().push_back({0, "BUILDING_GONE", "TRAIT_GONE"});
    project->RebuildTraitLinks();
    EXPECT_TRUE(project->traitLinks().empty());
}

}  // namespace
}  // namespace vela
