#include "editor/check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "editor/kinds.h"
#include "generator/belief_religion_record.h"
#include "generator/building_record.h"
#include "generator/civilization_record.h"
#include "generator/leader_record.h"
#include "generator/policy_government_record.h"
#include "generator/requirement_set_record.h"
#include "generator/tech_civic_record.h"
#include "generator/trait_record.h"
#include "generator/unit_record.h"
#include "generator/wonder_record.h"
#include "platform/messages.h"
#include "store/identity_file.h"
#include "tests/support/test_support.h"
#include "vocabulary/reference.h"

namespace vela {
namespace {

namespace fs = std::filesystem;

class CheckTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        rules_ = new std::optional<GameRules>(GameRules::Load(
            fs::path(VELA_SOURCE_DIR) / "data" / std::string(kGameRulesFile), error));
        ASSERT_TRUE(*rules_) << error;
    }
    static void TearDownTestSuite() {
        delete rules_;
        rules_ = nullptr;
    }

    void SetUp() override {
        std::string error;
        auto db = SqliteReference::Open(fs::path(VELA_SOURCE_DIR) / "data/reference.sql", error);
        ASSERT_TRUE(db) << error;
        ASSERT_TRUE(LoadReference(*db, registries_, error)) << error;
    }

    // Checks the project of `blocks`, after `edit` has done what a user would before checking.
    std::vector<CheckedProblem> Check(const std::vector<RecordBlock>& blocks,
                                      const std::function<void(CProject&)>& edit = nullptr) {
        project_ =
            CProject::FromBytes(Kinds(), testing::FileOf(blocks), registries_, messages_, nullptr);
        EXPECT_TRUE(project_);
        if (!project_) return {};
        if (edit) edit(*project_);
        return CheckProject(*project_, {"Mod", "作者", "描述", dir_.path().string(), "模组"},
                            **rules_);
    }

    template <class R, class L>
    static RecordBlock Encoded(std::string_view caption, const L& layout, const R& record) {
        return testing::MakeBlock(KindOf(caption), 0,
                                  [&](PayloadWriter& w) { layout.Encode(record, w); });
    }

    // An entry of `registry` that neither the game nor a record of the project defines, as a
    // deleted record leaves it until the project is opened again; its position.
    int Gone(RegistryId registry, std::string type) {
        TypeRegistry& entries = registries_.Get(registry);
        entries.Register(std::move(type), "已删除");
        return entries.count();
    }

    static BuildingRecord Harbor() {
        BuildingRecord b;
        b.english = "Harbor2";
        b.chinese = "港口";
        b.description = "描述";
        return b;
    }

    static RecordBlock Leader(std::string_view english, std::vector<std::string> aiLines) {
        LeaderRecord l;
        l.english = english;
        l.chinese = "领袖";
        l.aiLines = std::move(aiLines);
        return Encoded("领袖", kLeaderLayout, l);
    }

    static RecordBlock Building(std::string_view english) {
        return testing::MakeBlock(KindOf("建筑"), 0, [english](PayloadWriter& w) {
            w.PutString(english);
            w.PutString("港口");
            w.PutString("描述");
        });
    }

    static RecordBlock Civilization(std::string_view english, int citiesNamed) {
        CivilizationRecord c;
        c.english = english;
        c.chinese = "维拉";
        c.description = "描述";
        for (std::size_t i = 0; i < c.cityNames.size(); ++i)
            c.cityNames[i] = static_cast<int>(i) < citiesNamed ? "维拉城" + std::to_string(i + 1)
                                                               : "城市" + std::to_string(i + 1);
        return testing::MakeBlock(KindOf("文明"), 0, [&c](PayloadWriter& w) {
            kCivilizationLayout.Encode(c, w);
            w.BeginTail();
            w.EndTail();
        });
    }

    // A trait of the first modifier type that takes arguments, saved with or without one.
    RecordBlock Trait(bool withArguments, std::string_view name = "Amount",
                      std::string_view value = "1") {
        const TypeRowList& types = registries_.Get(CatalogueNamed("ModifierTypes"));
        TraitRecord t;
        t.name = "VELA_TRAIT";
        t.description = "特性";
        while (t.modifierType.line < static_cast<int>(types.size()) &&
               types[static_cast<std::size_t>(t.modifierType.line)].args[0].empty())
            ++t.modifierType.line;
        if (withArguments)
            t.argumentRows = FillTemplate(kModifierArgumentRow, {"VELA_TRAIT", name, value});
        return testing::MakeBlock(KindOf("特性"), 0,
                                  [&t](PayloadWriter& w) { kTraitLayout.Encode(t, w); });
    }

    // A government with its numbers as typed and a military slot granted.
    static RecordBlock Government(std::string_view intolerance, std::string_view slots) {
        PolicyGovernmentRecord g;
        g.kind = 1;
        g.english = "Junta3";
        g.chinese = "军政府";
        g.bonusShort = g.bonusLong = g.inherentBonus = "加成";
        g.intolerance = intolerance;
        g.influencePoints = g.influenceThreshold = g.envoys = "1";
        g.military = 1;
        g.militarySlots = slots;
        return testing::MakeBlock(KindOf("政体政策"), 0,
                                  [&g](PayloadWriter& w) { kPolicyGovernmentLayout.Encode(g, w); });
    }

    static std::string Warnings(const std::vector<CheckedProblem>& problems) {
        std::string text;
        for (const CheckedProblem& p : problems)
            if (!p.error)
                text +=
                    std::to_string(p.record) + " " + std::to_string(p.field) + " " + p.text + "\n";
        return text;
    }

    static std::string Errors(const std::vector<CheckedProblem>& problems) {
        std::string text;
        for (const CheckedProblem& p : problems)
            if (p.error) text += p.text + "\n";
        return text;
    }

    static std::optional<GameRules>* rules_;
    testing::TempDir dir_;
    Registries registries_;
    RecordingMessageSink messages_;
    std::unique_ptr<CProject> project_;
};

std::optional<GameRules>* CheckTest::rules_ = nullptr;

TEST_F(CheckTest, SoundBuildingsHaveNoError) {
    const auto problems = Check({Building("Harbor2"), Building("Harbor3")});
    EXPECT_EQ(Errors(problems), "");
}

// Each repeated row is told once, from the later record, naming the earlier one and the field
// that made the key.
TEST_F(CheckTest, RepeatedEnglishNameNamesBothRecordsAndTheField) {
    const auto problems = Check({Building("Harbor2"), Building("Harbor3"), Building("Harbor2")});
    ASSERT_FALSE(problems.empty());
    const CheckedProblem& first = problems.front();
    EXPECT_TRUE(first.error);
    EXPECT_EQ(first.record, 2);
    EXPECT_EQ(first.field, 1006);
    EXPECT_EQ(first.text,
              "第 3 条 建筑 Harbor2 · 英文名称：`Types` 中已有 BUILDING_Harbor2（第 1 条 建筑 "
              "Harbor2）；请给其中一条换一个名称");
    // The name repeats in `Types` and `Buildings`: one mistake, told once.
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const CheckedProblem& p) { return p.error; }),
              1);
    // A name the game has already is one mistake too.
    const auto taken = Check({testing::MakeBlock(KindOf("建筑"), 0, [](PayloadWriter& w) {
        w.PutString("MONUMENT");
        w.PutString("纪念碑");
        w.PutString("描述");
    })});
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(
        taken.front().text,
        "第 1 条 建筑 MONUMENT · 英文名称：`Types` 中游戏已有 BUILDING_MONUMENT；请换一个名称");
    EXPECT_EQ(
        std::count_if(taken.begin(), taken.end(), [](const CheckedProblem& p) { return p.error; }),
        1);
}

// A value the game refuses names the field it came from, where one field writes the column; a
// column that several fields write names the record only.
TEST_F(CheckTest, RefusedValuesNameTheirField) {
    struct Case {
        std::string name;
        RecordBlock block;
        int field;
        std::string says;
    };
    const Case cases[] = {
        {"sound", Government("1", "1"), -1, ""},
        {"not a whole number", Government("1.5", "1"), 1011,
         "第 2 条 政体政策 Junta3 · 政体敌视度：`Governments` 列 OtherGovernmentIntolerance 的值 "
         "“-1.5” 不是整数；请改正这一项"},
        {"slots emptied", Government("1", ""), 0,
         "第 2 条 政体政策 Junta3 · `Government_SlotCounts` 列 NumSlots 的值 “” 不是整数"},
    };
    for (const Case& c : cases) {
        const auto problems = Check({Building("Harbor2"), c.block});
        std::string errors;
        for (const CheckedProblem& p : problems)
            if (p.error) errors += std::to_string(p.field) + " " + p.text + "\n";
        EXPECT_EQ(errors, c.field < 0 ? "" : std::to_string(c.field) + " " + c.says + "\n")
            << c.name;
    }
}

// Each kind names the field behind a value the game cannot take: a prerequisite naming an entry
// that is gone, a number typed as text, a choice outside its list, a name the game has.
TEST_F(CheckTest, EachKindNamesTheFieldOfAValueTheGameCannotTake) {
    const int technology = Gone(RegistryNamed("Technology"), "TECH_VELA_GONE");
    const int civic = Gone(RegistryNamed("Civic"), "CIVIC_VELA_GONE");
    const int policy = Gone(RegistryNamed("Policy"), "POLICY_VELA_GONE");
    const int set = Gone(RegistryNamed("RequirementSet"), "VELA_SET_GONE");

    BuildingRecord building = Harbor();
    building.technology.line = technology;
    WonderRecord wonder;
    wonder.english = "Tower2";
    wonder.civic.line = civic;
    CivilizationRecord civilization;
    civilization.english = "Vela";
    civilization.riverBias = 1;
    civilization.riverTier = "高";
    TechCivicRecord tech;
    tech.english = "Sails2";
    tech.cost = "很多";
    tech.treeRow = "0";
    UnitRecord unit;
    unit.english = "Scout2";
    unit.baseMoves = "快";
    unit.cost = unit.sightRange = unit.maintenance = "1";
    PolicyGovernmentRecord obsolete;
    obsolete.english = "Levy2";
    obsolete.obsoletePolicy.line = policy;
    BeliefReligionRecord belief;
    belief.beliefEnglish = "Faith2";
    belief.beliefClass = 99;  // outside the list, as only a damaged record holds
    RequirementSetRecord requirementSet;
    requirementSet.name = "PLAYER_IS_HUMAN";
    TraitRecord trait;
    trait.name = "VELA_TRAIT";
    trait.subject.line = set;

    struct Case {
        std::string kind;
        RecordBlock block;
        int field;
        std::string says;  // what the error says after the record's title: the field, the fault
    };
    const Case cases[] = {
        {"building", Encoded("建筑", kBuildingLayout, building), building::kTechnology,
         "前置科技：`Buildings` 外键 PrereqTech = (TECH_VELA_GONE)"},
        {"wonder", Encoded("奇观", kWonderLayout, wonder), wonder::kCivic,
         "前置市政：`Buildings` 外键 PrereqCivic = (CIVIC_VELA_GONE)"},
        {"civilization", Encoded("文明", kCivilizationLayout, civilization),
         civilization::kRiverTier, "河流关联度：`StartBiasRivers` 列 Tier 的值 “高” 不是整数"},
        {"leader", Leader("Vela2", {"3:0:多:L:产出:YIELD_FOOD"}), leader::kAiLines,
         "AI偏好：`AiFavoredItems` 列 Value 的值 “多” 不是整数"},
        {"technology", Encoded("科技市政", kTechCivicLayout, tech), tech_civic::kCost,
         "完成花费：`Technologies` 列 Cost 的值 “很多” 不是整数"},
        {"unit", Encoded("单位", kUnitLayout, unit), unit::kBaseMoves,
         "基础移动：`Units` 列 BaseMoves 的值 “快” 不是整数"},
        {"policy", Encoded("政体政策", kPolicyGovernmentLayout, obsolete),
         policy_government::kObsoletePolicy,
         "过时政策：`ObsoletePolicies` 外键 ObsoletePolicy = (POLICY_VELA_GONE)"},
        {"belief", Encoded("信条", kBeliefReligionLayout, belief), belief_religion::kBeliefClass,
         "信条类型：`Beliefs` 列 BeliefClassType 不能为空"},
        {"requirement set", Encoded("条件", kRequirementSetLayout, requirementSet),
         requirement_set::kName, "条件集名称：`RequirementSets` 中游戏已有 PLAYER_IS_HUMAN"},
        {"trait", Encoded("特性", kTraitLayout, trait), trait::kSubject,
         "特性条件：`Modifiers` 外键 SubjectRequirementSetId = (VELA_SET_GONE)"},
    };
    for (const Case& c : cases) {
        const auto problems = Check({c.block});
        std::vector<const CheckedProblem*> errors;
        for (const CheckedProblem& p : problems)
            if (p.error) errors.push_back(&p);
        ASSERT_EQ(errors.size(), 1u) << c.kind << "\n" << Errors(problems);
        EXPECT_EQ(errors[0]->record, 0) << c.kind;
        EXPECT_EQ(errors[0]->field, c.field) << c.kind << "\n" << errors[0]->text;
        EXPECT_NE(errors[0]->text.find(" · " + c.says), std::string::npos) << errors[0]->text;
    }
}

// Two records that write one key: two traits of one name, two sets whose requirements share a
// name but not a type. The game refuses the second row; the later record is told, with the
// earlier one and the field that names the key.
TEST_F(CheckTest, TwoRecordsWritingOneKeyAreToldOnTheLaterRecord) {
    TraitRecord trait;
    trait.name = "T_NOARG";
    trait.description = "特性";
    // Identical records write identical rows, which go once; these differ in their type.
    TraitRecord other = trait;
    const TypeRowList& types = registries_.Get(CatalogueNamed("ModifierTypes"));
    while (types[static_cast<std::size_t>(other.modifierType.line)].type == types[0].type)
        ++other.modifierType.line;
    const auto set = [](std::string_view name, int type) {
        RequirementSetRecord r;
        r.name = name;
        r.description = "条件集";
        r.requirements.push_back({});
        r.requirements.back().type.line = type;
        r.entries.push_back("NEAR:类型");
        return Encoded("条件", kRequirementSetLayout, r);
    };
    struct Case {
        std::string name;
        std::vector<RecordBlock> blocks;
        int field;
        std::string says;
    };
    const Case cases[] = {
        {"traits",
         {Encoded("特性", kTraitLayout, trait), Encoded("特性", kTraitLayout, other)},
         trait::kName,
         "`Modifiers` 中已有 T_NOARG（第 1 条 特性 T_NOARG）"},
        {"requirements",
         {set("SET_A", 0), set("SET_B", 1)},
         requirement_set::kRequirements,
         "（第 1 条 条件 SET_A）"},
    };
    for (const Case& c : cases) {
        const auto problems = Check(c.blocks);
        ASSERT_FALSE(problems.empty()) << c.name;
        const CheckedProblem& first = problems.front();
        EXPECT_TRUE(first.error) << c.name;
        EXPECT_EQ(first.record, 1) << c.name;
        EXPECT_EQ(first.field, c.field) << c.name << "\n" << first.text;
        EXPECT_NE(first.text.find(c.says), std::string::npos) << first.text;
    }
}

// A building whose prerequisite or replaced building was deleted names a building that neither
// the game nor the project defines any more: the game refuses the row.
TEST_F(CheckTest, ABuildingNamingADeletedBuildingIsToldOnItsField) {
    using Pick = BuildingRecord::BuildingLine BuildingRecord::*;
    struct Case {
        std::string name;
        Pick pick;
        int field;
        std::string says;
    };
    const Case cases[] = {
        {"prerequisite", &BuildingRecord::prereqBuilding, building::kPrereqBuilding,
         "第 1 条 建筑 Harbor2 · 前置建筑：`BuildingPrereqs` 外键 PrereqBuilding = (BUILDING_Gone) "
         "指向 Buildings(BuildingType) 中不存在的行：游戏和本文件都没有定义它；它指向的条目已不在"
         "游戏或工程中，请重新选择"},
        {"replaced", &BuildingRecord::replaces, building::kReplaces,
         "第 1 条 建筑 Harbor2 · 替换建筑：`BuildingReplaces` 外键 ReplacesBuildingType = "
         "(BUILDING_Gone) 指向 Buildings(BuildingType) 中不存在的行：游戏和本文件都没有定义它；它"
         "指向的条目已不在游戏或工程中，请重新选择"},
    };
    for (const Case& c : cases) {
        // Harbor2 and Gone enter the registry after the entries there now.
        BuildingRecord harbor = Harbor();
        (harbor.*c.pick).line = registries_.Get(RegistryNamed("Building")).count() + 2;
        const auto problems = Check({Encoded("建筑", kBuildingLayout, harbor), Building("Gone")},
                                    [](CProject& project) { ASSERT_EQ(project.Remove(), 1); });
        std::vector<std::string> errors;
        for (const CheckedProblem& p : problems)
            if (p.error)
                errors.push_back(std::to_string(p.record) + " " + std::to_string(p.field) + " " +
                                 p.text);
        EXPECT_EQ(errors, std::vector<std::string>{"0 " + std::to_string(c.field) + " " + c.says})
            << c.name;
    }
}

// The game's database takes an AI list under two systems (the AiLists rows leave AgendaType NULL,
// so their key never repeats), but the AI reads the one list under both, each with the other's
// items: a warning on the record of the later line, naming the earlier and the AI field.
TEST_F(CheckTest, OneAiListUnderTwoSystemsIsToldOnTheAiField) {
    const std::string buildings = "0:0::L:建筑:宫殿";
    const std::string yields = "3:0:5:L:产出:YIELD_FOOD";
    struct Case {
        std::string name;
        std::vector<RecordBlock> leaders;
        std::string says;  // empty: nothing to tell
    };
    const Case cases[] = {
        {"two leaders",
         {Leader("Alpha", {buildings}), Leader("Beta", {yields})},
         "第 2 条 领袖 Beta · AI偏好：`AiLists` 中 L 在这里是 System Yields，另一处是 System "
         "Buildings（第 1 条 领袖 Alpha）；"},
        {"one leader",
         {Leader("Alpha", {buildings, yields})},
         "第 1 条 领袖 Alpha · AI偏好：`AiLists` 中 L 在这里是 System Yields，另一处是 System "
         "Buildings（本条）；"},
        {"one list shared under one system",
         {Leader("Alpha", {yields}), Leader("Beta", {yields})},
         ""},
    };
    for (const Case& c : cases) {
        const auto problems = Check(c.leaders);
        EXPECT_EQ(Errors(problems), "") << c.name;
        std::vector<std::string> told;
        for (const CheckedProblem& p : problems)
            if (p.field == leader::kAiLines) told.push_back(p.text);
        if (c.says.empty()) {
            EXPECT_TRUE(told.empty()) << c.name << "\n" << Warnings(problems);
            continue;
        }
        ASSERT_EQ(told.size(), 1u) << c.name << "\n" << Warnings(problems);
        EXPECT_TRUE(told[0].starts_with(c.says)) << c.name << "\n" << told[0];
        EXPECT_NE(told[0].find("请给其中一处换一个名称"), std::string::npos) << told[0];
    }
}

// What the game takes but the modder hardly meant is a warning on the record and the field to
// mend; a record without such a thing has none.
TEST_F(CheckTest, WarningsNameTheRecordAndTheField) {
    struct Case {
        std::string name;
        RecordBlock block;
        int field;  // -1: no warning
        std::string says;
    };
    const Case cases[] = {
        {"sound name", Building("Harbor2"), -1, ""},
        {"space", Building("My Hall"), 1006, "英文名称：“My Hall”中有空格"},
        {"chinese", Building("会堂"), 1006, "“会堂”中有中文或其他非ASCII字符"},
        {"symbol", Building("Hall-2"), 1006, "字母、数字和下划线以外的符号"},
        {"cities left", Civilization("Vela", 3), 1020,
         "17 个城市名称仍是页面的占位文字（城市4…城市20）"},
        {"arguments missing", Trait(false), 1013, "带参数，保存时却一个参数也没有填写"},
        {"arguments given", Trait(true), -1, ""},
        // A value typed over a list: one the game has is taken as it is.
        {"typed, unknown", Trait(true, "UnitType", "UNIT_SCOUTT"), 1013,
         "参数 UnitType 的值 UNIT_SCOUTT 不是列表中的一项，游戏和本工程中都没有这个标识"},
        {"typed, the game's", Trait(true, "UnitType", "UNIT_SCOUT"), -1, ""},
        {"typed, a free value", Trait(true, "Amount", "UNIT_SCOUTT"), -1, ""},
    };
    for (const Case& c : cases) {
        const auto problems = Check({c.block});
        const std::string warnings = Warnings(problems);
        if (c.field < 0) {
            EXPECT_EQ(warnings, "") << c.name;
            continue;
        }
        bool found = false;
        for (const CheckedProblem& p : problems)
            if (!p.error && p.field == c.field && p.record == 0 &&
                p.text.find(c.says) != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << c.name << "\n" << warnings;
    }
}

// The citizens have no fields on the page: their placeholders are told, without a field.
TEST_F(CheckTest, CitizenPlaceholdersAreToldForEachCivilization) {
    const auto problems = Check({Civilization("Vela", 20)});
    std::vector<std::string> warnings;
    for (const CheckedProblem& p : problems)
        if (!p.error) warnings.push_back(std::to_string(p.field) + " " + p.text);
    ASSERT_EQ(warnings.size(), 1u) << Warnings(problems);
    EXPECT_TRUE(warnings[0].starts_with("0 第 1 条 文明 Vela · 40 个市民名称是占位文字"))
        << warnings[0];
}

// The command-line check reads the project and the identity kept beside it; what keeps it from
// running is never "no problems".
TEST_F(CheckTest, TheCommandLineCheckSaysWhyItCannotRun) {
    std::string error;
    auto reference = SqliteReference::Open(fs::path(VELA_SOURCE_DIR) / "data/reference.sql", error);
    ASSERT_TRUE(reference) << error;
    const fs::path project = dir_ / "vela.dat";
    const std::optional<GameRules> none;
    struct Case {
        std::string name;
        bool rules, reference, project;
        std::string identityName;  // empty: no identity file
        int status;
        std::string out;  // its first line
        std::string err;  // a part of it
    };
    const Case cases[] = {
        {"rules damaged", false, true, true, "", kCheckCannotRun, "", "游戏规则数据无法读取"},
        {"no reference", true, false, true, "", kCheckCannotRun, "", "参考数据库无法打开"},
        {"no project", true, true, false, "", kCheckCannotRun, "", "找不到工程文件"},
        {"sound", true, true, true, "", kCheckPassed, "", ""},
        {"the kept name", true, true, true, "A/B", kCheckFoundErrors,
         "problem error record=0 field=1007 text=\"英文名“A/B”不能用作文件夹和文件名。\\n", ""},
    };
    for (const Case& c : cases) {
        fs::remove(project);
        fs::remove(IdentityPath(project));
        if (c.project) testing::WriteBytes(project, testing::FileOf({Building("Harbor2")}));
        if (!c.identityName.empty()) {
            std::string reason;
            ASSERT_TRUE(WriteIdentity(IdentityPath(project), {{"name", c.identityName}}, reason));
        }
        std::ostringstream out, err;
        const CheckStatus status = RunProjectCheck(project, c.reference ? reference.get() : nullptr,
                                                   c.rules ? *rules_ : none, "原因", out, err);
        EXPECT_EQ(status, c.status) << c.name << "\n" << out.str() << err.str();
        const std::string first = out.str().substr(0, out.str().find('\n'));
        if (c.status != kCheckPassed) EXPECT_TRUE(first.starts_with(c.out)) << c.name << first;
        if (c.status == kCheckCannotRun) EXPECT_EQ(out.str(), "") << c.name;
        EXPECT_NE(err.str().find(c.err), std::string::npos) << c.name << err.str();
    }
}

}  // namespace
}  // namespace vela
