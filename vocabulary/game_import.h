// Importing the target game's own databases as a reference database: the game's gameplay and
// localization tables become the fifteen reference tables, as SQL text the reference loader
// reads. The bundled data/reference.sql is this importer's output for the base release.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vocabulary/reference_texts.h"

struct sqlite3;

namespace vela {

class ReferenceDatabase;

// The game's gameplay and localization databases, read together.
class GameDatabases {
  public:
    ~GameDatabases();
    GameDatabases(const GameDatabases&) = delete;
    GameDatabases& operator=(const GameDatabases&) = delete;

    // Each path is a folder (holding DebugGameplay.sqlite and DebugLocalization.sqlite, the
    // game's cache, or gameplay.sql and localization.sql), a SQLite database file, or SQL text
    // (a name ending in .sql). Files that are missing, damaged or lack a table or column the
    // import reads give nullptr and a reason.
    static std::unique_ptr<GameDatabases> Open(const std::vector<std::filesystem::path>& paths,
                                               std::string& error);

    ::sqlite3* handle() const { return db_; }
    std::string Describe() const { return description_; }

  private:
    GameDatabases(::sqlite3* db, std::string description);
    ::sqlite3* db_;
    std::string description_;
};

struct ImportOptions {
    // The bundled reference: every identifier shown needs a Chinese name and every modifier or
    // requirement type a hand-written description, or the import fails. Otherwise the game's
    // English text, or else the identifier, stands in and a warning says so.
    bool strict = false;
    // The bundled reference whose rows stay first, in their order, in every table; the game's
    // other rows follow them. nullptr: the game's rows alone.
    ReferenceDatabase* keep = nullptr;
    // Called as the import goes on, with a percentage and what it is doing.
    std::function<void(int percent, std::string_view step)> progress;
};

struct ImportResult {
    std::string sql;
    std::vector<std::string> warnings;
    // Rows of the game that followed the kept ones, over all tables.
    std::size_t appended = 0;
};

// Builds the reference database's SQL text from the game's tables and the hand-written texts.
bool ImportReference(GameDatabases& game, const ReferenceTexts& texts, const ImportOptions& options,
                     ImportResult& result, std::string& error);

// Reads the hand-written texts from a folder (data/reference_texts).
bool ReadReferenceTexts(const std::filesystem::path& folder, ReferenceTexts& texts,
                        std::string& error);

}  // namespace vela
