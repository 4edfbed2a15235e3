// The check before generating against composing, on a project of 1,000 records of every kind with
// the bundled reference database: the check may take at most twice the time of composing.
#include <benchmark/benchmark.h>

#include "editor/check.h"
#include "editor/kinds.h"
#include "generator/package.h"
#include "generator/package_check.h"
#include "platform/messages.h"
#include "tests/support/test_support.h"
#include "vocabulary/reference.h"

namespace vela {
namespace {

const std::filesystem::path kSource = VELA_SOURCE_DIR;

struct MixedProject {
    Registries registries;
    RecordingMessageSink messages;
    std::unique_ptr<CProject> project;
    std::string error;
};

std::unique_ptr<MixedProject> MakeMixedProject() {
    auto mixed = std::make_unique<MixedProject>();
    auto db = SqliteReference::Open(kSource / "data/reference.sql", mixed->error);
    if (!db || !LoadReference(*db, mixed->registries, mixed->error)) return mixed;
    const char* kinds[] = {"建筑", "奇观",     "文明", "领袖", "科技市政",
                           "单位", "政体政策", "信条", "条件", "特性"};
    std::vector<RecordBlock> blocks;
    for (int i = 0; i < 1000; ++i) {
        const std::string_view caption = kinds[i % 10];
        const KindSpec* spec = SpecOf(Kinds(), KindOf(caption));
        const std::string n = std::to_string(i);
        blocks.push_back(testing::MakeBlock(KindOf(caption), i, [&](PayloadWriter& w) {
            if (spec->leadingFlag) w.PutInt(i % 20 < 10 ? 0 : 1);
            w.PutString("Vela" + n);
            w.PutString("名称" + n);
            w.PutString("一段中文描述，说明这条记录的作用。");
            if (caption == "建筑") {
                w.PutTagged(0, 100 + i, 1);
                w.PutTagged(1, i % 20, 0);
                w.PutTagged(15, 2, 0);
            }
        }));
    }
    mixed->project = CProject::FromBytes(Kinds(), testing::FileOf(blocks), mixed->registries,
                                         mixed->messages, nullptr);
    if (!mixed->project) mixed->error = "the project does not load";
    return mixed;
}

const ModIdentity kIdentity{"Bench", "作者", "描述", "/nonexistent", "名称"};

void BM_ComposeMixed1000(benchmark::State& state) {
    const auto mixed = MakeMixedProject();
    if (!mixed->project) return state.SkipWithError(mixed->error.c_str());
    for (auto _ : state) {
        const ComposedPackage package = ComposePackage(*mixed->project, kIdentity);
        benchmark::DoNotOptimize(package.texts.gameData.data());
    }
}
BENCHMARK(BM_ComposeMixed1000)->Unit(benchmark::kMillisecond);

// The bundled rules, as the program keeps them; a benchmark without them is skipped.
std::optional<GameRules> BundledRules(benchmark::State& state) {
    std::string error;
    std::optional<GameRules> rules =
        GameRules::Load(kSource / "data" / std::string(kGameRulesFile), error);
    if (!rules) state.SkipWithError(error.c_str());
    return rules;
}

// The rules are loaded once, as the program would keep them; the package is composed once. The
// records give names and few fields, so the check also reports the numbers left empty. Each
// problem is traced to its record and field, as the user sees it.
void BM_CheckMixed1000(benchmark::State& state) {
    const auto mixed = MakeMixedProject();
    if (!mixed->project) return state.SkipWithError(mixed->error.c_str());
    const std::optional<GameRules> rules = BundledRules(state);
    if (!rules) return;
    const ComposedPackage package = ComposePackage(*mixed->project, kIdentity);
    std::size_t problems = 0;
    for (auto _ : state) problems = CheckComposedPackage(package, *mixed->project, *rules).size();
    state.counters["problems"] = static_cast<double>(problems);
    state.counters["bytes"] =
        static_cast<double>(package.texts.gameData.size() + package.texts.config.size() +
                            package.texts.localisation.size());
}
BENCHMARK(BM_CheckMixed1000)->Unit(benchmark::kMillisecond);

// "检  查" as a whole: composing, the check and the warnings about the records themselves.
void BM_CheckProjectMixed1000(benchmark::State& state) {
    const auto mixed = MakeMixedProject();
    if (!mixed->project) return state.SkipWithError(mixed->error.c_str());
    const std::optional<GameRules> rules = BundledRules(state);
    if (!rules) return;
    std::size_t problems = 0;
    for (auto _ : state) problems = CheckProject(*mixed->project, kIdentity, *rules).size();
    state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_CheckProjectMixed1000)->Unit(benchmark::kMillisecond);

// Reading the rules, which the program does once before its first check.
void BM_LoadGameRules(benchmark::State& state) {
    std::string error;
    for (auto _ : state) {
        const std::optional<GameRules> rules =
            GameRules::Load(kSource / "data" / std::string(kGameRulesFile), error);
        if (!rules) return state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_LoadGameRules)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vela
