// The editor's costly moments without widgets: a save with the refill of every list against a
// game-size reference database, and generating a project of 1,000 buildings.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "editor/kinds.h"
#include "generator/package.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

// 900 reference buildings leave room below the 1000-entry limit, so the saves are accepted.
void BM_SaveAndRefillHeadless(benchmark::State& state) {
    testing::TempDir dir;
    const std::string sql = testing::ReferenceSql(testing::GameSizes(900));
    auto editor = std::make_unique<testing::HeadlessEditor>(dir.path(), sql);
    editor->Initialize();
    int saved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Starting a new project when the Building list is full stays outside the timing, so every
        // timed save finds room.
        if (editor->dlg.registries().Get(RegistryNamed("Building")).IsFull()) {
            editor->dlg.OnMainAction(kButtonNewProject, UserAction::Click);
        }
        Form& page = editor->page(0);
        // The name carries the running count, so no two saves in a run share one.
        page.setText(1006, "B" + std::to_string(saved));
        page.setText(1007, "建筑");
        page.setText(1008, "描述");
        state.ResumeTiming();
        // Only this click on control 1001 of the first page is timed.
        UserClick(editor->dlg.page(0), 1001);
        // The count is not reset by a new project, so names keep growing across projects.
        ++saved;
    }
}
BENCHMARK(BM_SaveAndRefillHeadless)->Unit(benchmark::kMillisecond);

void BM_Generate1000Buildings(benchmark::State& state) {
    testing::TempDir dir;
    Registries registries;
    // This is the same 900-building game-size reference the save benchmark uses.
    testing::LoadTestReference(registries, testing::GameSizes(900));
    std::vector<RecordBlock> blocks;
    for (int i = 0; i < 1000; ++i) {
        // The tagged values vary with i. Record 905, for example, gets 1005, 5, 6 and 906 for tags
        // 0, 1, 11 and 21.
        blocks.push_back(testing::MakeBlock(KindOf("建筑"), i, [&](PayloadWriter& w) {
            w.PutString("Building" + std::to_string(i));
            w.PutString("建筑" + std::to_string(i));
            w.PutString("一段中文描述，说明这座建筑的作用。");
            w.PutTagged(0, 100 + i, 1);
            w.PutTagged(1, i % 20, 0);
            w.PutTagged(11, 1 + i % 900, 0);
            w.PutTagged(15, 2, 0);
            w.PutTagged(21, 1 + i % 5000, 0);
        }));
    }
    RecordingMessageSink messages;
    // The project loads from the blocks' file image against the registries, and any load warnings
    // go to `messages`.
    auto project =
        CProject::FromBytes(Kinds(), testing::FileOf(blocks), registries, messages, nullptr);
    const ModIdentity identity{"Bench", "作者", "描述", dir.path().string(), "名称"};
    for (auto _ : state) {
        // Every iteration generates into the same temporary folder named in the identity. A result
        // other than Written skips the benchmark with its message.
        const GenerateResult result = Generate(*project, identity);
        if (result.code != GenerateResult::Written) state.SkipWithError(result.message.c_str());
    }
}
BENCHMARK(BM_Generate1000Buildings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vela
