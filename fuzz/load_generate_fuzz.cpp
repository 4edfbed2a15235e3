// Any bytes as a project file: loading, showing every record on its page, composing a package and
// deleting every record must never read outside a block or crash, and the package must hold only
// characters XML allows.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "fuzz/fuzz_support.h"
#include "generator/package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vela;
    const auto folder = fuzzing::WorkFolder();
    const auto path = folder / "vela.dat";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fuzzing::Editor editor(
        [](std::string&) {
            return std::make_unique<fuzzing::SharedReference>(fuzzing::TestReference());
        },
        path);
    if (editor.dlg.Initialize() != 0) return 0;
    CProject* project = editor.dlg.project();

    // Back to the first record and forward past the last, each one shown on its page.
    for (int i = 0; i <= project->count() && editor.main.enabled(kButtonPrevious); ++i)
        editor.Click(kButtonPrevious);
    for (int i = 0; i <= project->count() && editor.main.enabled(kButtonNext); ++i)
        editor.Click(kButtonNext);

    const ComposedPackage package =
        ComposePackage(*project, {"Fuzz", "作者", "描述", folder.string(), "名称"});
    // Every text is escaped or checked once, where it enters a row; the files need no second pass.
    const PackageTexts& texts = package.texts;
    for (const std::string* text :
         {&texts.modInfo, &texts.localisation, &texts.gameData, &texts.config, &texts.colours})
        if (!HoldsOnlyXmlChars(*text)) __builtin_trap();

    // From the first record on: every delete moves the later records down.
    for (int i = 0; i <= project->count() && editor.main.enabled(kButtonPrevious); ++i)
        editor.Click(kButtonPrevious);
    while (!project->empty()) {
        const int before = project->count();
        editor.Click(kButtonDelete);
        if (project->count() != before - 1) __builtin_trap();
    }
    editor.dlg.CloseProject();
    return 0;
}
