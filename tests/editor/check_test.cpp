#include "editor/check.h"

#include <gtest/gtest.h>

#include "editor/kinds.h"
#include "platform/messages.h"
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

    std::vector<CheckedProblem> Check(const std::vector<RecordBlock>& blocks) {
        std::string error;
        auto db = SqliteReference::Open(fs::path(VELA_SOURCE_DIR) / "data/reference.sql", error);
        EXPECT_TRUE(db) << error;
        if (!db) return {};
        EXPECT_TRUE(LoadReference(*db, registries_, error)) << error;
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

}  // namespace
}  // namespace vela
