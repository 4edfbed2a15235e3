#include "editor/check.h"

#include <gtest/gtest.h>

#include <sstream>

#include "editor/kinds.h"
#include "generator/civilization_record.h"
#include "generator/policy_government_record.h"
#include "generator/trait_record.h"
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

    std::vector<CheckedProblem> Check(const std::vector<RecordBlock>& blocks) {
        project_ =
            CProject::FromBytes(Kinds(), testing::FileOf(blocks), registries_, messages_, nullptr);
        EXPECT_TRUE(project_);
        if (!project_) return {};
        return CheckProject(*project_, {"Mod", "作者", "描述", dir_.path().string(), "模组"},
                            **rules_);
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

    // A trait of the first modifier type that takes arguments, saved with or without them.
    RecordBlock Trait(bool withArguments) {
        const TypeRowList& types = registries_.Get(CatalogueNamed("ModifierTypes"));
        TraitRecord t;
        t.name = "VELA_TRAIT";
        t.description = "特性";
        while (t.modifierType.line < static_cast<int>(types.size()) &&
               types[static_cast<std::size_t>(t.modifierType.line)].args[0].empty())
            ++t.modifierType.line;
        if (withArguments)
            t.argumentRows = FillTemplate(kModifierArgumentRow, {"VELA_TRAIT", "Amount", "1"});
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
    for (const CheckedProblem& p : problems) {
        if (!p.error) continue;
        EXPECT_EQ(p.record, 2) << p.text;
        EXPECT_NE(p.text.find("（第 1 条 建筑 Harbor2）"), std::string::npos) << p.text;
    }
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
