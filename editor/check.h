// "检  查": what the game would refuse, or take but not as meant, in the package the project makes,
// told record by record.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "generator/package.h"
#include "vocabulary/game_rules.h"

namespace vela {

class ReferenceDatabase;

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

// A problem as one line for scripts: `problem error|warning record=N field=ID text="…"`; record 0
// and field 0 when the problem has none; in the text, " \ and line breaks are escaped as \" \\ \n.
std::string CheckLine(const CheckedProblem& problem);

enum CheckStatus { kCheckPassed = 0, kCheckFoundErrors = 1, kCheckCannotRun = 2 };

// `vela --check`: reads the project file at `projectPath` (without locking or changing it), takes
// the mod's identity kept beside it, checks the package it composes and writes one CheckLine per
// problem to `out`. Why it cannot run goes to `err`. `rules` is nullopt when they could not be
// read, `reference` null when the reference database could not be opened; `why` says why.
CheckStatus RunProjectCheck(const std::filesystem::path& projectPath, ReferenceDatabase* reference,
                            const std::optional<GameRules>& rules, const std::string& why,
                            std::ostream& out, std::ostream& err);

}  // namespace vela
