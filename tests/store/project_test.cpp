/*
 * Drives CProject through saves, cursor moves and removals on a real project file in a temporary
 * directory, comparing the file with blocks built by the support helpers. The fixture loads the
 * reference registries, opens the file and loads a project that reports to a FakeWindow, whose
 * counters and lists record what was shown. RecordingMessageSink keeps every message and question.
 * A page's save is SaveRecord followed by CommitCurrent, which moves the cursor on and tells the
 * window. The cursor runs from 0 to count(), where count() is the end position that appends.
 * LoadTest writes files directly and reopens them.
 */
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

    // Destroys the project before the file it was loaded from, then reopens the same path, so each
    // reopen sees only what is on disk, as a restart would.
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
    bool Save(const std::string& name, RecordKind kind = KindOf("建筑")) {
        // SaveRecord writes at the cursor: over the current record when the cursor is on one,
        // otherwise as a new block at the end.
        return project->SaveRecord(kind, [&](PayloadWriter& w) {
            w.PutString(name);
            w.PutString(name + "名");
        });
    }

    // Save, then the after-save step, as a page's OK button does.
    void SaveAndCommit(const std::string& name, RecordKind kind = KindOf("建筑")) {
        ASSERT_TRUE(Save(name, kind));
        project->CommitCurrent();
    }

    std::string CurrentName() const {
        // Reads the first string of the block under the cursor, so current() must not be null
        // here.
        PayloadReader r(*project->current());
        return r.GetString();
    }

    std::vector<std::uint8_t> FileBytes() const { return ReadBytes(dir / "vela.dat"); }

    RecordBlock Expected(const std::string& name, int index,
                         RecordKind kind = KindOf("建筑")) const {
        // The index is the record's position in the chain, which its block header must match.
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
    // One record is exactly one block, starting at offset 0.
    EXPECT_EQ(FileBytes(), FileOf({Expected("A", 0)}));
    EXPECT_TRUE(project->AtEndPosition());
    // The window hears of the save once the cursor has moved on.
    EXPECT_EQ(window.saved, std::vector<int>{0});
    EXPECT_EQ(window.refills, 1);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ProjectTest, CursorWalkOverThreeRecords) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    SaveAndCommit("C");
    ASSERT_EQ(project->cursor(), 3);

    // From the end position, Previous moves onto the last record and shows it; a return of 1 means
    // it moved.
    EXPECT_EQ(project->Previous(), 1);
    EXPECT_EQ(project->cursor(), 2);
    EXPECT_EQ(window.shownRecords.back(), "C");
    EXPECT_EQ(project->Previous(), 1);
    EXPECT_EQ(window.shownRecords.back(), "B");
    EXPECT_EQ(project->Next(), 1);
    EXPECT_EQ(window.shownRecords.back(), "C");
    // Next off the last record moves to the end position, returns -1 and shows nothing, so
    // shownRecords keeps three entries.
    EXPECT_EQ(project->Next(), -1);
    EXPECT_EQ(project->cursor(), 3);
    EXPECT_EQ(window.shownRecords.size(), 3u);

    // Saving from the end position appends, so D takes index 3 after the untouched A, B and C.
    SaveAndCommit("D");
    EXPECT_EQ(FileBytes(),
              FileOf({Expected("A", 0), Expected("B", 1), Expected("C", 2), Expected("D", 3)}));
}

TEST_F(ProjectTest, PreviousDownToTheFirstRecordAndNoFurther) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    EXPECT_EQ(project->Previous(), 1);
    // Stepping onto the first record moves the cursor and shows A, yet returns -1, because no
    // earlier record remains.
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
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).At(5)->type, "BUILDING_B");
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).At(7)->type, "BUILDING_B2");
}

TEST_F(ProjectTest, SavingOnARecordOfAnotherKindIsRefused) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    project->Previous();  // on B, a building
    const auto before = FileBytes();
    const int entries = registries.Get(RegistryNamed("Building")).count();
    // A unit save with the cursor on a building is refused before anything is written or
    // registered.
    EXPECT_FALSE(Save("U", KindOf("单位")));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, "游标错误");
    EXPECT_EQ(messages.messages[0].second, kCursorText);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(project->cursor(), 1);
    EXPECT_EQ(project->count(), 2);
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).count(), entries);
}

TEST_F(ProjectTest, RemoveInTheMiddleMovesTheLaterRecordsDown) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    SaveAndCommit("C");
    project->Previous();
    project->Previous();  // on B
    window.shownRecords.clear();
    // Removing B returns 1; C moves down to index 1, and its block is rewritten at offset 4096
    // with that index.
    EXPECT_EQ(project->Remove(), 1);
    EXPECT_EQ(project->count(), 2);
    EXPECT_EQ(project->cursor(), 1);
    EXPECT_EQ(CurrentName(), "C");
    EXPECT_EQ(project->current()->index(), 1);
    EXPECT_EQ(FileBytes(), FileOf({Expected("A", 0), Expected("C", 1)}));
    // The record now under the cursor is shown.
    EXPECT_EQ(window.shownRecords, std::vector<std::string>{"C"});

    // A restart loads A and C.
    const int referenceBuildings = 3;
    // The reference rows are reloaded first, so the reopened project adds exactly its two
    // remaining records, and the cursor starts at the end position.
    testing::LoadTestReference(registries);
    OpenProject();
    ASSERT_EQ(project->count(), 2);
    EXPECT_EQ(project->cursor(), 2);
    EXPECT_EQ(PayloadReader(project->block(0)).GetString(), "A");
    EXPECT_EQ(PayloadReader(project->block(1)).GetString(), "C");
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).count(), referenceBuildings + 2);
}

TEST_F(ProjectTest, RemoveFirstAndLastAndAtTheEndPosition) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    SaveAndCommit("C");
    // At the end position: the last record goes, the cursor stays at the end.
    EXPECT_EQ(project->Remove(), 1);
    EXPECT_EQ(project->count(), 2);
    EXPECT_EQ(project->cursor(), 2);
    // Removing at the end position resets the window's page instead of showing a record.
    EXPECT_EQ(window.pageResets, 1);
    EXPECT_TRUE(project->AtEndPosition());

    // On the first record: the next one becomes first, at cursor 0.
    project->Previous();
    project->Previous();
    ASSERT_EQ(project->cursor(), 0);
    // Removing the first record keeps cursor 0, now on B, whose block becomes the whole file with
    // index 0.
    EXPECT_EQ(project->Remove(), 1);
    EXPECT_EQ(project->cursor(), 0);
    EXPECT_EQ(CurrentName(), "B");
    EXPECT_EQ(FileBytes(), FileOf({Expected("B", 0)}));

    // The only record: the project is empty.
    EXPECT_EQ(project->Remove(), 1);
    EXPECT_TRUE(project->empty());
    EXPECT_EQ(project->cursor(), 0);
    EXPECT_EQ(project->current(), nullptr);
    // With no records left, the file is empty, Remove returns 0 and both cursor moves return -1.
    EXPECT_TRUE(FileBytes().empty());
    EXPECT_EQ(project->Remove(), 0);
    EXPECT_EQ(project->Next(), -1);
    EXPECT_EQ(project->Previous(), -1);
}

TEST_F(ProjectTest, RemoveOnTheLastRecordShowsThePreviousOne) {
    SaveAndCommit("A");
    SaveAndCommit("B");
    project->Previous();  // on B, the last record
    ASSERT_EQ(project->cursor(), 1);
    // Removing the last record while on it moves the cursor back to the new last record rather
    // than to the end position.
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
    // MoveToEnd puts the cursor at count() while current() still yields the last record, C.
    project->MoveToEnd();
    EXPECT_EQ(project->cursor(), 3);
    EXPECT_EQ(CurrentName(), "C");
    SaveAndCommit("D");
    EXPECT_EQ(project->count(), 4);
    // Four 4096-byte blocks: D was appended, not written over A.
    EXPECT_EQ(FileBytes().size(), 4u * 4096);
}

TEST_F(ProjectTest, FullRegistryRefusesTheSave) {
    // Fills the Building registry to 999 entries, so the save's registration is the 1000th, the
    // most it accepts.
    while (registries.Get(RegistryNamed("Building")).count() < 999)
        registries.Get(RegistryNamed("Building")).Register("BUILDING_X", "X");
    EXPECT_TRUE(Save("A"));  // the 1000th entry
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).count(), 1000);
    const auto before = FileBytes();
    // A 1001st registration is refused with a message, and the file, the chain and the registry
    // all stay as they were.
    EXPECT_FALSE(Save("B"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, "超出上限");
    EXPECT_EQ(messages.messages[0].second,
              "超出本软件所能容纳的建筑和奇观数量，请新建工程或手动添加！");
    EXPECT_EQ(project->count(), 1);
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).count(), 1000);
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(ProjectTest, OverflowRefusesTheSaveAndChangesNothing) {
    SaveAndCommit("A");
    const auto before = FileBytes();
    const int entries = registries.Get(RegistryNamed("Building")).count();
    // A 5000-byte string cannot fit in one payload, so the writer overflows and the save is
    // refused before the file or a registry is touched.
    EXPECT_FALSE(project->SaveRecord(KindOf("建筑"), [](PayloadWriter& w) {
        w.PutString("A");
        w.PutString(std::string(5000, 'x'));
    }));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, "内容过于复杂");
    EXPECT_EQ(messages.messages[0].second, "您填写的内容过多或过于复杂，请精简后再试！");
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(project->count(), 1);
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).count(), entries);
}

TEST_F(ProjectTest, TextTheFileCannotHoldIsNamedAndSavedOnlyWhenTheModderAgrees) {
    // Ten bytes: B, a four-byte UTF-8 character, a NUL, C and a three-byte Hangul syllable; the
    // explicit length keeps the NUL and what follows it.
    const std::string name("B\xF0\x9F\x98\x80\0C한", 10);
    constexpr char kQuestion[] =
        "以下字符无法存入工程文件，保存后将变为“?”：\xF0\x9F\x98\x80 U+0000 한\n仍要保存吗？";

    // The first question is answered no, so that save is refused and nothing is written.
    messages.answers = {false};
    EXPECT_FALSE(Save(name));
    ASSERT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(messages.questions[0].second, kQuestion);
    EXPECT_EQ(project->count(), 0);
    EXPECT_TRUE(FileBytes().empty());

    // The same question is asked again, and this time the save goes ahead.
    SaveAndCommit(name);
    ASSERT_EQ(messages.questions.size(), 2u);
    EXPECT_EQ(messages.questions[1].second, kQuestion);
    // Nothing after the NUL is dropped: every lost character is one '?'.
    EXPECT_EQ(CurrentName(), "B??C?");
    // Text the file holds as it is asks nothing.
    SaveAndCommit("名称€");
    EXPECT_EQ(messages.questions.size(), 2u);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ProjectTest, AFailedWriteLeavesMemoryAsItWas) {
    SaveAndCommit("A");
    // Let the file grow no further than its one block.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, passing the size limit makes the write fail with EFBIG instead of
    // ending the test process.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // One block's worth, so appending B's block at offset 4096 passes the limit.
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
    // The newest Building entry is still A's, so B's registration was undone along with the failed
    // write.
    EXPECT_EQ(registries.Get(RegistryNamed("Building"))
                  .At(registries.Get(RegistryNamed("Building")).count())
                  ->type,
              "BUILDING_A");
}

TEST_F(ProjectTest, ASaveOnAProjectFileDeletedUnderItSaysSo) {
    SaveAndCommit("A");
    // Deletes the file under the open project; the message then names its full path.
    std::filesystem::remove(dir / "vela.dat");
    EXPECT_FALSE(Save("B"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(
        messages.messages[0].second,
        "写入工程文件失败！\n工程文件 " + (dir / "vela.dat").string() + " 已被删除，无法写入。");
    EXPECT_EQ(project->count(), 1);
    // Remove needs the file too, so it is refused and the record stays.
    EXPECT_EQ(project->Remove(), 0);
    EXPECT_EQ(project->count(), 1);
}

class LoadTest : public ProjectTest {};

TEST_F(LoadTest, PartialBlockAtTheEndIsIgnored) {
    project.reset();
    file.reset();
    auto bytes = FileOf({Expected("A", 0), Expected("B", 1), Expected("C", 2)});
    // 100 extra bytes after three whole blocks form a partial fourth block.
    bytes.resize(bytes.size() + 100, 0xAB);
    WriteBytes(dir / "vela.dat", bytes);
    OpenProject();
    EXPECT_EQ(project->count(), 3);
    EXPECT_EQ(project->cursor(), 3);
    // The cursor starts at the end position, while current() points at the last whole block.
    EXPECT_EQ(project->current(), &project->block(2));
}

TEST_F(LoadTest, RegistersEachRecordByItsKind) {
    project.reset();
    file.reset();
    // Builds a record led by an integer flag and then the two strings; the flag picks the registry
    // for kinds that share one record layout.
    auto ledByFlag = [](RecordKind kind, int flag, const std::string& e, const std::string& c) {
        return MakeBlock(kind, 0, [&](PayloadWriter& w) {
            w.PutInt(flag);
            w.PutString(e);
            w.PutString(c);
        });
    };
    // Builds a record with the given strings and a two-link tail; a civilization uses slots 0 and
    // 1, a leader slots 2 and 3, and each bool says whether that link is present.
    auto withTail = [](RecordKind kind, std::vector<std::string> strings, bool building,
                       bool unit) {
        return MakeBlock(kind, 0, [&](PayloadWriter& w) {
            for (const auto& s : strings) w.PutString(s);
            w.BeginTail();
            w.PutLink(building, kind == KindOf("文明") ? 0 : 2, "BUILDING_Y", "TRAIT_B");
            w.PutLink(unit, kind == KindOf("文明") ? 1 : 3, "UNIT_Z", "TRAIT_U");
            w.EndTail();
        });
    };
    WriteBytes(dir / "vela.dat", FileOf({
                                     MakeNamedBlock(KindOf("建筑"), 0, {"X", "甲"}),
                                     MakeNamedBlock(KindOf("奇观"), 1, {"W", "奇"}),
                                     withTail(KindOf("文明"), {"Rome2", "罗马2"}, true, false),
                                     withTail(KindOf("领袖"), {"Caesar"}, false, true),
                                     ledByFlag(KindOf("科技市政"), 0, "T", "科"),
                                     ledByFlag(KindOf("科技市政"), 1, "V", "市"),
                                     MakeNamedBlock(KindOf("单位"), 0, {"U", "兵"}),
                                     ledByFlag(KindOf("政体政策"), 0, "P", "策"),
                                     ledByFlag(KindOf("政体政策"), 1, "G", "政体"),
                                     MakeNamedBlock(KindOf("信条"), 0, {"B", "信"}),
                                     MakeNamedBlock(KindOf("条件"), 0, {"REQSET_A", "条件甲"}),
                                     MakeNamedBlock(KindOf("特性"), 0, {"MOD_A", "特性甲"}),
                                 }));
    OpenProject();
    EXPECT_EQ(project->count(), 12);
    struct Expect {
        const TypeRegistry& registry;
        std::vector<std::pair<std::string, std::string>> added;
    };
    // The wonder goes into the Building registry after the building, and flag 1 on a policy record
    // registers nothing; REQSET_A and MOD_A are kept without an added prefix.
    const Expect expectations[] = {
        {registries.Get(RegistryNamed("Building")), {{"BUILDING_X", "甲"}, {"BUILDING_W", "奇"}}},
        {registries.Get(RegistryNamed("Civilization")), {{"CIVILIZATION_Rome2", "罗马2"}}},
        {registries.Get(RegistryNamed("Technology")), {{"TECH_T", "科"}}},
        {registries.Get(RegistryNamed("Civic")), {{"CIVIC_V", "市"}}},
        {registries.Get(RegistryNamed("Unit")), {{"UNIT_U", "兵"}}},
        {registries.Get(RegistryNamed("Policy")),
         {{"POLICY_P", "策"}}},  // the government is not registered
        {registries.Get(RegistryNamed("RequirementSet")), {{"REQSET_A", "条件甲"}}},
        {registries.Get(RegistryNamed("Trait")), {{"MOD_A", "特性甲"}}},
    };
    for (const Expect& e : expectations) {
        // Each registry holds three reference rows, so entries added on load are numbered from 4.
        ASSERT_EQ(e.registry.count(), 3 + static_cast<int>(e.added.size()));
        for (std::size_t i = 0; i < e.added.size(); ++i) {
            const RegistryEntry* entry = e.registry.At(4 + static_cast<int>(i));
            EXPECT_EQ(entry->number, 4 + static_cast<int>(i));
            EXPECT_EQ(entry->type, e.added[i].first);
            EXPECT_EQ(entry->name, e.added[i].second);
        }
    }
    // Only present links are collected: the civilization's building link in slot 0 and the
    // leader's unit link in slot 3.
    EXPECT_EQ(project->traitLinks(),
              (std::vector<TraitLink>{{0, "BUILDING_Y", "TRAIT_B"}, {3, "UNIT_Z", "TRAIT_U"}}));
}

TEST_F(LoadTest, DamagedBlocksStayInTheChain) {
    project.reset();
    file.reset();
    RecordBlock longString = MakeNamedBlock(KindOf("建筑"), 0, {"A", "甲"});
    // The payload's first word is the first string's length; 3000 runs past used, so that string
    // reads as empty and the record registers as BUILDING_.
    StoreLE32(longString.payload(), 3000);  // runs past used
    RecordBlock hugeUsed = MakeNamedBlock(KindOf("单位"), 1, {"U", "兵"});
    // Even with used far above the payload, the strings read, so the unit still registers as
    // UNIT_U.
    hugeUsed.setUsed(1 << 30);
    RecordBlock unknownKind = MakeNamedBlock(KindOf("建筑"), 2, {"Q", "问"});
    // An unknown kind stays in the chain, but walking onto it shows no page.
    unknownKind.setKind(99);
    RecordBlock badTail = MakeNamedBlock(KindOf("文明"), 3, {"C", "文"});
    // Overwrites the tail's length word with 5000, so the civilization still registers but
    // contributes no links.
    StoreLE32(badTail.payload() + badTail.used() - 4, 5000);
    WriteBytes(dir / "vela.dat", FileOf({longString, hugeUsed, unknownKind, badTail}));
    OpenProject();
    EXPECT_EQ(project->count(), 4);
    EXPECT_TRUE(project->traitLinks().empty());
    EXPECT_EQ(registries.Get(RegistryNamed("Building")).At(4)->type,
              "BUILDING_");  // registered, position kept
    EXPECT_EQ(registries.Get(RegistryNamed("Unit")).At(4)->type, "UNIT_U");
    EXPECT_EQ(registries.Get(RegistryNamed("Civilization")).count(), 4);

    // Walking over them shows what can be shown and never the unknown kind's page.
    project->Previous();
    // The first Previous from the end position lands on the civilization record and shows page 2.
    EXPECT_EQ(window.shownPage, 2);
    window.shownPage = -1;
    project->Previous();
    EXPECT_EQ(window.shownPage, -1);
    // Past the unknown kind, the unit record with the huge used is shown on page 5, and the move
    // returns 1.
    EXPECT_EQ(project->Previous(), 1);
    EXPECT_EQ(window.shownPage, 5);
}

TEST_F(ProjectTest, ChainTraitLinksFollowTheChain) {
    const std::vector<TraitLink> kept = {{0, "BUILDING_A", "TRAIT_CIVILIZATION_BUILDING_A"},
                                         {1, "UNIT_B", "TRAIT_CIVILIZATION_UNIT_B"}};
    testing::AppendBlocks(dir / "vela.dat", {testing::LinksRecord(KindOf("文明"), kept)});
    OpenProject();
    // This extra link exists only in memory; ChainTraitLinks rebuilds the list from the chain's
    // blocks, so only the file's links come back.
    project->traitLinks().push_back({0, "BUILDING_GONE", "TRAIT_GONE"});
    EXPECT_EQ(project->ChainTraitLinks(), kept);
}

}  // namespace
}  // namespace vela
