// Every change the program makes to a file or folder asks here first, so that a test can make any
// single one of them fail, or end the process right before it as a kill would.
#pragma once

namespace vela::write_faults {

enum class Mode {
    Off,
    FailOne,   // the change after the allowed ones fails, later ones succeed
    FailFrom,  // that change and every later one fails, as on a full disk
    Kill,      // the process is killed instead of making that change
};

// The first `allowed` changes succeed; what happens to the next ones is `mode`.
void Arm(int allowed, Mode mode);
void Disarm();
// Changes asked for since Arm.
int Count();

// Called right before a change: false, with errno set to EIO, when it is to fail.
bool Allow();

}  // namespace vela::write_faults
