#include "platform/write_faults.h"

#include <signal.h>

#include <cerrno>

namespace vela::write_faults {
namespace {

// Process-wide on purpose: the changes come from several layers (project file, package writer)
// and a test arms them all at once. Everything runs on one thread.
Mode mode = Mode::Off;
int allowed = 0;
int count = 0;

}  // namespace

void Arm(int allowedChanges, Mode how) {
    mode = how;
    allowed = allowedChanges;
    count = 0;
}

void Disarm() {
    mode = Mode::Off;
    count = 0;
}

int Count() {
    return count;
}

bool Allow() {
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
