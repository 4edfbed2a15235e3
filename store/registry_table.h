// The registry table: every list of the game's existing content that the program reads from the
// reference database, one line each, in the order the tables are read. A line is the whole of a
// list: the name the code calls it by, the reference table its rows come from, the columns read
// after ID, type and loc, and its form. Adding a list is adding a line here and its table to the
// reference database.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vela {

enum class ListForm : std::uint8_t {
    // Entries 1 to R the table's rows, then the types the project's saves add.
    Registry,
    // Rows 0 to R - 1 with the argument names of each type; nothing is ever added.
    Catalogue,
};

struct RegistryLine {
    std::string_view name;
    std::string_view table;
    std::span<const std::string_view> columns = {};
    ListForm form = ListForm::Registry;
};

// The building table's own columns: read so that a table without them is refused, never used.
inline constexpr std::string_view kBuildingColumns[] = {"tech",  "civic", "cost",  "maxp", "maxw",
                                                        "pdis",  "house", "enter", "pur",  "main",
                                                        "range", "river", "advi",  "trait"};
// The argument names of parameter slots 1 to 8.
inline constexpr std::string_view kArgumentColumns[] = {"arg1", "arg2", "arg3", "arg4",
                                                        "arg5", "arg6", "arg7", "arg8"};

inline constexpr RegistryLine kRegistryTable[] = {
    {"Building", "building", kBuildingColumns},
    {"Technology", "tech"},
    {"Civic", "civic"},
    {"ModifierTypes", "texing", kArgumentColumns, ListForm::Catalogue},
    {"RequirementTypes", "tiaojian", kArgumentColumns, ListForm::Catalogue},
    {"Trait", "zongtexing"},
    {"RequirementSet", "zongtiaojian"},
    {"Resource", "ziyuan"},
    {"Ability", "ability"},
    {"Promotion", "jinsheng"},
    {"Unit", "unit"},
    {"Civilization", "wenming"},
    {"Agenda", "yicheng"},
    {"Boost", "tisheng"},
    {"Policy", "zhengce"},
};

// A registry or a catalogue: its place among the lines of its form.
enum class RegistryId : std::uint8_t {};
enum class CatalogueId : std::uint8_t {};

namespace registry_table {

consteval std::size_t CountOf(ListForm form) {
    std::size_t n = 0;
    for (const RegistryLine& line : kRegistryTable) n += line.form == form ? 1 : 0;
    return n;
}

consteval std::size_t PlaceOf(std::string_view name, ListForm form) {
    std::size_t place = 0;
    for (const RegistryLine& line : kRegistryTable) {
        if (line.form != form) continue;
        if (line.name == name) return place;
        ++place;
    }
    // Reached at compile time only: a name the table does not have is no constant.
    throw "no line of this name and form in the registry table";
}

// The line of the `place`-th list of `form`.
constexpr const RegistryLine& LineOf(ListForm form, std::size_t place) {
    for (const RegistryLine& line : kRegistryTable) {
        if (line.form != form) continue;
        if (place == 0) return line;
        --place;
    }
    return kRegistryTable[0];
}

}  // namespace registry_table

inline constexpr std::size_t kRegistryCount = registry_table::CountOf(ListForm::Registry);
inline constexpr std::size_t kCatalogueCount = registry_table::CountOf(ListForm::Catalogue);

// The registry or catalogue of a name of the table; any other name does not compile.
consteval RegistryId RegistryNamed(std::string_view name) {
    return static_cast<RegistryId>(registry_table::PlaceOf(name, ListForm::Registry));
}
consteval CatalogueId CatalogueNamed(std::string_view name) {
    return static_cast<CatalogueId>(registry_table::PlaceOf(name, ListForm::Catalogue));
}

constexpr const RegistryLine& LineOf(RegistryId id) {
    return registry_table::LineOf(ListForm::Registry, static_cast<std::size_t>(id));
}
constexpr const RegistryLine& LineOf(CatalogueId id) {
    return registry_table::LineOf(ListForm::Catalogue, static_cast<std::size_t>(id));
}

}  // namespace vela
