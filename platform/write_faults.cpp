#include "platform/write_faults.h"

#include <signal.h>

#include <cerrno>

namespace vela::write_faults {
namespace {

// Process-wide on purpose: the changes come from several layers (project file, package writer)
// and a test arms them all at once. Everything runs on one thread.
Mode mode = Mode::Off;
Counted counted = Counted::All;
bool noHardLinks = false;
int allowed = 0;
int count = 0;

}  // namespace

void Arm(int allowedChanges, Mode how, Counted which) {
    mode = how;
    counted = which;
    allowed = allowedChanges;
    count = 0;
}

void NoHardLinks() {
    noHardLinks = true;
}

void Disarm() {
    mode = Mode::Off;
    counted = Counted::All;
    noHardLinks = false;
    count = 0;
}

int Count() {
    return count;
}

bool Allow(Change change) {
    if (noHardLinks && change == Change::Link) {
        errno = EPERM;
        return false;
    }
    if (counted == Counted::Renames && change != Change::Rename) return true;
    const int index = count++;
    if (mode == Mode::Off || index < allowed) return true;
    switch (mode) {
        case Mode::Kill:
            ::raise(SIGKILL);
            break;
        case Mode::FailOne:
            if (index != allowed) return true;
            break;
        case Mode::FailFrom:
        case Mode::Off:
            break;
    }
    errno = EIO;
    return false;
}

}  // namespace vela::write_faults
