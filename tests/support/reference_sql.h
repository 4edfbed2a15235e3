// Builds the SQL text of a reference database with generated rows, for tests and benchmarks.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "store/registry_table.h"

namespace vela::testing {

// The number of rows of each table of the registry table, by table name: 3 for a registry's,
// 2 for a catalogue's unless set.
class ReferenceSizes {
  public:
    int& operator[](std::string_view table) {
        return rows_.try_emplace(std::string(table), DefaultRows(table)).first->second;
    }
    int operator[](std::string_view table) const {
        const auto it = rows_.find(std::string(table));
        return it != rows_.end() ? it->second : DefaultRows(table);
    }

  private:
    static int DefaultRows(std::string_view table) {
        for (const RegistryLine& line : kRegistryTable)
            if (line.table == table) return line.form == ListForm::Catalogue ? 2 : 3;
        return 0;
    }
    std::map<std::string, int> rows_;
};

// Tables of the target game's size: 5,000 modifier ids, 3,000 requirement sets, 1,500 modifier
// types, a few hundred rows in the others.
inline ReferenceSizes GameSizes(int buildings) {
    ReferenceSizes sizes;
    for (const RegistryLine& line : kRegistryTable) sizes[line.table] = 300;
    sizes["building"] = buildings;
    sizes["zongtexing"] = 5000;
    sizes["zongtiaojian"] = 3000;
    sizes["texing"] = 1500;
    sizes["tisheng"] = 62;
    return sizes;
}

// About `rows` rows in all, shared out as the game shares them (GameSizes with 2,000 buildings):
// an imported game with its expansions is several times the base game's size.
inline ReferenceSizes ScaledGameSizes(int rows) {
    const ReferenceSizes game = GameSizes(2000);
    long total = 0;
    for (const RegistryLine& line : kRegistryTable) total += game[line.table];
    ReferenceSizes sizes;
    for (const RegistryLine& line : kRegistryTable)
        sizes[line.table] = static_cast<int>(static_cast<long>(game[line.table]) * rows / total);
    return sizes;
}

// Every table of the registry table with its columns; row i (1-based) of table t has ID i, type
// "<T>_<i>" with T the upper-case table name, and loc "<t>名<i>". Catalogue rows take the
// arguments Amount, YieldType; the other columns are empty.
inline std::string ReferenceSql(const ReferenceSizes& sizes = {}) {
    std::string sql = "BEGIN;\n";
    for (const RegistryLine& line : kRegistryTable) {
        const std::string name(line.table);
        sql += "CREATE TABLE " + name + " (ID INTEGER, type TEXT, loc TEXT";
        std::string values;
        for (std::size_t c = 0; c < line.columns.size(); ++c) {
            sql += ", \"" + std::string(line.columns[c]) + "\" TEXT";
            const bool argument = line.form == ListForm::Catalogue && c < 2;
            values += argument ? (c == 0 ? ", 'Amount'" : ", 'YieldType'") : ", ''";
        }
        sql += ");\n";
        std::string upper;
        for (char c : name) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        for (int i = 1; i <= sizes[line.table]; ++i) {
            sql += "INSERT INTO " + name + " VALUES (" + std::to_string(i) + ", '" + upper + "_" +
                   std::to_string(i) + "', '" + name + "名" + std::to_string(i) + "'" + values +
                   ");\n";
        }
    }
    sql += "COMMIT;\n";
    return sql;
}

}  // namespace vela::testing
