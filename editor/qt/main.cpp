/*
 * Hands the command line to RunProgram and returns its exit status.
 */
#include "editor/qt/program.h"

int main(int argc, char** argv) {
    return vela::RunProgram(argc, argv);
}
