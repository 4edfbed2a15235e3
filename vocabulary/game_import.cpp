#include "vocabulary/game_import.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "store/registry_table.h"
#include "store/type_registry.h"
#include "vocabulary/identifiers.h"
#include "vocabulary/reference.h"

namespace vela {
namespace {

// Tables that seed a type registry keep room for the user's own types (the registry holds the
// rows plus 1000); zongtexing gives its first groups this many rows.
constexpr std::size_t kRegistryRows = 600;
// An import fills a registry table up to this many rows, leaving the rest of kRegistryLimit to
// the project's own types.
constexpr std::size_t kImportedRegistryRows = 700;
static_assert(kImportedRegistryRows < kRegistryLimit);

// What the import reads of the game: a database without one of these is not the game's.
struct NeededTable {
    std::string_view name;
    std::string_view columns;
};
constexpr NeededTable kNeededTables[] = {
    {"LocalizedText", "Language, Tag, Text"},
    {"Buildings",
     "BuildingType, Name, PrereqTech, PrereqCivic, Cost, MaxPlayerInstances, MaxWorldInstances, "
     "PrereqDistrict, Housing, Entertainment, PurchaseYield, Maintenance, RegionalRange, "
     "RequiresRiver, AdvisorType, TraitType"},
    {"BuildingModifiers", "BuildingType, ModifierId"},
    {"Units", "UnitType, Name"},
    {"Technologies", "TechnologyType, Name"},
    {"TechnologyModifiers", "TechnologyType, ModifierId"},
    {"Civics", "CivicType, Name"},
    {"CivicModifiers", "CivicType, ModifierId"},
    {"Resources", "ResourceType, Name"},
    {"Districts", "DistrictType, Name"},
    {"DistrictModifiers", "DistrictType, ModifierId"},
    {"Improvements", "ImprovementType, Name"},
    {"ImprovementModifiers", "ImprovementType, ModifierId"},
    {"Features", "FeatureType, Name"},
    {"Terrains", "TerrainType, Name"},
    {"Yields", "YieldType, Name"},
    {"Eras", "EraType, Name"},
    {"GreatPersonClasses", "GreatPersonClassType, Name"},
    {"UnitPromotionClasses", "PromotionClassType, Name"},
    {"UnitPromotions", "UnitPromotionType, Name, PromotionClass"},
    {"UnitPromotionModifiers", "UnitPromotionType, ModifierId"},
    {"Policies", "PolicyType, Name"},
    {"PolicyModifiers", "PolicyType, ModifierId"},
    {"Beliefs", "BeliefType, Name"},
    {"BeliefModifiers", "BeliefType, ModifierID"},
    {"Governments", "GovernmentType, Name"},
    {"GovernmentModifiers", "GovernmentType, ModifierId"},
    {"Civilizations", "CivilizationType, Name, StartingCivilizationLevelType"},
    {"CivilizationTraits", "CivilizationType, TraitType"},
    {"Leaders", "LeaderType, Name"},
    {"LeaderTraits", "LeaderType, TraitType"},
    {"Traits", "TraitType, Name"},
    {"TraitModifiers", "TraitType, ModifierId"},
    {"Agendas", "AgendaType, Name"},
    {"AgendaTraits", "AgendaType, TraitType"},
    {"UnitAbilities", "UnitAbilityType, Name"},
    {"UnitAbilityModifiers", "UnitAbilityType, ModifierId"},
    {"Boosts", "RequirementSetId, TechnologyType, CivicType"},
    {"DynamicModifiers", "ModifierType, EffectType"},
    {"Modifiers", "ModifierId, ModifierType, OwnerRequirementSetId, SubjectRequirementSetId"},
    {"ModifierArguments", "ModifierId, Name, Value"},
    {"Requirements", "RequirementId, RequirementType, Inverse"},
    {"RequirementArguments", "RequirementId, Name, Value"},
    {"RequirementSets", "RequirementSetId, RequirementSetType"},
    {"RequirementSetRequirements", "RequirementSetId, RequirementId"},
};

// The tables whose rows the reference names, with their key: the texts of their Name tags are
// the only ones read.
constexpr std::pair<std::string_view, std::string_view> kNamedTables[] = {
    {"Buildings", "BuildingType"},
    {"Units", "UnitType"},
    {"Technologies", "TechnologyType"},
    {"Civics", "CivicType"},
    {"Resources", "ResourceType"},
    {"Districts", "DistrictType"},
    {"Improvements", "ImprovementType"},
    {"Features", "FeatureType"},
    {"Terrains", "TerrainType"},
    {"Yields", "YieldType"},
    {"Eras", "EraType"},
    {"GreatPersonClasses", "GreatPersonClassType"},
    {"UnitPromotionClasses", "PromotionClassType"},
    {"Policies", "PolicyType"},
    {"Beliefs", "BeliefType"},
    {"Governments", "GovernmentType"},
    {"UnitPromotions", "UnitPromotionType"},
    {"Civilizations", "CivilizationType"},
    {"Leaders", "LeaderType"},
    {"Traits", "TraitType"},
    {"Agendas", "AgendaType"},
    {"UnitAbilities", "UnitAbilityType"},
};

std::string NamesQuery() {
    std::string sql;
    for (const auto& [table, key] : kNamedTables)
        sql +=
            (sql.empty() ? "SELECT Name FROM " : " UNION SELECT Name FROM ") + std::string(table);
    return sql;
}

bool NeedsTable(std::string_view name) {
    for (const NeededTable& table : kNeededTables) {
        if (name.size() != table.name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(name[i])) ==
                   std::tolower(static_cast<unsigned char>(table.name[i]));
        if (same) return true;
    }
    return false;
}

// A row of LocalizedText in SQL text, held back until the names it may give are known.
struct HeldText {
    std::string language, tag, statement;
};

// The first two values of "VALUES ('a', 'b', ...": false for any other form.
bool FirstTwoLiterals(std::string_view text, std::string& first, std::string& second) {
    std::size_t at = 0;
    const auto skip = [&] {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    };
    const auto literal = [&](std::string& out) {
        skip();
        if (at >= text.size() || text[at] != '\'') return false;
        out.clear();
        for (++at; at < text.size(); ++at) {
            if (text[at] != '\'') {
                out += text[at];
            } else if (at + 1 < text.size() && text[at + 1] == '\'') {
                out += '\'';
                ++at;
            } else {
                ++at;
                return true;
            }
        }
        return false;
    };
    skip();
    std::string keyword(text.substr(at, 6));
    for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (keyword != "VALUES") return false;
    at += 6;
    skip();
    if (at >= text.size() || text[at++] != '(') return false;
    if (!literal(first)) return false;
    skip();
    if (at >= text.size() || text[at++] != ',') return false;
    return literal(second);
}

// SQL text keeps only what the import reads: rows of other tables are left out before SQLite
// parses them, which halves the time of a whole gameplay database. Triggers go too: the rows are
// read, never changed, and the game's call functions of its own. Plain rows of LocalizedText go
// to `texts`, when given: only a few of them name what the reference shows.
std::string KeepNeededStatements(std::string_view sql, std::vector<HeldText>* texts = nullptr) {
    std::string kept;
    kept.reserve(sql.size() / 2);
    bool inTrigger = false;
    std::size_t start = 0;
    const auto take = [&](std::size_t end) {
        std::string_view statement = sql.substr(start, end - start);
        start = end;
        std::size_t lead = 0;
        for (;;) {
            while (lead < statement.size() &&
                   std::isspace(static_cast<unsigned char>(statement[lead])))
                ++lead;
            if (statement.substr(lead).starts_with("--")) {
                lead = statement.find('\n', lead);
                if (lead == std::string_view::npos) lead = statement.size();
                continue;
            }
            break;
        }
        std::string head;
        for (std::size_t i = lead; i < statement.size() && head.size() < 40; ++i)
            head += static_cast<char>(std::toupper(static_cast<unsigned char>(statement[i])));
        if (inTrigger) {
            if (head.starts_with("END")) inTrigger = false;
            return;
        }
        if (head.starts_with("CREATE TRIGGER") || head.starts_with("CREATE TEMP TRIGGER")) {
            std::string upper(statement);
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            inTrigger = upper.find("BEGIN") != std::string::npos;
            return;
        }
        if (head.starts_with("INSERT INTO")) {
            std::size_t at = lead + 11;
            while (at < statement.size() && std::isspace(static_cast<unsigned char>(statement[at])))
                ++at;
            std::string name;
            if (at < statement.size() && (statement[at] == '"' || statement[at] == '[' ||
                                          statement[at] == '`' || statement[at] == '\'')) {
                const char close = statement[at] == '[' ? ']' : statement[at];
                const std::size_t end = statement.find(close, at + 1);
                name = std::string(statement.substr(at + 1, end - at - 1));
            } else {
                while (at < statement.size() &&
                       (std::isalnum(static_cast<unsigned char>(statement[at])) ||
                        statement[at] == '_'))
                    name += statement[at++];
            }
            if (!NeedsTable(name)) return;
            std::string lower = name;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            HeldText held;
            if (texts && lower == "localizedtext" &&
                FirstTwoLiterals(statement.substr(std::min(statement.size(), at + name.size() + 2)),
                                 held.language, held.tag)) {
                held.statement = statement;
                texts->push_back(std::move(held));
                return;
            }
        }
        kept += statement;
    };
    char quote = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"' || c == '`') {
            quote = c;
        } else if (c == '[') {
            quote = ']';
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            const std::size_t end = sql.find('\n', i);
            i = end == std::string_view::npos ? sql.size() : end;
        } else if (c == ';') {
            take(i + 1);
        }
    }
    take(sql.size());
    return kept;
}

// SQL text from a file of the player's may not reach other files.
int RefuseOtherFiles(void*, int action, const char*, const char*, const char*, const char*) {
    return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

// A read-only URI for a database file; every byte outside the unreserved characters escaped.
std::string ReadOnlyUri(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    const std::string name = (ec ? path : absolute).string();
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = name.starts_with('/') ? "file://" : "file:";
    for (const unsigned char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?mode=ro";
}

std::string QuoteSql(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

// ---------------------------------------------------------------------------------------------
// Reading the game

using Row = std::vector<std::string>;
using Arguments = TemplateRenderer::Arguments;

class Game {
  public:
    explicit Game(sqlite3* db) : db_(db) {}

    // Every row of a query, each value as text (empty for NULL).
    std::vector<Row> Rows(const std::string& sql, const std::vector<std::string>& params = {}) {
        std::vector<Row> rows;
        sqlite3_stmt* statement = Prepare(sql);
        if (!statement) return rows;
        for (std::size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(statement, static_cast<int>(i + 1), params[i].data(),
                              static_cast<int>(params[i].size()), SQLITE_STATIC);
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                const auto* text = sqlite3_column_text(statement, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "",
                                 static_cast<std::size_t>(sqlite3_column_bytes(statement, c)));
            }
            rows.push_back(std::move(row));
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rows;
    }

    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    ~Game() {
        for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    }

  private:
    sqlite3_stmt* Prepare(const std::string& sql) {
        if (const auto it = statements_.find(sql); it != statements_.end()) return it->second;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            if (failure_.empty()) failure_ = sqlite3_errmsg(db_);
            sqlite3_finalize(statement);
            return nullptr;
        }
        statements_.emplace(sql, statement);
        return statement;
    }

    sqlite3* db_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::string failure_;
};

// A table of the reference database as it is written: a section with its title and notes, the
// columns, and rows (a row with a comment and no values is a comment line).
struct Table {
    std::string name;
    std::string title;
    std::vector<std::string> notes;
    std::vector<std::string> columns;
    std::vector<bool> integer;
    struct Line {
        std::string comment;
        Row values;
    };
    std::vector<Line> lines;
    int firstId = 1;
};

std::string QuoteColumn(std::string_view column) {
    return column == "range" ? "\"range\"" : std::string(column);
}

void WriteTable(const Table& table, std::string& out) {
    const std::string rule = "-- " + std::string(86, '=') + "\n";
    out += "\n" + rule + "-- " + table.title + "\n";
    for (const std::string& note : table.notes) out += "-- " + note + "\n";
    out += rule;
    out += "CREATE TABLE " + table.name + " (";
    std::string names;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (i) {
            out += ", ";
            names += ", ";
        }
        out += QuoteColumn(table.columns[i]) + (table.integer[i] ? " INTEGER" : " TEXT");
        names += QuoteColumn(table.columns[i]);
    }
    out += ");\n";
    for (const Table::Line& line : table.lines) {
        if (line.values.empty()) {
            out += "-- " + line.comment + "\n";
            continue;
        }
        out += "INSERT INTO " + table.name + " (" + names + ") VALUES (";
        for (std::size_t i = 0; i < line.values.size(); ++i) {
            if (i) out += ", ";
            const std::string& value = line.values[i];
            if (!table.integer[i])
                out += QuoteSql(value);
            else if (value.empty())
                out += "NULL";
            else
                out += IsPlainNumber(value) ? value : QuoteSql(value);
        }
        out += ");\n";
    }
}

// ---------------------------------------------------------------------------------------------
// The import

class Importer {
  public:
    Importer(Game& game, const ImportOptions& options) : game_(game), options_(options) {}

    bool LoadTexts(const ReferenceTexts& texts, std::string& error);
    bool Run(std::vector<Table>& tables, std::string& error);
    std::vector<std::string> warnings;

  private:
    // Texts
    std::string Text(const std::string& tag) const;
    std::string_view NameOf(std::string_view ident) const {
        const auto it = names_.find(std::string(ident));
        return it == names_.end() ? std::string_view{} : std::string_view(it->second);
    }
    void Warn(const std::string& message) {
        if (warned_.insert(message).second) warnings.push_back(message);
    }
    // A fault that would put an identifier where a Chinese name belongs: fatal for the bundled
    // reference, a warning for a player's game.
    void Fault(const std::string& message) {
        if (options_.strict) {
            if (warned_.insert(message).second) errors_.push_back(message);
        } else {
            Warn(message);
        }
    }
    void Progress(int percent, std::string_view step) {
        if (options_.progress) options_.progress(percent, step);
    }

    void LoadNames();
    void LoadRequirements();
    void LoadModifiers();

    // Requirements
    std::pair<std::string, bool> Requirement(const std::string& rid, int depth);
    std::string DescribeSet(const std::string& sid, int depth = 0);
    std::unordered_map<std::string, std::vector<std::string>> SetUsers();

    // Modifiers
    std::string Effect(const std::string& mid);
    std::vector<std::string> Conditions(const std::string& mid);
    std::string DescribeModifier(const std::string& mid);
    std::string DescribeInner(const std::string& mid);
    std::vector<std::string> ModifierOwners(const std::string& mid, int depth = 0);
    void LoadModifierOwners();
    // The civilization, leader and agenda each trait belongs to, by trait.
    struct TraitOwners {
        std::unordered_map<std::string, std::string> civ, leader, agenda;
    };
    TraitOwners LoadTraitOwners();

    // Tables
    bool Unique(std::string_view table, std::vector<std::pair<std::string, std::string>>& rows);
    std::vector<std::pair<std::string, std::string>> SimpleTable(
        std::string_view table, std::string_view key, std::string_view where = "",
        const std::function<std::string(const std::string&)>& disambiguate = {});
    std::unordered_map<std::string, std::vector<std::string>> ArgumentNamesOf(
        const std::string& sql);
    std::vector<Row> CatalogueRows(
        const std::vector<std::string>& types,
        const std::unordered_map<std::string, std::vector<std::string>>& args,
        const TextTable& texts, std::string_view table);
    std::vector<Table::Line> ZongtexingLines();
    std::string TraitLabel(const std::string& trait);

    Game& game_;
    const ImportOptions& options_;
    std::vector<std::string> errors_;
    std::unordered_set<std::string> warned_;

    TextTable modifierTypes_, requirementTypes_, values_, abilities_, ownerTexts_, modifiers_,
        boosts_;
    std::unordered_map<std::string, std::string> zh_, en_;
    std::unordered_map<std::string, std::string> names_;

    // Requirements
    std::unordered_map<std::string, std::string> requirementKind_;
    std::unordered_map<std::string, bool> inverse_;
    std::unordered_map<std::string, Arguments> requirementArgs_;
    std::vector<std::string> setOrder_;  // sets in their first appearance among the members
    std::unordered_map<std::string, std::vector<std::string>> members_;
    std::unordered_map<std::string, std::string> setKind_;
    std::unordered_map<std::string, std::string> setCache_;

    // Modifiers
    struct ModifierInfo {
        std::string kind, ownerSet, subjectSet;
    };
    std::unordered_map<std::string, ModifierInfo> modifierInfo_;
    std::unordered_map<std::string, const std::vector<std::string>*> alike_;
    std::unordered_map<std::string, Arguments> modifierArgs_;
    std::vector<std::string> argumentOrder_;  // modifiers in their first appearance among arguments
    int depth_ = 0;
    std::vector<std::string> collected_;
    std::unordered_map<std::string, std::vector<std::string>> modifierOwners_;
    std::unordered_map<std::string, std::vector<std::string>> attachedBy_;
};

const std::string* FindArgument(const Arguments& args, std::string_view name) {
    for (const auto& [key, value] : args)
        if (key == name) return &value;
    return nullptr;
}

void SetArgument(Arguments& args, std::string name, std::string value) {
    for (auto& [key, old] : args)
        if (key == name) {
            old = std::move(value);
            return;
        }
    args.emplace_back(std::move(name), std::move(value));
}

std::string JoinTexts(const std::vector<std::string>& texts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) out += separator;
        out += texts[i];
    }
    return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool Importer::LoadTexts(const ReferenceTexts& texts, std::string& error) {
    const auto load = [&](std::string_view name, std::size_t columns, TextTable& table) {
        const auto it = texts.files.find(name);
        if (it == texts.files.end()) {
            error = "缺少文字表 " + std::string(name);
            return false;
        }
        return ParseTextTable(name, it->second, columns, table, error);
    };
    return load("modifier_types.tsv", 3, modifierTypes_) &&
           load("requirement_types.tsv", 4, requirementTypes_) && load("values.tsv", 2, values_) &&
           load("abilities.tsv", 2, abilities_) && load("owners.tsv", 2, ownerTexts_) &&
           load("modifiers.tsv", 2, modifiers_) && load("boosts.tsv", 2, boosts_);
}

std::string Importer::Text(const std::string& tag) const {
    if (tag.empty()) return {};
    if (const auto it = zh_.find(tag); it != zh_.end()) return CleanGameText(it->second);
    if (options_.strict) return {};
    if (const auto it = en_.find(tag); it != en_.end()) return CleanGameText(it->second);
    return {};
}

void Importer::LoadNames() {
    // Only the texts of the names shown: a player's game has ten times as many of the others.
    const std::string tags = NamesQuery();
    for (const char* language : {"zh_Hans_CN", "en_US"}) {
        auto& texts = std::string_view(language) == "zh_Hans_CN" ? zh_ : en_;
        for (const Row& row : game_.Rows(
                 "SELECT Tag, Text FROM LocalizedText WHERE Language = ? AND Text IS NOT NULL AND "
                 "Text <> '' AND Tag IN (" +
                     tags + ")",
                 {language}))
            texts[row[0]] = row[1];
    }
    for (const auto& [table, key] : kNamedTables) {
        for (const Row& row : game_.Rows("SELECT " + std::string(key) + ", Name FROM " +
                                         std::string(table) + " ORDER BY rowid")) {
            std::string name = Text(row[1]);
            if (!name.empty()) names_[row[0]] = std::move(name);
        }
    }
    for (const TextTable* table : {&values_, &abilities_})
        for (const std::string& key : table->keys)
            if (const std::string& name = table->rows.at(key)[0]; !name.empty())
                names_.emplace(key, name);
}

void Importer::LoadRequirements() {
    for (const Row& row :
         game_.Rows("SELECT RequirementId, RequirementType, Inverse FROM Requirements")) {
        requirementKind_[row[0]] = row[1];
        const std::string lower = [&] {
            std::string s = row[2];
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        }();
        inverse_[row[0]] = lower == "true" || lower == "1" || lower == "yes";
    }
    for (const Row& row :
         game_.Rows("SELECT RequirementId, Name, Value FROM RequirementArguments ORDER BY rowid"))
        SetArgument(requirementArgs_[row[0]], row[1], row[2]);
    for (const Row& row : game_.Rows("SELECT RequirementSetId, RequirementId FROM "
                                     "RequirementSetRequirements ORDER BY rowid")) {
        auto [it, added] = members_.try_emplace(row[0]);
        if (added) setOrder_.push_back(row[0]);
        it->second.push_back(row[1]);
    }
    for (const Row& row :
         game_.Rows("SELECT RequirementSetId, RequirementSetType FROM RequirementSets"))
        setKind_[row[0]] = row[1];
}

void Importer::LoadModifiers() {
    // A type without texts of its own (an expansion's) reads as the first type that does the same
    // to the same objects: the same effect over the same collection.
    if (!options_.strict) {
        std::map<std::pair<std::string, std::string>, const std::vector<std::string>*> first;
        const std::vector<Row> types = game_.Rows(
            "SELECT ModifierType, CollectionType, EffectType FROM DynamicModifiers ORDER BY rowid");
        for (const Row& row : types)
            if (const auto* texts = modifierTypes_.Find(row[0]); texts && !(*texts)[0].empty())
                first.emplace(std::pair(row[1], row[2]), texts);
        for (const Row& row : types)
            if (!modifierTypes_.Find(row[0]))
                if (const auto it = first.find(std::pair(row[1], row[2])); it != first.end())
                    alike_.emplace(row[0], it->second);
    }
    for (const Row& row : game_.Rows("SELECT ModifierId, ModifierType, OwnerRequirementSetId, "
                                     "SubjectRequirementSetId FROM Modifiers"))
        modifierInfo_[row[0]] = {row[1], row[2], row[3]};
    for (const Row& row :
         game_.Rows("SELECT ModifierId, Name, Value FROM ModifierArguments ORDER BY rowid")) {
        auto [it, added] = modifierArgs_.try_emplace(row[0]);
        if (added) argumentOrder_.push_back(row[0]);
        SetArgument(it->second, row[1], row[2]);
    }
}

// "城市有大教堂或城市有佛寺" reads as "城市有大教堂或佛寺".
std::string Either(const std::vector<std::string>& texts) {
    static constexpr std::string_view kOpenings[] = {"城市有",   "单元格为", "单元格有",
                                                     "单元格是", "单位为",   "单位属于",
                                                     "对手为",   "对手属于", "区域是"};
    for (const std::string_view opening : kOpenings) {
        if (texts.size() < 2) break;
        if (!std::all_of(texts.begin(), texts.end(),
                         [&](const std::string& t) { return t.starts_with(opening); }))
            continue;
        std::string out(opening);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i) out += i + 1 == texts.size() ? "或" : "、";
            out += texts[i].substr(opening.size());
        }
        return out;
    }
    return JoinTexts(texts, "或");
}

std::pair<std::string, bool> Importer::Requirement(const std::string& rid, int depth) {
    const auto kind = requirementKind_.find(rid);
    if (kind == requirementKind_.end()) {
        Warn("requirement " + rid + " is not in Requirements");
        return {"", false};
    }
    static const Arguments kNone;
    const auto argsIt = requirementArgs_.find(rid);
    const Arguments& args = argsIt == requirementArgs_.end() ? kNone : argsIt->second;
    const std::string* inner = FindArgument(args, "RequirementSetId");
    TemplateRenderer renderer(
        [this](std::string_view ident) { return NameOf(ident); },
        [this](const std::string& context, const std::string& arg, const std::string& raw) {
            Fault(context + ": no Chinese name for " + arg + "=" + raw + " (add it to values.tsv)");
        });
    if (kind->second == "REQUIREMENT_REQUIREMENTSET_IS_MET" && inner) {
        const std::string text = DescribeSet(*inner, depth + 1);
        if (inverse_[rid]) return {"不满足（" + text + "）", false};
        const auto members = members_.find(*inner);
        return {text, members != members_.end() && members->second.size() > 1};
    }
    if ((kind->second == "REQUIREMENT_COLLECTION_ANY_MET" ||
         kind->second == "REQUIREMENT_COLLECTION_ALL_MET") &&
        inner) {
        const std::string text = DescribeSet(*inner, depth + 1);
        const std::string* collection = FindArgument(args, "CollectionType");
        const std::string who =
            renderer.Value("CollectionType", collection ? *collection : "", 0, rid);
        const std::string how = kind->second.ends_with("ANY_MET") ? "任一" : "每个";
        return {who + "中" + how + "满足（" + text + "）", false};
    }
    const std::vector<std::string>* texts = requirementTypes_.Find(kind->second);
    if (!texts) {
        Fault("no text for requirement type " + kind->second + " in requirement_types.tsv");
        return {kind->second, false};
    }
    std::string templ = (*texts)[1].empty() ? (*texts)[0] : (*texts)[1];
    if (inverse_[rid]) templ = (*texts)[2].empty() ? "不满足：" + templ : (*texts)[2];
    return {renderer.Render(templ, args, rid), false};
}

std::string Importer::DescribeSet(const std::string& sid, int depth) {
    if (const auto it = setCache_.find(sid); it != setCache_.end()) return it->second;
    if (depth > 6) return "……";
    std::vector<std::pair<std::string, bool>> parts;
    if (const auto members = members_.find(sid); members != members_.end()) {
        const std::vector<std::string> rids = members->second;
        for (const std::string& rid : rids) {
            auto part = Requirement(rid, depth);
            if (!part.first.empty() && std::find(parts.begin(), parts.end(), part) == parts.end())
                parts.push_back(std::move(part));
        }
    }
    std::string text;
    if (parts.empty()) {
        text = "无条件（空条件集）";
    } else {
        // A nested set of several parts is bracketed only among other parts.
        std::vector<std::string> texts;
        for (const auto& [part, nested] : parts)
            texts.push_back(nested && parts.size() > 1 ? "（" + part + "）" : part);
        const auto kind = setKind_.find(sid);
        text = kind != setKind_.end() && kind->second == "REQUIREMENTSET_TEST_ANY"
                   ? Either(texts)
                   : JoinTexts(texts, "，且");
    }
    setCache_[sid] = text;
    return text;
}

Importer::TraitOwners Importer::LoadTraitOwners() {
    TraitOwners owners;
    for (const Row& row :
         game_.Rows("SELECT CivilizationType, TraitType FROM CivilizationTraits ORDER BY rowid"))
        owners.civ[row[1]] = row[0];
    for (const Row& row :
         game_.Rows("SELECT LeaderType, TraitType FROM LeaderTraits ORDER BY rowid"))
        owners.leader[row[1]] = row[0];
    for (const Row& row :
         game_.Rows("SELECT AgendaType, TraitType FROM AgendaTraits ORDER BY rowid"))
        owners.agenda[row[1]] = row[0];
    return owners;
}

void Importer::LoadModifierOwners() {
    const TraitOwners owners = LoadTraitOwners();
    const auto& [civ, leader, agenda] = owners;
    const auto first = [](const std::unordered_map<std::string, std::string>& map,
                          const std::string& key) -> std::string {
        const auto it = map.find(key);
        return it == map.end() ? std::string() : it->second;
    };
    for (const Row& row :
         game_.Rows("SELECT TraitType, ModifierId FROM TraitModifiers ORDER BY rowid")) {
        std::string who = first(civ, row[0]);
        if (who.empty()) who = first(leader, row[0]);
        if (who.empty()) who = first(agenda, row[0]);
        if (who.empty()) who = row[0];
        if (const std::string_view label = NameOf(who); !label.empty())
            modifierOwners_[row[1]].emplace_back(label);
    }
    static constexpr std::array<std::array<std::string_view, 3>, 8> kLinks = {{
        {"BuildingModifiers", "BuildingType", "ModifierId"},
        {"GovernmentModifiers", "GovernmentType", "ModifierId"},
        {"PolicyModifiers", "PolicyType", "ModifierId"},
        {"BeliefModifiers", "BeliefType", "ModifierID"},
        {"TechnologyModifiers", "TechnologyType", "ModifierId"},
        {"CivicModifiers", "CivicType", "ModifierId"},
        {"UnitAbilityModifiers", "UnitAbilityType", "ModifierId"},
        {"UnitPromotionModifiers", "UnitPromotionType", "ModifierId"},
    }};
    for (const auto& [table, key, column] : kLinks) {
        for (const Row& row : game_.Rows("SELECT " + std::string(key) + ", " + std::string(column) +
                                         " FROM " + std::string(table) + " ORDER BY rowid"))
            if (const std::string_view label = NameOf(row[0]); !label.empty())
                modifierOwners_[row[1]].emplace_back(label);
    }
    for (const std::string& mid : argumentOrder_)
        if (const std::string* target = FindArgument(modifierArgs_[mid], "ModifierId");
            target && !target->empty())
            attachedBy_[*target].push_back(mid);
}

std::vector<std::string> Importer::ModifierOwners(const std::string& mid, int depth) {
    std::vector<std::string> found;
    if (const auto it = modifierOwners_.find(mid); it != modifierOwners_.end()) found = it->second;
    if (depth < 4) {
        if (const auto parents = attachedBy_.find(mid); parents != attachedBy_.end()) {
            for (const std::string& parent : parents->second) {
                std::vector<std::string> more;
                for (std::string& owner : ModifierOwners(parent, depth + 1))
                    if (!Contains(found, owner)) more.push_back(std::move(owner));
                found.insert(found.end(), more.begin(), more.end());
            }
        }
    }
    return found;
}

std::unordered_map<std::string, std::vector<std::string>> Importer::SetUsers() {
    std::unordered_map<std::string, std::vector<std::string>> used;
    const auto add = [&](const std::string& sid, const std::string& label) {
        if (sid.empty() || label.empty()) return;
        std::vector<std::string>& list = used[sid];
        if (!Contains(list, label)) list.push_back(label);
    };
    for (const Row& row : game_.Rows("SELECT ModifierId, OwnerRequirementSetId, "
                                     "SubjectRequirementSetId FROM Modifiers ORDER BY rowid")) {
        for (const std::string* sid : {&row[1], &row[2]})
            for (const std::string& label : ModifierOwners(row[0])) add(*sid, label);
    }
    for (const Row& row : game_.Rows("SELECT RequirementSetId, TechnologyType, CivicType FROM "
                                     "Boosts WHERE RequirementSetId IS NOT NULL ORDER BY rowid")) {
        const std::string& owner = !row[1].empty() ? row[1] : row[2];
        add(row[0], std::string(NameOf(owner)));
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (const std::string& sid : setOrder_) {
            for (const std::string& rid : members_[sid]) {
                const auto args = requirementArgs_.find(rid);
                const std::string* inner = args == requirementArgs_.end()
                                               ? nullptr
                                               : FindArgument(args->second, "RequirementSetId");
                const auto labels = used.find(sid);
                if (labels == used.end()) continue;
                const std::vector<std::string> copy = labels->second;
                for (const std::string& label : copy) add(inner ? *inner : std::string(), label);
            }
        }
    }
    return used;
}

std::string Importer::Effect(const std::string& mid) {
    if (const auto* text = modifiers_.Find(mid)) return (*text)[0];
    const std::string& kind = modifierInfo_[mid].kind;
    const std::vector<std::string>* texts = modifierTypes_.Find(kind);
    if (!texts) {
        Fault("no text for modifier type " + kind + " in modifier_types.tsv");
        const auto alike = alike_.find(kind);
        return alike == alike_.end() ? kind : (*alike->second)[0];
    }
    if ((*texts)[1].empty()) {
        Warn("no template for modifier type " + kind + " (used by " + mid + ")");
        return (*texts)[0];
    }
    TemplateRenderer renderer(
        [this](std::string_view ident) { return NameOf(ident); },
        [this](const std::string& context, const std::string& arg, const std::string& raw) {
            Fault(context + ": no Chinese name for " + arg + "=" + raw + " (add it to values.tsv)");
        },
        [this](const std::string& inner) { return DescribeInner(inner); });
    const Arguments args = modifierArgs_[mid];
    return renderer.Render((*texts)[1], args, mid);
}

std::vector<std::string> Importer::Conditions(const std::string& mid) {
    std::vector<std::string> conditions;
    const ModifierInfo info = modifierInfo_[mid];
    for (const std::string* sid : {&info.ownerSet, &info.subjectSet})
        if (!sid->empty()) conditions.push_back(DescribeSet(*sid));
    return conditions;
}

std::string Importer::DescribeModifier(const std::string& mid) {
    if (const auto* text = modifiers_.Find(mid)) return (*text)[0];
    collected_.clear();
    std::string text = Effect(mid);
    std::vector<std::string> conditions;
    std::vector<std::string> all = Conditions(mid);
    all.insert(all.end(), collected_.begin(), collected_.end());
    for (std::string& condition : all)
        if (!Contains(conditions, condition)) conditions.push_back(std::move(condition));
    if (!conditions.empty()) text += "（条件：" + JoinTexts(conditions, "，且") + "）";
    return text;
}

std::string Importer::DescribeInner(const std::string& mid) {
    if (!modifierInfo_.contains(mid)) {
        Warn("attached modifier " + mid + " is not in Modifiers");
        return mid;
    }
    if (const auto* text = modifiers_.Find(mid)) return (*text)[0];
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } guard(depth_);
    if (depth_ > 4) return Effect(mid);
    std::vector<std::string> outer = std::move(collected_);
    collected_.clear();
    std::string text = Effect(mid);
    std::vector<std::string> inner = Conditions(mid);
    inner.insert(inner.end(), collected_.begin(), collected_.end());
    outer.insert(outer.end(), inner.begin(), inner.end());
    collected_ = std::move(outer);
    return text;
}

bool Importer::Unique(std::string_view table,
                      std::vector<std::pair<std::string, std::string>>& rows) {
    std::unordered_map<std::string, std::string> seen;
    bool unique = true;
    for (auto& [ident, loc] : rows) {
        if (loc.empty()) {
            Fault(std::string(table) + ": " + ident + " has no Chinese name");
            loc = ident;
        }
        if (const auto [it, added] = seen.emplace(loc, ident); !added) {
            Fault(std::string(table) + ": " + ident + " and " + it->second + " share the name " +
                  loc);
            unique = false;
        }
    }
    if (!unique) {
        std::vector<std::string> locs;
        for (const auto& row : rows) locs.push_back(row.second);
        locs = NumberRepeats(locs);
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].second = locs[i];
    }
    return unique;
}

std::vector<std::pair<std::string, std::string>> Importer::SimpleTable(
    std::string_view table, std::string_view key, std::string_view where,
    const std::function<std::string(const std::string&)>& disambiguate) {
    const std::vector<Row> rows =
        game_.Rows("SELECT " + std::string(key) + ", Name FROM " + std::string(table) + " " +
                   std::string(where) + " ORDER BY rowid");
    std::vector<std::string> locs;
    std::unordered_map<std::string, int> counts;
    for (const Row& row : rows) {
        locs.push_back(Text(row[1]));
        ++counts[locs.back()];
    }
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string loc = locs[i];
        if (counts[loc] > 1 && disambiguate) loc += "（" + disambiguate(rows[i][0]) + "）";
        if (loc.empty() && !options_.strict) loc = rows[i][0];
        out.emplace_back(rows[i][0], std::move(loc));
    }
    Unique(table, out);
    return out;
}

// Per type, the argument names its rows pass, most used first (ties: first seen first): the
// names of the editor's first release before the others, so that a slot that had a name keeps it.
std::unordered_map<std::string, std::vector<std::string>> Importer::ArgumentNamesOf(
    const std::string& sql) {
    struct Count {
        int count = 0;
        std::size_t first = 0;
    };
    std::unordered_map<std::string, std::vector<std::pair<std::string, Count>>> counts;
    std::size_t i = 0;
    for (const Row& row : game_.Rows(sql)) {
        auto& names = counts[row[0]];
        auto it = std::find_if(names.begin(), names.end(),
                               [&](const auto& n) { return n.first == row[1]; });
        if (it == names.end()) {
            names.push_back({row[1], {0, i}});
            it = names.end() - 1;
        }
        ++it->second.count;
        ++i;
    }
    std::unordered_map<std::string, std::vector<std::string>> result;
    for (auto& [kind, names] : counts) {
        std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
            if (a.second.count != b.second.count) return a.second.count > b.second.count;
            return a.second.first < b.second.first;
        });
        std::vector<std::string>& list = result[kind];
        for (const bool firstRelease : {true, false}) {
            for (const auto& entry : names) {
                const std::string& name = entry.first;
                int index = 0;
                for (int k = 1; k < ArgumentNames.size() && !index; ++k)
                    if (ArgumentNames.At(k) == name) index = k;
                if (index > 0 && (index <= kFirstReleaseArgumentCount) == firstRelease &&
                    list.size() < std::size(kArgumentColumns))
                    list.push_back(name);
            }
        }
    }
    return result;
}

std::vector<Row> Importer::CatalogueRows(
    const std::vector<std::string>& types,
    const std::unordered_map<std::string, std::vector<std::string>>& args, const TextTable& texts,
    std::string_view table) {
    std::vector<std::pair<std::string, std::string>> locs;
    for (const std::string& type : types) {
        const std::vector<std::string>* text = texts.Find(type);
        if (!text || (*text)[0].empty()) {
            Fault(std::string(table) + ": no Chinese description for " + type +
                  " in data/reference_texts");
            const auto alike = &texts == &modifierTypes_ ? alike_.find(type) : alike_.end();
            locs.emplace_back(
                type, alike == alike_.end() ? type : (*alike->second)[0] + "（" + type + "）");
        } else {
            locs.emplace_back(type, (*text)[0]);
        }
    }
    Unique(table, locs);
    std::vector<Row> rows;
    for (const auto& [type, loc] : locs) {
        Row row{type, loc};
        if (const auto it = args.find(type); it != args.end())
            row.insert(row.end(), it->second.begin(), it->second.end());
        row.resize(10);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Importer::TraitLabel(const std::string& trait) {
    if (const auto* text = ownerTexts_.Find(trait)) return (*text)[0];
    return {};
}

struct OwnerGroup {
    std::string title, link, key, column;
    std::vector<std::pair<std::string, std::string>> owners;
};

std::vector<Table::Line> Importer::ZongtexingLines() {
    TraitOwners owners = LoadTraitOwners();
    auto& civ = owners.civ;
    auto& leader = owners.leader;
    const auto& agendas = owners.agenda;
    const auto label = [&](const std::string& trait) -> std::string {
        if (const auto* text = ownerTexts_.Find(trait)) return (*text)[0];
        std::string owner;
        if (const auto it = civ.find(trait); it != civ.end()) owner = it->second;
        if (owner.empty())
            if (const auto it = leader.find(trait); it != leader.end()) owner = it->second;
        const std::string who(NameOf(owner));
        const std::string name(NameOf(trait));
        if (!who.empty()) return !name.empty() && name != who ? who + "（" + name + "）" : who;
        if (name.empty()) {
            Fault("owners.tsv: no Chinese name for " + trait);
            return trait;
        }
        return name;
    };
    std::vector<std::string> traits;
    for (const Row& row :
         game_.Rows("SELECT TraitType FROM Traits WHERE TraitType IN (SELECT TraitType FROM "
                    "TraitModifiers) ORDER BY rowid"))
        traits.push_back(row[0]);
    const auto placeIn = [&](const std::string& sql) {
        std::unordered_map<std::string, std::size_t> place;
        for (const Row& row : game_.Rows(sql)) place.emplace(row[0], place.size());
        return place;
    };
    const auto civOrder = placeIn("SELECT CivilizationType FROM Civilizations ORDER BY rowid");
    const auto leaderOrder = placeIn("SELECT LeaderType FROM Leaders ORDER BY rowid");
    const auto at = [](const std::unordered_map<std::string, std::size_t>& place,
                       const std::string& key) {
        const auto it = place.find(key);
        return it == place.end() ? SIZE_MAX : it->second;
    };
    std::vector<std::pair<std::size_t, std::size_t>> civKeys, leaderKeys;
    std::vector<std::string> civTraits, leaderTraits, otherTraits;
    for (std::size_t i = 0; i < traits.size(); ++i) {
        const std::string& t = traits[i];
        const auto c = civ.find(t);
        const auto l = leader.find(t);
        if (c != civ.end()) civTraits.push_back(t);
        if (l != leader.end() && !l->second.starts_with("LEADER_MINOR_CIV") &&
            l->second != "LEADER_DEFAULT")
            leaderTraits.push_back(t);
        if (c == civ.end() && l == leader.end() && !agendas.contains(t)) otherTraits.push_back(t);
    }
    std::unordered_map<std::string, std::size_t> traitPlaces;
    for (std::size_t i = 0; i < traits.size(); ++i) traitPlaces.emplace(traits[i], i);
    const auto traitPlace = [&](const std::string& t) { return traitPlaces.at(t); };
    std::stable_sort(civTraits.begin(), civTraits.end(), [&](const auto& a, const auto& b) {
        return std::pair(at(civOrder, civ[a]), traitPlace(a)) <
               std::pair(at(civOrder, civ[b]), traitPlace(b));
    });
    std::stable_sort(leaderTraits.begin(), leaderTraits.end(), [&](const auto& a, const auto& b) {
        return std::pair(at(leaderOrder, leader[a]), traitPlace(a)) <
               std::pair(at(leaderOrder, leader[b]), traitPlace(b));
    });
    std::vector<OwnerGroup> groups;
    const auto traitGroup = [&](std::string title, const std::vector<std::string>& owners) {
        OwnerGroup group{std::move(title), "TraitModifiers", "TraitType", "ModifierId", {}};
        for (const std::string& t : owners) group.owners.emplace_back(t, label(t));
        groups.push_back(std::move(group));
    };
    const auto namedGroup = [&](std::string title, std::string table, std::string key,
                                std::string link, std::string column = "ModifierId") {
        OwnerGroup group{std::move(title), std::move(link), key, std::move(column), {}};
        for (const Row& row : game_.Rows("SELECT " + key + " FROM " + table + " ORDER BY rowid"))
            group.owners.emplace_back(row[0], std::string(NameOf(row[0])));
        groups.push_back(std::move(group));
    };
    traitGroup("文明特性", civTraits);
    traitGroup("领袖特性", leaderTraits);
    traitGroup("未被文明或领袖使用的特性", otherTraits);
    namedGroup("建筑与奇观", "Buildings", "BuildingType", "BuildingModifiers");
    namedGroup("政体", "Governments", "GovernmentType", "GovernmentModifiers");
    namedGroup("政策", "Policies", "PolicyType", "PolicyModifiers");
    namedGroup("信仰", "Beliefs", "BeliefType", "BeliefModifiers", "ModifierID");
    namedGroup("科技", "Technologies", "TechnologyType", "TechnologyModifiers");
    namedGroup("市政", "Civics", "CivicType", "CivicModifiers");

    using Group = std::vector<std::pair<std::string, std::string>>;
    std::vector<std::pair<std::string, Group>> kept;
    std::unordered_set<std::string> seen;
    const auto collect = [&](const OwnerGroup& owners, bool linked) {
        Group group;
        for (auto [owner, name] : owners.owners) {
            if (name.empty()) {
                Fault("no Chinese name for the owner " + owner);
                name = owner;
            }
            for (const Row& row : game_.Rows("SELECT " + owners.column + " FROM " + owners.link +
                                                 " WHERE " + owners.key + " = ? ORDER BY rowid",
                                             {owner})) {
                const std::string& mid = row[0];
                if (seen.contains(mid)) continue;
                if (linked && !modifierInfo_.contains(mid)) {
                    Fault(owners.link + ": " + mid + " is not in Modifiers");
                    continue;
                }
                seen.insert(mid);
                group.emplace_back(mid, name + "：" + DescribeModifier(mid));
            }
        }
        return group;
    };
    for (const OwnerGroup& owners : groups) {
        Group group = collect(owners, false);
        // The count of groups so far, not of their rows: the bundled rows were cut this way.
        if (!group.empty() && kept.size() + group.size() <= kRegistryRows) {
            kept.emplace_back(owners.title, std::move(group));
        } else if (!group.empty()) {
            std::size_t used = 0;
            for (const auto& g : kept) used += g.second.size();
            const std::size_t room = kRegistryRows > used ? kRegistryRows - used : 0;
            Warn("zongtexing: only " + std::to_string(room) + " of " +
                 std::to_string(group.size()) + " modifiers of " + owners.title + " fit");
            if (room > 0) {
                group.resize(std::min(room, group.size()));
                kept.emplace_back(owners.title, std::move(group));
            }
        }
    }
    // Modifiers that districts and improvements attach follow the rows cut above, so that the
    // rows before them keep their places.
    groups.clear();
    const auto linkedGroup = [&](std::string title, std::string table, std::string key,
                                 std::string link) {
        OwnerGroup group{std::move(title), std::move(link), key, "ModifierId", {}};
        for (const Row& row : game_.Rows("SELECT " + key + " FROM " + table + " ORDER BY rowid"))
            group.owners.emplace_back(row[0], std::string(NameOf(row[0])));
        return group;
    };
    for (const OwnerGroup& owners :
         {linkedGroup("区域", "Districts", "DistrictType", "DistrictModifiers"),
          linkedGroup("改良设施", "Improvements", "ImprovementType", "ImprovementModifiers")}) {
        Group group = collect(owners, true);
        if (!group.empty()) kept.emplace_back(owners.title, std::move(group));
    }
    std::vector<std::string> locs;
    for (const auto& [title, group] : kept)
        for (const auto& row : group) locs.push_back(row.second);
    locs = NumberRepeats(locs);
    std::vector<Table::Line> lines;
    std::size_t n = 0;
    for (const auto& [title, group] : kept) {
        lines.push_back({title, {}});
        for (const auto& row : group) {
            lines.push_back({{}, {std::to_string(n + 1), row.first, locs[n]}});
            ++n;
        }
    }
    return lines;
}

Table Simple(std::string name, std::string title,
             const std::vector<std::pair<std::string, std::string>>& rows,
             std::vector<std::string> notes = {}) {
    Table table{std::move(name),       std::move(title),     std::move(notes),
                {"ID", "type", "loc"}, {true, false, false}, {}};
    for (std::size_t i = 0; i < rows.size(); ++i)
        table.lines.push_back({{}, {std::to_string(i + 1), rows[i].first, rows[i].second}});
    return table;
}

Table Catalogue(std::string name, std::string title, std::vector<std::string> notes,
                const std::vector<Row>& rows) {
    Table table{std::move(name),       std::move(title),     std::move(notes),
                {"ID", "type", "loc"}, {true, false, false}, {}};
    for (const std::string_view column : kArgumentColumns) {
        table.columns.emplace_back(column);
        table.integer.push_back(false);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row row{std::to_string(i + 1)};
        row.insert(row.end(), rows[i].begin(), rows[i].end());
        table.lines.push_back({{}, std::move(row)});
    }
    return table;
}

bool Importer::Run(std::vector<Table>& tables, std::string& error) {
    Progress(5, "读取游戏文字");
    LoadNames();
    Progress(20, "读取修改器与条件");
    LoadRequirements();
    LoadModifiers();
    if (game_.failed()) {
        error = game_.failure();
        return false;
    }

    Progress(30, "建筑、科技、市政");
    {
        static constexpr std::array<std::array<std::string_view, 3>, 14> kBuilding = {{
            {"tech", "PrereqTech", "t"},
            {"civic", "PrereqCivic", "t"},
            {"cost", "Cost", ""},
            {"maxp", "MaxPlayerInstances", ""},
            {"maxw", "MaxWorldInstances", ""},
            {"pdis", "PrereqDistrict", "t"},
            {"house", "Housing", ""},
            {"enter", "Entertainment", ""},
            {"pur", "PurchaseYield", "t"},
            {"main", "Maintenance", ""},
            {"range", "RegionalRange", ""},
            {"river", "RequiresRiver", ""},
            {"advi", "AdvisorType", "t"},
            {"trait", "TraitType", "t"},
        }};
        Table table{"building",
                    "building: every building and wonder, in the game's order",
                    {"Columns after loc are the game's own (prerequisite tech/civic, cost, max per "
                     "player",
                     "and per world, district, housing, amenities, purchase yield, maintenance, "
                     "regional",
                     "range, needs a river, advisor, owning trait); the editor reads them but does "
                     "not use them."},
                    {"ID", "type", "loc"},
                    {true, false, false},
                    {}};
        std::string sql = "SELECT BuildingType, Name";
        for (const auto& [column, game, text] : kBuilding) {
            table.columns.emplace_back(column);
            table.integer.push_back(text.empty());
            sql += text.empty() ? ", IFNULL(CAST(" + std::string(game) + " AS INTEGER), 0)"
                                : ", " + std::string(game);
        }
        const std::vector<Row> rows = game_.Rows(sql + " FROM Buildings ORDER BY rowid");
        std::vector<std::pair<std::string, std::string>> locs;
        for (const Row& row : rows) {
            std::string loc = Text(row[1]);
            if (loc.empty() && !options_.strict) loc = row[0];
            locs.emplace_back(row[0], std::move(loc));
        }
        Unique("building", locs);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Row values{std::to_string(i + 1), rows[i][0], locs[i].second};
            values.insert(values.end(), rows[i].begin() + 2, rows[i].end());
            table.lines.push_back({{}, std::move(values)});
        }
        tables.push_back(std::move(table));
    }
    tables.push_back(Simple("tech", "tech: every technology, in the game's order (by era)",
                            SimpleTable("Technologies", "TechnologyType")));
    tables.push_back(Simple("civic", "civic: every civic, in the game's order (by era)",
                            SimpleTable("Civics", "CivicType")));

    Progress(40, "修改器类型与条件类型");
    {
        auto args = ArgumentNamesOf(
            "SELECT m.ModifierType, a.Name FROM ModifierArguments a JOIN Modifiers m ON "
            "m.ModifierId = a.ModifierId ORDER BY a.rowid");
        // A type no modifier of the game uses takes the names passed to its effect's other types.
        const auto byEffect = ArgumentNamesOf(
            "SELECT d.EffectType, a.Name FROM ModifierArguments a JOIN Modifiers m ON "
            "m.ModifierId = a.ModifierId JOIN DynamicModifiers d ON d.ModifierType = "
            "m.ModifierType ORDER BY a.rowid");
        std::unordered_set<std::string> used;
        for (const Row& row : game_.Rows("SELECT DISTINCT ModifierType FROM Modifiers"))
            used.insert(row[0]);
        for (const Row& row : game_.Rows("SELECT ModifierType, EffectType FROM DynamicModifiers"))
            if (!used.contains(row[0]))
                if (const auto it = byEffect.find(row[1]); it != byEffect.end())
                    args[row[0]] = it->second;
        std::vector<std::string> types;
        for (const Row& row :
             game_.Rows("SELECT ModifierType FROM DynamicModifiers ORDER BY rowid"))
            types.push_back(row[0]);
        tables.push_back(
            Catalogue("texing",
                      "texing: every modifier type (DynamicModifiers), in the game's "
                      "order",
                      {"A type has no argument names when the game's modifiers of it, or of its "
                       "effect, pass none."},
                      CatalogueRows(types, args, modifierTypes_, "texing")));
    }
    {
        const auto args = ArgumentNamesOf(
            "SELECT r.RequirementType, a.Name FROM RequirementArguments a JOIN Requirements r ON "
            "r.RequirementId = a.RequirementId ORDER BY a.rowid");
        std::vector<std::string> types;
        std::unordered_set<std::string> seen;
        for (const Row& row : game_.Rows("SELECT RequirementType FROM Requirements ORDER BY rowid"))
            if (seen.insert(row[0]).second) types.push_back(row[0]);
        tables.push_back(Catalogue(
            "tiaojian",
            "tiaojian: every requirement type the game's requirements use, first use first", {},
            CatalogueRows(types, args, requirementTypes_, "tiaojian")));
    }

    Progress(50, "修改器");
    {
        Table table = Simple(
            "zongtexing",
            "zongtexing: modifiers attached by traits, buildings, governments, policies,", {},
            {"beliefs, technologies and civics, grouped by owner kind, each group in the game's "
             "order.",
             "City-state, agenda and AI difficulty modifiers are left out; unit abilities and",
             "promotions are offered whole by the ability and jinsheng tables. After the first",
             std::to_string(kRegistryRows) +
                 ", those districts and improvements attach (appended later)."});
        table.lines = ZongtexingLines();
        tables.push_back(std::move(table));
    }

    Progress(70, "条件集");
    {
        std::vector<std::string> sets;
        for (const Row& row :
             game_.Rows("SELECT RequirementSetId FROM RequirementSets ORDER BY rowid"))
            sets.push_back(row[0]);
        std::vector<std::string> locs;
        for (const std::string& sid : sets) locs.push_back(DescribeSet(sid));
        LoadModifierOwners();
        const auto users = SetUsers();
        std::unordered_map<std::string, int> counts;
        for (const std::string& loc : locs) ++counts[loc];
        // Sets that test the same thing are told apart by who uses them, else by number.
        for (std::size_t i = 0; i < sets.size(); ++i) {
            const auto it = users.find(sets[i]);
            if (counts[locs[i]] > 1 && it != users.end() && !it->second.empty()) {
                std::vector<std::string> two(
                    it->second.begin(),
                    it->second.begin() + std::min<std::ptrdiff_t>(2, it->second.size()));
                locs[i] += "（" + JoinTexts(two, "、") + "）";
            }
        }
        locs = NumberRepeats(locs);
        std::vector<std::pair<std::string, std::string>> rows;
        for (std::size_t i = 0; i < sets.size(); ++i) rows.emplace_back(sets[i], locs[i]);
        Unique("zongtiaojian", rows);
        tables.push_back(Simple("zongtiaojian",
                                "zongtiaojian: every requirement set, in the game's order", rows));
    }

    Progress(85, "资源、单位、文明与政策");
    tables.push_back(Simple("ziyuan", "ziyuan: every resource, in the game's order",
                            SimpleTable("Resources", "ResourceType")));
    {
        std::vector<std::pair<std::string, std::string>> abilities;
        for (const Row& row :
             game_.Rows("SELECT UnitAbilityType, Name FROM UnitAbilities ORDER BY rowid")) {
            std::string loc = Text(row[1]);
            if (loc.empty())
                if (const auto* text = abilities_.Find(row[0])) loc = (*text)[0];
            if (loc.empty() && !options_.strict) loc = row[0];
            abilities.emplace_back(row[0], std::move(loc));
        }
        Unique("ability", abilities);
        tables.push_back(Simple("ability", "ability: every unit ability, in the game's order",
                                abilities,
                                {"An ability without a name in the game is described by what it "
                                 "does."}));
    }
    {
        std::unordered_map<std::string, std::string> promotionClass;
        for (const Row& row :
             game_.Rows("SELECT UnitPromotionType, PromotionClass FROM UnitPromotions"))
            promotionClass[row[0]] = row[1];
        tables.push_back(Simple(
            "jinsheng", "jinsheng: every unit promotion, in the game's order",
            SimpleTable("UnitPromotions", "UnitPromotionType", "", [&](const std::string& p) {
                return std::string(NameOf(promotionClass[p]));
            })));
    }
    tables.push_back(
        Simple("unit", "unit: every unit, in the game's order", SimpleTable("Units", "UnitType")));
    tables.push_back(
        Simple("wenming", "wenming: the full civilizations, in the game's order",
               SimpleTable("Civilizations", "CivilizationType",
                           "WHERE StartingCivilizationLevelType = 'CIVILIZATION_LEVEL_FULL_CIV'")));
    tables.push_back(Simple("yicheng", "yicheng: every leader agenda, in the game's order",
                            SimpleTable("Agendas", "AgendaType")));
    {
        std::vector<std::pair<std::string, std::string>> boosts;
        for (const std::string& key : boosts_.keys)
            boosts.emplace_back(key, boosts_.rows.at(key)[0]);
        Table table = Simple(
            "tisheng", "tisheng: boost trigger classes", boosts,
            {"Positional: the technology and civic writer keeps a per-row table of which boost",
             "fields each class uses, indexed by this table's row. The order is fixed and must",
             "never change; new classes go at the end."});
        table.firstId = 0;
        for (std::size_t i = 0; i < table.lines.size(); ++i)
            table.lines[i].values[0] = std::to_string(i);
        tables.push_back(std::move(table));
    }
    tables.push_back(Simple("zhengce", "zhengce: every policy, in the game's order",
                            SimpleTable("Policies", "PolicyType")));

    if (game_.failed()) {
        error = game_.failure();
        return false;
    }
    if (!errors_.empty()) {
        error = JoinTexts(errors_, "\n");
        return false;
    }
    return true;
}

// The rows of `keep`'s table first, as they stand; then the game's rows of types it lacks, in the
// game's order, numbered on. A catalogue row kept takes the argument names the game adds for its
// type into its free slots. A registry table keeps room for the project's own types.
bool KeepRows(ReferenceDatabase& keep, Table& table, std::size_t& appended,
              std::vector<std::string>& warnings, std::string& error) {
    std::vector<Row> kept;
    if (!keep.ReadTable(table.name, table.columns, kept, error)) return false;
    const bool catalogue = table.columns.size() > 3 && table.columns[3] == kArgumentColumns[0];
    std::unordered_map<std::string, std::size_t> place;
    for (std::size_t i = 0; i < kept.size(); ++i) place.emplace(kept[i][1], i);
    long long next = table.firstId;
    if (!kept.empty()) {
        try {
            next = std::stoll(kept.back()[0]) + 1;
        } catch (const std::exception&) {
            next = static_cast<long long>(kept.size()) + table.firstId;
        }
    }
    std::vector<Row> added;
    std::size_t left = 0;
    for (Table::Line& line : table.lines) {
        if (line.values.empty()) continue;
        Row& values = line.values;
        if (const auto it = place.find(values[1]); it != place.end()) {
            if (!catalogue || it->second >= kept.size()) continue;
            Row& row = kept[it->second];
            for (std::size_t a = 3; a < values.size(); ++a) {
                if (values[a].empty() ||
                    std::find(row.begin() + 3, row.end(), values[a]) != row.end())
                    continue;
                const auto free = std::find(row.begin() + 3, row.end(), std::string());
                if (free != row.end()) *free = values[a];
            }
            continue;
        }
        if (!catalogue && kept.size() + added.size() >= kImportedRegistryRows) {
            ++left;
            continue;
        }
        place.emplace(values[1], SIZE_MAX);
        values[0] = std::to_string(next++);
        added.push_back(std::move(values));
    }
    if (left)
        warnings.push_back(table.name + ": " + std::to_string(left) + " 行未导入：表已有 " +
                           std::to_string(kImportedRegistryRows) +
                           " 行，其余位置留给工程自己的类型");
    std::vector<std::string> locs;
    for (const Row& row : kept) locs.push_back(row[2]);
    for (const Row& row : added) locs.push_back(row[2]);
    locs = NumberRepeats(locs);
    table.lines.clear();
    for (Row& row : kept) table.lines.push_back({{}, std::move(row)});
    if (!added.empty()) table.lines.push_back({"导入的游戏中其余的行", {}});
    for (std::size_t i = 0; i < added.size(); ++i) {
        added[i][2] = locs[kept.size() + i];
        table.lines.push_back({{}, std::move(added[i])});
    }
    appended += added.size();
    return true;
}

constexpr std::string_view kBundledHeader =
    R"(-- Vela reference database: content of the target game's base release (no expansions,
-- no downloadable content), with the game's own identifiers in [type] and Simplified
-- Chinese display names in [loc].
--
-- GENERATED from the game's own databases; do not edit by hand. To regenerate:
--     vela --import-game ../shared/gamedata/databases --bundled -o data/reference.sql
-- Every [type] is an identifier of the game, in the game's own order. [loc] is the game's
-- Chinese name where it has one; descriptions of modifier and requirement types, of existing
-- modifiers and of requirement sets are written in data/reference_texts/ and filled in with
-- the game's names. Argument columns arg1..arg8 of texing and tiaojian hold the argument
-- names that the game's own rows of that type pass (for a modifier type no modifier uses,
-- those passed to its effect's other types), most used first, from arg1 on without gaps
-- ('' marks an unused slot): the editor's first 88 names before its later ones.
--
-- ROW ORDER IS A CONTRACT.
-- Projects store list positions, not identifiers, so once a project has been saved against
-- this data a row's position must never change. The switch to the game's own tables
-- replaced the earlier hand-made rows once, reordering them, before any project was saved
-- against them. From now on: never reorder rows, never insert a row in the middle of a
-- table and never delete a row; only append new rows at the end of a table, with the next
-- [ID]. When the generator is run again it must reproduce the rows already here in the same
-- order. [ID] runs 1..n in row order (tisheng: 0..n-1).)";

}  // namespace

GameDatabases::GameDatabases(::sqlite3* db, std::string description)
    : db_(db), description_(std::move(description)) {}

GameDatabases::~GameDatabases() {
    sqlite3_close(db_);
}

std::unique_ptr<GameDatabases> GameDatabases::Open(const std::vector<std::filesystem::path>& paths,
                                                   std::string& error) {
    std::vector<std::filesystem::path> files;
    std::string description;
    for (const std::filesystem::path& path : paths) {
        std::error_code ec;
        if (!description.empty()) description += "、";
        description += path.string();
        if (std::filesystem::is_directory(path, ec)) {
            // The game's cache first, then its databases as SQL text.
            static constexpr std::array<std::array<std::string_view, 2>, 2> kPairs = {{
                {"DebugGameplay.sqlite", "DebugLocalization.sqlite"},
                {"gameplay.sql", "localization.sql"},
            }};
            bool found = false;
            for (const auto& pair : kPairs) {
                if (std::filesystem::is_regular_file(path / pair[0], ec) &&
                    std::filesystem::is_regular_file(path / pair[1], ec)) {
                    files.push_back(path / pair[0]);
                    files.push_back(path / pair[1]);
                    found = true;
                    break;
                }
            }
            if (!found) {
                error = path.string() +
                        " 中没有游戏的数据库（DebugGameplay.sqlite 与 DebugLocalization.sqlite，"
                        "或 gameplay.sql 与 localization.sql）";
                return nullptr;
            }
        } else if (std::filesystem::is_regular_file(path, ec)) {
            files.push_back(path);
        } else {
            error = "找不到 " + path.string();
            return nullptr;
        }
    }
    if (files.empty()) {
        error = "未指定游戏的数据库";
        return nullptr;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        error = "无法创建内存数据库";
        return nullptr;
    }
    std::unique_ptr<GameDatabases> game(new GameDatabases(db, description));
    int attached = 0;
    std::vector<HeldText> held;
    for (const std::filesystem::path& file : files) {
        const std::string name = file.string();
        if (file.extension() == ".sql") {
            // Read whole in one piece: the game's text runs to megabytes.
            std::ifstream in(file, std::ios::binary | std::ios::ate);
            std::string text;
            if (in) {
                text.resize(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
                in.seekg(0);
                in.read(text.data(), static_cast<std::streamsize>(text.size()));
            }
            if (!in) {
                error = "无法读取 " + name;
                return nullptr;
            }
            sqlite3_set_authorizer(db, RefuseOtherFiles, nullptr);
            char* message = nullptr;
            const std::string sql = KeepNeededStatements(text, &held);
            const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
            sqlite3_set_authorizer(db, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                error =
                    name + " 已损坏或不是 SQL 文本：" + (message ? message : sqlite3_errmsg(db));
                sqlite3_free(message);
                return nullptr;
            }
            continue;
        }
        const std::string schema = "game" + std::to_string(++attached);
        const std::string attach = "ATTACH " + QuoteSql(ReadOnlyUri(file)) + " AS " + schema + ";";
        char* message = nullptr;
        int rc = sqlite3_exec(db, attach.c_str(), nullptr, nullptr, &message);
        if (rc == SQLITE_OK) {
            sqlite3_free(message);
            message = nullptr;
            // A file that is no database fails only when it is first read.
            rc = sqlite3_exec(db, ("SELECT count(*) FROM " + schema + ".sqlite_master").c_str(),
                              nullptr, nullptr, &message);
        }
        if (rc != SQLITE_OK) {
            error = name + " 不是可读的数据库：" + (message ? message : sqlite3_errmsg(db));
            sqlite3_free(message);
            return nullptr;
        }
    }
    if (!held.empty()) {
        // The texts of the names shown, in the two languages read; all of them when the names
        // cannot be asked for (the check below then says what is missing).
        std::unordered_set<std::string> tags;
        sqlite3_stmt* names = nullptr;
        if (sqlite3_prepare_v2(db, NamesQuery().c_str(), -1, &names, nullptr) == SQLITE_OK) {
            while (sqlite3_step(names) == SQLITE_ROW)
                if (const auto* tag = sqlite3_column_text(names, 0))
                    tags.insert(reinterpret_cast<const char*>(tag));
        }
        const bool all = !names;
        sqlite3_finalize(names);
        std::string sql = "BEGIN;";
        for (const HeldText& text : held)
            if (all || ((text.language == "zh_Hans_CN" || text.language == "en_US") &&
                        tags.contains(text.tag)))
                sql += text.statement;
        sql += "COMMIT;";
        sqlite3_set_authorizer(db, RefuseOtherFiles, nullptr);
        char* message = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        sqlite3_set_authorizer(db, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            error = description + " 的 LocalizedText 已损坏：" +
                    (message ? message : sqlite3_errmsg(db));
            sqlite3_free(message);
            return nullptr;
        }
    }
    for (const NeededTable& table : kNeededTables) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "SELECT " + std::string(table.columns) + " FROM " +
                                std::string(table.name) + " LIMIT 0";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            error = description + " 不是本游戏的数据库，或缺少一部分：" + sqlite3_errmsg(db) +
                    "（表 " + std::string(table.name) + "）";
            sqlite3_finalize(statement);
            return nullptr;
        }
        sqlite3_finalize(statement);
    }
    return game;
}

bool ReadReferenceTexts(const std::filesystem::path& folder, ReferenceTexts& texts,
                        std::string& error) {
    for (const std::string_view name : kReferenceTextFiles) {
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            error = "无法读取 " + (folder / name).string();
            return false;
        }
        texts.files[std::string(name)] = text.str();
    }
    return true;
}

bool ImportReference(GameDatabases& databases, const ReferenceTexts& texts,
                     const ImportOptions& options, ImportResult& result, std::string& error) {
    result = {};
    Game game(databases.handle());
    Importer importer(game, options);
    if (!importer.LoadTexts(texts, error)) return false;
    std::vector<Table> tables;
    if (!importer.Run(tables, error)) return false;
    result.warnings = std::move(importer.warnings);
    if (options.keep) {
        if (options.progress) options.progress(90, "保留原有的行");
        for (Table& table : tables)
            if (!KeepRows(*options.keep, table, result.appended, result.warnings, error)) {
                error = options.keep->Describe() + "：" + error;
                return false;
            }
    }
    if (options.progress) options.progress(95, "写出参考数据库");
    std::string& out = result.sql;
    out.reserve(1 << 20);
    if (options.strict) {
        out += kBundledHeader;
    } else {
        std::string source = databases.Describe();
        std::replace(source.begin(), source.end(), '\n', ' ');
        std::replace(source.begin(), source.end(), '\r', ' ');
        out +=
            "-- Vela reference database imported from the player's game (" + source +
            ")\n-- by vela --import-game or 导入游戏数据…: the rows of the reference used before "
            "stand first in\n-- every table, in their order; the game's other rows follow. "
            "Projects store list\n-- positions: an import after this one keeps these rows "
            "where they stand too.";
    }
    out += "\n\nBEGIN;\n";
    for (const Table& table : tables) WriteTable(table, out);
    out += "\nCOMMIT;\n";
    if (options.progress) options.progress(100, "完成");
    return true;
}

}  // namespace vela
