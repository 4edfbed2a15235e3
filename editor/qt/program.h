// The whole program behind main(): options, the application, the window or the script.
#pragma once

namespace vela {

// Runs the program with its command line and returns its exit status. With `quitWhenShown` the
// program ends as soon as its window has been shown, for timing the start.
int RunProgram(int argc, char** argv, bool quitWhenShown = false);

}  // namespace vela
