// The check before generating against composing, on a project of 1,000 records of every kind with
// the bundled reference database: the check may take at most twice the time of composing.
#include <benchmark/benchmark.h>

#include "bench/mixed_project.h"
#include "editor/check.h"
#include "generator/package.h"
#include "generator/package_check.h"
#include "platform/messages.h"
#include "tests/support/test_support.h"
#include "vocabulary/reference.h"

namespace vela {
namespace {

const std::filesystem::path kSource = VELA_SOURCE_DIR;

const ModIdentity kIdentity{"Bench", "作者", "描述", "/nonexistent", "名称"};

void BM_ComposeMixed1000(benchmark::State& state) {
    const auto mixed = MakeMixedProject(1000);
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
    const auto mixed = MakeMixedProject(1000);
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
    const auto mixed = MakeMixedProject(1000);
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
