// What the game would refuse in a package, found before it is written: the game loads a data
// file statement by statement and refuses the whole file when one breaks a rule of its database.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/package.h"
#include "vocabulary/game_rules.h"

namespace vela {

struct PackageProblem {
    enum Severity { Error, Warning };
    // Error: the game refuses the file. Warning: it takes the file, but not as meant.
    Severity severity = Error;
    std::string file;    // the file name, as in the package's Data folder
    std::string table;   // empty for a problem of the file as a whole
    int row = 0;         // the statement's ordinal in the file, from 1; 0 for the file
    std::string column;  // empty when no one column is at fault
    std::string message;
    // A repeated key: the key as shown, and the row (0 for a row of the game) that holds it first.
    std::string value;
    int otherRow = 0;
    // The positions of the records that wrote the row and the earlier one; -1 for none (a row
    // of the package itself, or a problem not traced to records).
    int record = -1;
    int otherRecord = -1;
    int field = 0;  // the control ID of the one field behind the column; 0 when none is
    // The kind of fault, which says how the field at fault is mended.
    enum Cause { Other, UnknownColumn, Missing, WrongValue, MissingParent, TwoMeanings };
    Cause cause = Other;
    // TwoMeanings: `value` stands in `column` of the row and of an earlier one (`otherRow`),
    // which give it different meanings, each as column and value ("System Yields").
    std::string meaning, otherMeaning;
};

// The database that loads a file of this name (gameplay, config, localization, colors); empty for
// a file that loads into none.
std::string_view DatabaseOfFile(std::string_view fileName);

// The problems of one data file. `packageTags`: the text tags the package's own text file
// defines, which its rows may use; nullptr leaves text tags unchecked.
std::vector<PackageProblem> CheckPackageFile(std::string_view fileName, std::string_view text,
                                             const GameRules& rules, const TupleSet* packageTags);

// The problems of every data file of a composed package, file by file in the order the game
// loads them, each file's in statement order; foreign keys are judged once the file is in.
std::vector<PackageProblem> CheckPackage(const PackageTexts& texts, const GameRules& rules);

// The problems of a composed package, each traced to the record that wrote its row and, where
// the kind says which field writes the column, to that field.
std::vector<PackageProblem> CheckComposedPackage(const ComposedPackage& package,
                                                 const CProject& project, const GameRules& rules);

// For each statement of the package's file `file`, in order, the position of the record that
// wrote it; -1 for a row of the package itself. Empty for a file the package does not have.
std::vector<int> RowOwners(const ComposedPackage& package, std::string_view file);

// The text tags (zh_Hans_CN) that a text file defines.
TupleSet TextTagsOf(std::string_view localisationText);

// One line for a list shown to the user: file, row, table, column and message.
std::string ProblemLine(const PackageProblem& problem);

}  // namespace vela
