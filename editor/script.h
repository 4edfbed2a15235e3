// Script mode: runs a file of user actions against the main window and its pages.
#pragma once

#include <istream>
#include <ostream>

namespace vela {

class CVelaDlg;

// Executes the script line by line as a user would act, then closes the window as its close
// box does. Returns the exit status: the program's own (0, or 1 when it ended so), or 2 when a
// line cannot be executed (reported on `err` as "script:LINE: reason").
int RunScript(CVelaDlg& dlg, std::istream& script, std::ostream& err);

}  // namespace vela
