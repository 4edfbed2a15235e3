// Writes a reference database of a given number of rows, shaped like the game's (modifier types
// and requirement sets among the largest tables), for timing the whole program's start against
// it:   vela_make_reference ROWS PATH      PATH ending in .sql: SQL text; else a database file.
// The lists the pages save to stay under the registry limit, as a reference the program can work
// with must; the rows they cannot take go to the other tables.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/kinds.h"
#include "store/type_registry.h"
#include "tests/support/reference_sql.h"
#include "tests/support/test_support.h"

namespace {

// Whether the pages save to the list of `table`.
bool SavesAddTo(std::string_view table) {
    for (std::size_t i = 0; i < vela::kRegistryCount; ++i) {
        const auto id = static_cast<vela::RegistryId>(i);
        if (vela::LineOf(id).table == table) return vela::SavesAddTo(vela::Kinds(), id);
    }
    return false;
}

vela::testing::ReferenceSizes Sizes(int rows) {
    vela::testing::ReferenceSizes sizes = vela::testing::ScaledGameSizes(rows);
    long spare = 0, open = 0;
    for (const vela::RegistryLine& line : vela::kRegistryTable) {
        if (SavesAddTo(line.table)) {
            const int capped = std::min(sizes[line.table], vela::kRegistryLimit - 1);
            spare += sizes[line.table] - capped;
            sizes[line.table] = capped;
        } else {
            open += sizes[line.table];
        }
    }
    for (const vela::RegistryLine& line : vela::kRegistryTable)
        if (!SavesAddTo(line.table) && open > 0)
            sizes[line.table] += static_cast<int>(spare * sizes[line.table] / open);
    return sizes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vela_make_reference ROWS PATH\n");
        return 2;
    }
    const std::filesystem::path path = argv[2];
    const std::string sql = vela::testing::ReferenceSql(Sizes(std::atoi(argv[1])));
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (path.extension() == ".sql") {
        std::ofstream(path, std::ios::binary) << sql;
    } else {
        vela::testing::MakeDatabaseFile(sql, path);
    }
    return 0;
}
