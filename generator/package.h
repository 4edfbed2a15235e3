// The mod package: folders, the mod description and the data files around the rows.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/package_files.h"
#include "generator/sections.h"
#include "store/project.h"

namespace vela {

// The identity fields of the main window.
struct ModIdentity {
    std::string name;  // English name: the folder and file names
    std::string author;
    std::string description;
    std::string root;  // the mod root folder, which must exist
    std::string chineseName;
};

struct GenerateResult {
    enum Code { Failed = -1, Empty = 0, Written = 1 };
    Code code = Empty;
    std::string message;  // Failed: what could not be done, with the path and the reason
    // What became of an earlier generation that was cut off in the same folder, found and
    // finished (or undone) before this one wrote anything; shown first.
    std::string recovery;
    // Records that stored a position naming nothing; their attribute or row was left out.
    std::vector<std::string> skippedRecords;
    // Records of a kind with rows but without a name; they were left out whole.
    std::vector<std::string> unnamedRecords;

    // Whether the warning is shown instead of the plain success.
    bool HasWarning() const;
    std::string WarningText() const;
};

// The files of a package, as text, with their paths relative to the mod root folder.
struct PackageTexts {
    std::string modName;  // the folder and file name N
    std::string modInfo;
    std::string localisation;
    std::string gameData;
    std::string config;
    std::string colours;  // empty, and no file, when no record has a colour
};

// The file texts around the buffers' rows.
std::string LocalisationText(const SectionBuffers& buffers);
std::string GameDataText(const SectionBuffers& buffers);
std::string ConfigText(const SectionBuffers& buffers);
std::string ColoursText(const SectionBuffers& buffers);

// The folder and file name of the package: the mod name, or "DLC_name" when it is empty.
std::string PackageName(const ModIdentity& identity);

// Why `name` cannot be a folder and file name on Linux and on Windows, the cause on the second
// line; empty when it can.
std::string ModNameProblem(std::string_view name);

// The id the game knows the mod by: the name-based UUID of the mod name, upper case. The same
// name gives the same id everywhere; a renamed mod is another mod to the game.
std::string ModId(std::string_view name);

// The text of the mod description file for mod name `name` (as typed, not escaped for XML);
// with `colours`, it loads the colours file too.
std::string ModInfoText(std::string_view name, bool colours = false);

// The buffers of a composed package by number: the sections, the colour tables, then players,
// player items and the localisation rows.
inline constexpr int kBufferCount = kSectionCount + kColourTableCount + 3;
const std::string& BufferAt(const SectionBuffers& buffers, int buffer);

// Where the rows of the record at `position` begin in each buffer; they end where those of the
// next record that wrote begin.
struct RecordRows {
    int position = 0;
    std::array<std::size_t, kBufferCount> start{};
};

// A package composed in memory: its rows and file texts, or why there are none.
struct ComposedPackage {
    // Written once composed, with the records left out; Empty for an empty project; Failed,
    // with the message, when the mod name cannot be a file name.
    GenerateResult result;
    // The rows of the records by table, then the package's own texts.
    SectionBuffers sections;
    PackageTexts texts;
    // The records that wrote, in the order they did, then one at position -1 where their rows
    // end and the package's own begin.
    std::vector<RecordRows> recordRows;
};

// Composes the package of the records now in the project, without touching the disk.
ComposedPackage ComposePackage(const CProject& project, const ModIdentity& identity);
// Writes a composed package into the mod root folder `identity.root`: its folders, then its
// files replaced together. A package that was not composed is not written; its result stands.
GenerateResult WritePackage(const ComposedPackage& package, const ModIdentity& identity,
                            Durability durability = Durability::Synced);
// "生  成": composes the package, then writes it.
GenerateResult Generate(const CProject& project, const ModIdentity& identity,
                        Durability durability = Durability::Synced);

// At the start: finishes (or undoes) a generation that was cut off while it replaced the files of
// the package the identity names. What was done and how the package stands, for the user; empty
// when nothing was cut off there.
std::string RecoverPackage(const ModIdentity& identity);

// A short description of a record for messages: its position, page and name.
std::string RecordLabel(KindTable kinds, int position, const RecordBlock& block);

}  // namespace vela
