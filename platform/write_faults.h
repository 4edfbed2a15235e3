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

// What a change is, so that a test can count renames only.
enum class Change { Other, Rename, Link };
// The changes Arm counts; the others always succeed.
enum class Counted { All, Renames };

// The first `allowed` counted changes succeed; what happens to the next ones is `mode`.
void Arm(int allowed, Mode mode, Counted counted = Counted::All);
// As on a file system without hard links: every link fails with EPERM, uncounted. Until Disarm.
void NoHardLinks();
void Disarm();
// Counted changes asked for since Arm.
int Count();

// Called right before a change: false, with errno set to EIO (EPERM for a link the file system
// cannot make), when it is to fail.
bool Allow(Change change = Change::Other);

}  // namespace vela::write_faults
