// "检  查": what the game would refuse, or take but not as meant, in the package the project makes,
// told record by record.
#pragma once

#include <string>
#include <vector>

#include "generator/package.h"
#include "vocabulary/game_rules.h"

namespace vela {

struct CheckedProblem {
    bool error = true;  // false: a warning
    int record = -1;    // the position of the record at fault; -1 for the package as a whole
    int field = 0;      // the control ID of the field at fault on the record's page; 0 for none
    std::string text;   // for the user: record, field, what is wrong and how to mend it
};

// The problems of the package the project composes under `identity`, errors first, each group in
// the order the game loads the rows. A project that composes nothing has none; one whose mod name
// cannot be a file name has that one error.
std::vector<CheckedProblem> CheckProject(const CProject& project, const ModIdentity& identity,
                                         const GameRules& rules);

}  // namespace vela
