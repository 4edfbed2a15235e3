// The save with the refill of every list through the real widgets, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "editor/qt/vela_window.h"
#include "tests/support/headless.h"

namespace vela {
namespace {

QApplication& Application() {
    static int argc = 1;
    static char name[] = "vela_bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    static QApplication app(argc, argv);
    return app;
}

void BM_SaveAndRefillWidgets(benchmark::State& state) {
    Application();
    testing::TempDir dir;
    const std::string sql = testing::ReferenceSql(testing::GameSizes(900));
    RecordingMessageSink messages;
    CVelaDlg dlg(
        messages,
        [&sql](std::string& error) -> std::unique_ptr<ReferenceDatabase> {
            return SqliteReference::FromSql(sql, error);
        },
        dir / "vela.dat");
    VelaWindow window(dlg);
    if (dlg.Initialize() != 0) state.SkipWithError("start-up failed");
    // Every page's widgets present, as after a user has opened every tab.
    for (int i = 0; i < dlg.pageCount(); ++i) window.pageWidget(i);
    // A game-size reference fills some registries at the start, which is said once.
    messages.messages.clear();
    int saved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // 900 reference buildings leave room for 100 saves before a new project.
        if (dlg.registries().Get(RegistryNamed("Building")).IsFull())
            dlg.OnMainAction(kButtonNewProject, UserAction::Click);
        Form& page = dlg.page(0).form();
        page.setText(1006, "B" + std::to_string(saved++));
        page.setText(1007, "建筑");
        page.setText(1008, "描述");
        state.ResumeTiming();
        UserClick(dlg.page(0), 1001);
    }
    if (!messages.messages.empty()) state.SkipWithError(messages.messages.back().second.c_str());
}
BENCHMARK(BM_SaveAndRefillWidgets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vela
