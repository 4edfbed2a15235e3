// The editor with in-memory forms behind the same command line as the real program's script
// mode: vela_headless --reference PATH --script FILE. The script cases run against both, so
// the widgets and the headless forms are held to the same results.
#include <fstream>
#include <iostream>
#include <string>

#include "editor/script.h"
#include "tests/support/headless.h"

int main(int argc, char** argv) {
    std::string reference, script;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--reference") reference = argv[i + 1];
        if (option == "--script") script = argv[i + 1];
    }
    std::ifstream sqlFile(reference, std::ios::binary);
    const std::string sql{std::istreambuf_iterator<char>(sqlFile),
                          std::istreambuf_iterator<char>()};
    vela::testing::HeadlessEditor editor(std::filesystem::current_path(), sql);
    editor.messages.echo = true;
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        std::cerr << "script:0: cannot read " << script << "\n";
        return 2;
    }
    if (const int code = editor.Initialize(); code != 0) return code;
    return vela::RunScript(editor.dlg, in, std::cerr);
}
