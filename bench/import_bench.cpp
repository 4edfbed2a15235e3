// Importing the game's databases as a reference: the base release as SQL text and as the game's
// SQLite cache files, and a game ten times its size (the base rows and nine renamed copies).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "vocabulary/game_import.h"

namespace vela {
namespace {

const std::filesystem::path kSource(VELA_SOURCE_DIR);
// The databases sit beside the source tree; when gameplay.sql is absent there, both game
// benchmarks skip.
const std::filesystem::path kDatabases = kSource / "../shared/gamedata/databases";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the SQL. On failure SQLite's message goes to stderr, and the message is freed either way.
bool Exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok) std::fprintf(stderr, "%s\n", message ? message : "?");
    sqlite3_free(message);
    return ok;
}

// The game's cache: the two databases as SQLite files in one folder, made once. With `copies`
// above 1 every table holds its base rows and copies - 1 more, each with every identifier
// renamed (BUILDING_X_2, LOC_..._2), so that the copies reference one another as the base does.
std::map<int, std::filesystem::path> made;

// Results are memoised by `copies`, so each size is built once per run. It returns nullptr when
// the SQL text is missing or any step fails.
const std::filesystem::path* Cache(int copies) {
    if (const auto it = made.find(copies); it != made.end()) return &it->second;
    if (!std::filesystem::exists(kDatabases / "gameplay.sql")) return nullptr;
    std::string tpl = (std::filesystem::temp_directory_path() / "vela-import-XXXXXX").string();
    if (!::mkdtemp(tpl.data())) return nullptr;
    const std::filesystem::path folder(tpl);
    for (const auto& [sql, file] : {std::pair{"gameplay.sql", "DebugGameplay.sqlite"},
                                    std::pair{"localization.sql", "DebugLocalization.sqlite"}}) {
        sqlite3* db = nullptr;
        sqlite3_open((folder / file).c_str(), &db);
        // The whole dump runs first; the copying then happens inside one transaction that commits
        // at the end.
        bool ok = Exec(db, ReadFile(kDatabases / sql)) && Exec(db, "BEGIN");
        std::vector<std::string> tables;
        sqlite3_stmt* list = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &list,
                           nullptr);
        while (sqlite3_step(list) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        sqlite3_finalize(list);
        // The game's triggers call functions of its own; the copies need none of them.
        std::vector<std::string> triggers;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'trigger'", -1, &list,
                           nullptr);
        while (sqlite3_step(list) == SQLITE_ROW)
            triggers.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        sqlite3_finalize(list);
        for (const std::string& trigger : triggers) Exec(db, "DROP TRIGGER \"" + trigger + "\"");
        for (const std::string& table : tables) {
            std::vector<std::string> columns;
            sqlite3_stmt* info = nullptr;
            sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + table + "\")").c_str(), -1, &info,
                               nullptr);
            while (sqlite3_step(info) == SQLITE_ROW)
                columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
            sqlite3_finalize(info);
            // Each round k copies the first count/(k-1) rows by rowid, which is the base again
            // while no row is ignored. With 50 base rows, round 2 copies 50/1 = 50 rows, and round
            // 3 copies 100/2 = 50 rows.
            for (int k = 2; k <= copies && ok; ++k) {
                std::string select;
                for (const std::string& c : columns) {
                    if (!select.empty()) select += ", ";
                    // Text that starts with a capital letter and holds an underscore gets "_k"
                    // appended, so BUILDING_X becomes BUILDING_X_3 in copy 3. Numbers and other
                    // text are left as they are.
                    select += "CASE WHEN typeof(\"" + c + "\") = 'text' AND \"" + c +
                              "\" GLOB '[A-Z]*_*' THEN \"" + c + "\" || '_" + std::to_string(k) +
                              "' ELSE \"" + c + "\" END";
                }
                // INSERT OR IGNORE drops any copied row that clashes with one already there
                // instead of failing the round.
                ok = Exec(db, "INSERT OR IGNORE INTO \"" + table + "\" SELECT " + select +
                                  " FROM \"" + table + "\" WHERE rowid IN (SELECT rowid FROM \"" +
                                  table + "\" ORDER BY rowid LIMIT (SELECT count(*) / " +
                                  std::to_string(k - 1) + " FROM \"" + table + "\"))");
            }
        }
        // The commit runs only when every step before it succeeded; otherwise the cache for this
        // size is not recorded.
        ok = ok && Exec(db, "COMMIT");
        sqlite3_close(db);
        if (!ok) return nullptr;
    }
    // The copies go with the run.
    static const bool removal = [] {
        return std::atexit([] {
                   for (const auto& [n, path] : made) {
                       std::error_code ignored;
                       std::filesystem::remove_all(path, ignored);
                   }
               }) == 0;
    }();
    (void)removal;
    // The folder is recorded only after both files were built. A pointer into a std::map stays
    // valid as later sizes are added.
    return &(made[copies] = folder);
}

// The reference texts are read once, on first use; a read error is not checked, and the texts are
// used as read.
const ReferenceTexts& Texts() {
    static const ReferenceTexts texts = [] {
        ReferenceTexts t;
        std::string error;
        ReadReferenceTexts(kSource / "data/reference_texts", t, error);
        return t;
    }();
    return texts;
}

// Each iteration opens the sources and imports from scratch. The `lines` counter is the newline
// count of the last import's SQL.
void Import(benchmark::State& state, const std::vector<std::filesystem::path>& sources) {
    std::size_t rows = 0;
    for (auto _ : state) {
        std::string error;
        auto game = GameDatabases::Open(sources, error);
        ImportResult result;
        if (!game || !ImportReference(*game, Texts(), {}, result, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        rows = static_cast<std::size_t>(std::count(result.sql.begin(), result.sql.end(), '\n'));
        benchmark::DoNotOptimize(result.sql.data());
    }
    state.counters["lines"] = static_cast<double>(rows);
}

void BM_ImportGameSqlText(benchmark::State& state) {
    if (!std::filesystem::exists(kDatabases / "gameplay.sql")) {
        state.SkipWithError("the game's databases are not at ../shared/gamedata/databases");
        return;
    }
    Import(state, {kDatabases});
}
BENCHMARK(BM_ImportGameSqlText)->Unit(benchmark::kMillisecond);

void BM_ImportGameCacheFiles(benchmark::State& state) {
    const std::filesystem::path* cache = Cache(static_cast<int>(state.range(0)));
    if (!cache) {
        state.SkipWithError("the game's databases are not at ../shared/gamedata/databases");
        return;
    }
    Import(state, {*cache});
}
// Arg 1 is the base release as cache files, and Arg 10 is the game ten times its size.
BENCHMARK(BM_ImportGameCacheFiles)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vela
