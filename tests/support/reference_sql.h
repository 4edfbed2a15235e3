// Builds the SQL text of a reference database with generated rows, for tests and benchmarks.
#pragma once

#include <string>

namespace vela::testing {

struct ReferenceSizes {
    int building = 3;
    int tech = 3;
    int civic = 3;
    int texing = 2;
    int tiaojian = 2;
    int zongtexing = 3;
    int zongtiaojian = 3;
    int ziyuan = 3;
    int ability = 3;
    int jinsheng = 3;
    int unit = 3;
    int wenming = 3;
    int yicheng = 3;
    int tisheng = 3;
    int zhengce = 3;
};

// Tables of the target game's size: 5,000 modifier ids, 3,000 requirement sets, 1,500 modifier
// types, a few hundred rows in the others.
inline ReferenceSizes GameSizes(int buildings) {
    ReferenceSizes sizes;
    sizes.building = buildings;
    sizes.zongtexing = 5000;
    sizes.zongtiaojian = 3000;
    sizes.texing = 1500;
    sizes.tech = sizes.civic = sizes.tiaojian = sizes.ziyuan = sizes.ability = 300;
    sizes.jinsheng = sizes.unit = sizes.wenming = sizes.yicheng = sizes.zhengce = 300;
    sizes.tisheng = 62;
    return sizes;
}

// Every table with its columns; row i (1-based) of table t has ID i, type "<T>_<i>" with T the
// upper-case table name, and loc "<t>名<i>". Catalogue rows take the arguments Amount, YieldType.
inline std::string ReferenceSql(const ReferenceSizes& sizes = {}) {
    std::string sql = "BEGIN;\n";
    auto table = [&sql](const std::string& name, const std::string& extraColumns, int rows,
                        const std::string& extraValues) {
        sql += "CREATE TABLE " + name + " (ID INTEGER, type TEXT, loc TEXT" + extraColumns + ");\n";
        std::string upper;
        for (char c : name) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        for (int i = 1; i <= rows; ++i) {
            sql += "INSERT INTO " + name + " VALUES (" + std::to_string(i) + ", '" + upper + "_" +
                   std::to_string(i) + "', '" + name + "名" + std::to_string(i) + "'" +
                   extraValues + ");\n";
        }
    };
    table("building",
          ", tech TEXT, civic TEXT, cost INTEGER, maxp INTEGER, maxw INTEGER, pdis TEXT, "
          "house INTEGER, enter INTEGER, pur TEXT, main INTEGER, \"range\" INTEGER, "
          "river INTEGER, advi TEXT, trait TEXT",
          sizes.building, ", '', '', 60, -1, -1, '', 0, 0, '', 1, 0, 0, '', ''");
    const std::string args =
        ", arg1 TEXT, arg2 TEXT, arg3 TEXT, arg4 TEXT, arg5 TEXT, "
        "arg6 TEXT, arg7 TEXT, arg8 TEXT";
    const std::string argValues = ", 'Amount', 'YieldType', '', '', '', '', '', ''";
    table("tech", "", sizes.tech, "");
    table("civic", "", sizes.civic, "");
    table("texing", args, sizes.texing, argValues);
    table("tiaojian", args, sizes.tiaojian, argValues);
    table("zongtexing", "", sizes.zongtexing, "");
    table("zongtiaojian", "", sizes.zongtiaojian, "");
    table("ziyuan", "", sizes.ziyuan, "");
    table("ability", "", sizes.ability, "");
    table("jinsheng", "", sizes.jinsheng, "");
    table("unit", "", sizes.unit, "");
    table("wenming", "", sizes.wenming, "");
    table("yicheng", "", sizes.yicheng, "");
    table("tisheng", "", sizes.tisheng, "");
    table("zhengce", "", sizes.zhengce, "");
    sql += "COMMIT;\n";
    return sql;
}

}  // namespace vela::testing
