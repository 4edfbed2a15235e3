// The program as a user starts it, ending as soon as its window is shown: the start-up to time
// against vela_bare_window.
#include "editor/qt/program.h"

int main(int argc, char** argv) {
    return vela::RunProgram(argc, argv, true);
}
