// Shared pieces of the tests: a temporary folder, a fake main window, a reference database.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/kinds.h"
#include "store/payload.h"
#include "store/project.h"
#include "store/type_registry.h"
#include "store/window.h"
#include "tests/support/reference_sql.h"

namespace vela::testing {

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Records what the store asks of the main window.
class FakeWindow : public ProjectWindow {
  public:
    void ShowPage(int kind) override { shownPage = kind; }
    void ShowRecord(const RecordBlock& block) override;
    void ResetShownPage() override { ++pageResets; }
    void RefillLists() override { ++refills; }
    void ResetPages() override;
    void Saved(int position, const RecordBlock& block) override;

    int shownPage = 0;
    std::vector<int> saved;                 // the position of each save told of
    std::vector<std::string> shownRecords;  // first string field of each record shown
    int pageResets = 0;
    int refills = 0;
    std::function<void()> onResetPages;
};

// Makes a SQLite database file from SQL text, outside the program's guarded reader.
void MakeDatabaseFile(const std::string& sql, const std::filesystem::path& path);

// Registries filled from a generated reference database.
void LoadTestReference(Registries& registries, const ReferenceSizes& sizes = {});

// A block of `kind` whose payload `compose` writes.
RecordBlock MakeBlock(RecordKind kind, std::int32_t index,
                      const std::function<void(PayloadWriter&)>& compose);
// A record whose payload is just the strings given (for kinds led by string fields).
RecordBlock MakeNamedBlock(RecordKind kind, std::int32_t index,
                           const std::vector<std::string>& strings);

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
// A record of `kind` (a civilization or leader) that holds only its trait-link tail: `links`
// in its slots, building first.
RecordBlock LinksRecord(RecordKind kind, const std::vector<TraitLink>& links);
// Appends the images to the project file at `path`.
void AppendBlocks(const std::filesystem::path& path, const std::vector<RecordBlock>& blocks);
// Concatenated images, as a project file holds them.
std::vector<std::uint8_t> FileOf(const std::vector<RecordBlock>& blocks);

// Runs `check` in a child process that has given up root (permission bits do not bind root);
// true when it returned true.
bool AsUnprivilegedUser(const std::function<bool()>& check);

// The first line of a message; the cause, when given, stands on the lines after it.
std::string FirstLine(const std::string& text);

// Compares two texts line by line; on a difference, describes the first differing line.
std::string FirstDifference(const std::string& expected, const std::string& actual);

}  // namespace vela::testing
