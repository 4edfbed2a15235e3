// The import of the game's own databases: the bundled reference is its output for the base
// release, and an import of a richer game keeps every bundled row where it stands.
#include "vocabulary/game_import.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace vela {
namespace {

const std::filesystem::path kSource(VELA_SOURCE_DIR);
const std::filesystem::path kDatabases = kSource / "../shared/gamedata/databases";

ReferenceTexts BundledTexts() {
    ReferenceTexts texts;
    std::string error;
    EXPECT_TRUE(ReadReferenceTexts(kSource / "data/reference_texts", texts, error)) << error;
    return texts;
}

// The first line where two texts part, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            const auto lineOf = [&](const std::string& s) {
                return s.substr(start, s.find('\n', start) - start);
            };
            return "line " + std::to_string(line) + ":\n  " + lineOf(a) + "\n  " + lineOf(b);
        }
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return a.size() == b.size() ? "" : "one ends at line " + std::to_string(line);
}

TEST(GameImportTest, TheBundledReferenceIsTheImportOfTheBaseGame) {
    if (!std::filesystem::exists(kDatabases / "gameplay.sql"))
        GTEST_SKIP() << "the game's databases are not at " << kDatabases;
    std::string error;
    auto game = GameDatabases::Open({kDatabases}, error);
    ASSERT_TRUE(game) << error;
    ImportResult result;
    ASSERT_TRUE(ImportReference(*game, BundledTexts(), {.strict = true}, result, error)) << error;
    const std::string bundled = testing::ReadText(kSource / "data/reference.sql");
    EXPECT_TRUE(result.sql == bundled) << FirstDifference(result.sql, bundled);
}

}  // namespace
}  // namespace vela
