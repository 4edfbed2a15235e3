/*
 * Parses the game rules, a line-based text of tab-separated fields declaring databases (D), their
 * tables (T), columns (C), foreign keys (F), unique column lists (U), key sets (S) and the key
 * tuples of the latest set (V), closed by an end marker. GameRulesParser keeps the database, table
 * and key set that later lines attach to, so a T needs a D before it and a V needs an S. Table and
 * column names are indexed lowercased, and foreign keys are resolved to positions only once the
 * whole text is read. TupleSet stores tuples as one concatenated text, found through an
 * open-addressed hash table.
 */
#include "vocabulary/game_rules.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/file_ops.h"
#include "platform/messages.h"
#include "platform/text.h"

namespace vela {

namespace {

// Lowers ASCII only. Bytes outside A–Z, including those of multi-byte UTF-8 characters, pass
// through unchanged, so keys built with it match FindLower's lookups.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Callers pass text that is already upper-cased, so the parts they look for are written in upper
// case.
bool Contains(std::string_view upper, std::string_view part) {
    return upper.find(part) != std::string_view::npos;
}

// Always gives at least one part: empty text gives one empty part, "a,,b" gives "a", "", "b", and
// a trailing separator adds an empty last part. When no separator remains, end is npos and substr
// clamps to the rest of the text.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Accepts only an optional minus sign and digits that fill the whole text. Empty text, a leading
// plus, spaces, trailing characters or a value outside int all fail.
bool ParseInt(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The entry of `name` without regard to case; names of any length, the usual short ones without
// a copy on the heap.
const int* FindLower(const NameIndex& index, std::string_view name) {
    // Names of up to 64 bytes are lowered into this stack buffer, and longer ones into a heap
    // copy. Either way the key is lowercased, matching the keys the parser stores.
    char buffer[64];
    if (name.size() > sizeof buffer) {
        const auto it = index.find(Lower(name));
        return it == index.end() ? nullptr : &it->second;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        buffer[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const auto it = index.find(std::string_view(buffer, name.size()));
    return it == index.end() ? nullptr : &it->second;
}

// Only blank lines may follow this line, and a text without it is taken as cut off.
constexpr std::string_view kEndLine = "# end";
// Each of these must appear, matched by exact name, for a parse to succeed.
constexpr std::string_view kDatabaseNames[] = {"gameplay", "config", "localization", "colors"};

}  // namespace

// The tests run in order and the first match wins. "BOOLEAN" gives Boolean, "BIGINT" Integer,
// "VARCHAR(40)" Text and "DOUBLE PRECISION" Real, while "BLOB", "NUMERIC" or an empty declaration
// give Other.
ColumnType ColumnTypeOf(std::string_view declared) {
    const std::string upper = [&] {
        std::string out(declared);
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return out;
    }();
    // SQLite's affinity rules, with the game's BOOLEAN (a CHECK of 0 or 1) apart.
    if (Contains(upper, "BOOL")) return ColumnType::Boolean;
    if (Contains(upper, "INT")) return ColumnType::Integer;
    if (Contains(upper, "CHAR") || Contains(upper, "CLOB") || Contains(upper, "TEXT"))
        return ColumnType::Text;
    if (Contains(upper, "REAL") || Contains(upper, "FLOA") || Contains(upper, "DOUB"))
        return ColumnType::Real;
    return ColumnType::Other;
}

// Matches without regard to case, giving -1 when the table has no such column.
int RuleTable::FindColumn(std::string_view name) const {
    const int* found = FindLower(index_, name);
    return found ? *found : -1;
}

// Compares column positions in order, so a set over columns 2,1 differs from one over 1,2.
const KeySet* RuleTable::FindKeySet(const std::vector<int>& columns) const {
    for (const KeySet& set : keySets)
        if (set.columns == columns) return &set;
    return nullptr;
}

const RuleTable* RuleDatabase::FindTable(std::string_view name) const {
    const int* found = FindLower(index_, name);
    return found ? &tables[static_cast<std::size_t>(*found)] : nullptr;
}

// Unlike table and column names, database names match only with exact case.
const RuleDatabase* GameRules::FindDatabase(std::string_view name) const {
    for (const RuleDatabase& database : databases_)
        if (database.name == name) return &database;
    return nullptr;
}

class GameRulesParser {
  public:
    // Single use: rules_ is moved out on success, so GameRules::Parse makes a fresh parser for
    // each text.
    std::optional<GameRules> Parse(std::string_view text, std::string& error) {
        bool ended = false;
        for (std::string_view rest = text; !rest.empty();) {
            // Every line counts, blank and comment lines included, so reported numbers match the
            // file. A final newline does not open an extra empty line.
            ++lineNumber_;
            const std::size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // After the end marker, even a comment line fails.
            if (ended) {
                if (!line.empty()) return Fail(error, "，结束标记之后还有内容");
                continue;
            }
            if (line == kEndLine) {
                ended = true;
                continue;
            }
            if (line.empty() || line[0] == '#') continue;
            if (!Line(line)) return Fail(error, problem_);
        }
        if (!ended) {
            error = "游戏规则数据不完整：缺少结束标记，文件可能被截断";
            return std::nullopt;
        }
        for (std::string_view name : kDatabaseNames)
            if (!rules_.FindDatabase(name)) {
                error = "游戏规则数据不完整：缺少数据库 " + std::string(name);
                return std::nullopt;
            }
        // These checks need every table already read: first the primary-key holes, then the
        // foreign-key targets.
        for (RuleDatabase& database : rules_.databases_)
            for (RuleTable& table : database.tables) {
                // A -1 left by Column means a key position was skipped, as when a table declares
                // position 2 but no position 1.
                for (int column : table.primaryKey)
                    if (column < 0) {
                        error = "游戏规则数据已损坏：" + database.name + " 表 " + table.name +
                                " 的主键缺少列";
                        return std::nullopt;
                    }
                // The parent is looked up lowercased in the same database. Its table index and one
                // index per parent column are filled in, and the key fails if the table or any
                // column is missing.
                for (RuleForeignKey& key : table.foreignKeys) {
                    const auto parent = database.index_.find(Lower(key.parent));
                    bool known = parent != database.index_.end();
                    if (known) {
                        key.parentTable = parent->second;
                        const RuleTable& parentTable =
                            database.tables[static_cast<std::size_t>(parent->second)];
                        for (const std::string& column : key.parentColumns) {
                            key.parentIndices.push_back(parentTable.FindColumn(column));
                            known = known && key.parentIndices.back() >= 0;
                        }
                    }
                    if (!known) {
                        error = "游戏规则数据已损坏：" + database.name + " 表 " + table.name +
                                " 的外键指向不存在的表或列 " + key.parent;
                        return std::nullopt;
                    }
                }
            }
        return std::move(rules_);
    }

  private:
    std::optional<GameRules> Fail(std::string& error, const std::string& what) {
        error = "游戏规则数据已损坏：第 " + std::to_string(lineNumber_) + " 行" + what;
        return std::nullopt;
    }

    // Stores the reason and returns false, so every check can end with return Problem(...) and
    // Parse reports it through Fail.
    bool Problem(std::string what) {
        problem_ = "，" + std::move(what);
        return false;
    }

    bool Line(std::string_view line) {
        const std::vector<std::string_view> raw = SplitOn(line, '\t');
        fields_.resize(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i)
            if (!UnescapeBackslashes(raw[i], fields_[i], true)) return Problem("转义字符无效");
        const std::string& kind = fields_[0];
        const std::size_t count = fields_.size();
        if (kind == "D") {
            if (count != 2 || fields_[1].empty()) return Problem("数据库行的字段数不对");
            if (rules_.FindDatabase(fields_[1])) return Problem("数据库重复：" + fields_[1]);
            rules_.databases_.push_back(RuleDatabase{});
            rules_.databases_.back().name = fields_[1];
            // A new database ends the current table and key set, so column or key lines need a new
            // T first.
            table_ = nullptr;
            set_ = nullptr;
            return true;
        }
        if (kind == "T") {
            if (rules_.databases_.empty()) return Problem("表出现在数据库之前");
            if (count != 2 || fields_[1].empty()) return Problem("表行的字段数不对");
            RuleDatabase& database = rules_.databases_.back();
            // Maps the lowercased name to the table's position, which FindTable and foreign-key
            // resolution read. The emplace fails on a name already taken in any case.
            const auto [it, added] = database.index_.emplace(
                Lower(fields_[1]), static_cast<int>(database.tables.size()));
            if (!added) return Problem("表重复：" + fields_[1]);
            database.tables.push_back(RuleTable{});
            table_ = &database.tables.back();
            table_->name = fields_[1];
            set_ = nullptr;
            return true;
        }
        // Unknown kinds are rejected before the table check, so the error names the unknown letter
        // even before the first table.
        if (kind != "C" && kind != "F" && kind != "U" && kind != "S" && kind != "V")
            return Problem("无法识别的行：" + kind);
        if (!table_) return Problem("出现在表之前");
        if (kind == "C") return Column(count);
        if (kind == "F") return ForeignKey(count);
        if (kind == "U") {
            if (count != 2) return Problem("UNIQUE 行的字段数不对");
            std::vector<int> columns;
            if (!Columns(fields_[1], columns)) return false;
            table_->uniques.push_back(std::move(columns));
            return true;
        }
        if (kind == "S") return Set(count);
        return Tuple(count);
    }

    // A V line holds the values its S line did not share. For example, with a set over three
    // columns whose S line shared A, sharedCount_ is 1. A V line with B and C has count 3, and 1 +
    // 2 = 3 columns, so the stored tuple is A, B and C joined by KeySet::KeyJoiner.
    bool Tuple(std::size_t count) {
        if (!set_) return Problem("键值出现在键集合之前");
        if (sharedCount_ + count - 1 != set_->columns.size()) return Problem("键值的字段数不对");
        std::string tuple = shared_;
        for (std::size_t i = 1; i < count; ++i) {
            // The joiner goes only between values, so it precedes the first own value just when
            // shared values come before it.
            if (i > 1 || sharedCount_ > 0) tuple += KeySet::KeyJoiner;
            tuple += fields_[i];
        }
        set_->tuples.insert(tuple);
        return true;
    }

    // The fields are name, declared type, NOT NULL flag (0 or 1), primary-key position (0 outside
    // the key, else 1-based) and default.
    bool Column(std::size_t count) {
        if (count != 6) return Problem("列行的字段数不对");
        RuleColumn column;
        column.name = fields_[1];
        column.declaredType = fields_[2];
        column.type = ColumnTypeOf(column.declaredType);
        int notNull = 0;
        if (!ParseInt(fields_[3], notNull) || (notNull != 0 && notNull != 1))
            return Problem("NOT NULL 标志无效");
        column.notNull = notNull == 1;
        if (!ParseInt(fields_[4], column.keyPosition) || column.keyPosition < 0)
            return Problem("主键位置无效");
        // An empty default, or the text NULL in any case, counts as no default.
        column.hasDefault = !fields_[5].empty() && Lower(fields_[5]) != "null";
        const int index = static_cast<int>(table_->columns.size());
        if (!table_->index_.emplace(Lower(column.name), index).second)
            return Problem("列重复：" + column.name);
        // Positions may arrive in any order because the key grows with -1 placeholders: positions
        // 2 then 1 give [-1, b] and then [a, b]. A second column at one position fails here, and a
        // gap still at -1 fails after the parse.
        if (column.keyPosition > 0) {
            auto& key = table_->primaryKey;
            const auto place = static_cast<std::size_t>(column.keyPosition);
            if (key.size() < place) key.resize(place, -1);
            if (key[place - 1] != -1) return Problem("主键位置重复");
            key[place - 1] = index;
        }
        table_->columns.push_back(std::move(column));
        return true;
    }

    // Resolves a comma-separated list of the current table's column names case-insensitively. It
    // appends positions in list order and fails on the first unknown name.
    bool Columns(const std::string& list, std::vector<int>& columns) {
        for (std::string_view name : SplitOn(list, ',')) {
            const int column = table_->FindColumn(name);
            if (column < 0) return Problem("表 " + table_->name + " 没有列 " + std::string(name));
            columns.push_back(column);
        }
        return true;
    }

    // The fields are own columns, parent table and parent columns. Only the own columns are
    // checked here, because the parent may be declared later.
    bool ForeignKey(std::size_t count) {
        if (count != 4) return Problem("外键行的字段数不对");
        RuleForeignKey key;
        if (!Columns(fields_[1], key.columns)) return false;
        key.parent = fields_[2];
        for (std::string_view name : SplitOn(fields_[3], ',')) key.parentColumns.emplace_back(name);
        if (key.parentColumns.size() != key.columns.size()) return Problem("外键的列数不一致");
        table_->foreignKeys.push_back(std::move(key));
        return true;
    }

    // The fields are the set's columns, then values shared by every following V line. At least one
    // column must be left for the V lines, so with two columns, two shared values fail.
    bool Set(std::size_t count) {
        if (count < 2) return Problem("键集合行的字段数不对");
        KeySet set;
        if (!Columns(fields_[1], set.columns)) return false;
        if (count - 2 >= set.columns.size()) return Problem("键集合的共同值过多");
        if (table_->FindKeySet(set.columns)) return Problem("键集合重复");
        shared_.clear();
        // Holds the prefix and value count that Tuple starts each key with.
        sharedCount_ = count - 2;
        for (std::size_t i = 2; i < count; ++i) {
            if (i > 2) shared_ += KeySet::KeyJoiner;
            shared_ += fields_[i];
        }
        table_->keySets.push_back(std::move(set));
        set_ = &table_->keySets.back();
        return true;
    }

    GameRules rules_;
    // These point into vectors of rules_ and are reset whenever a new database, table or set makes
    // those vectors grow.
    RuleTable* table_ = nullptr;
    KeySet* set_ = nullptr;
    std::string shared_;
    std::size_t sharedCount_ = 0;
    // Holds the unescaped fields of the current line, reused from line to line.
    std::vector<std::string> fields_;
    int lineNumber_ = 0;
    // Holds the reason from the last failing check, beginning with a comma.
    std::string problem_;
};

std::optional<GameRules> GameRules::Parse(std::string_view text, std::string& error) {
    return GameRulesParser().Parse(text, error);
}

std::optional<GameRules> GameRules::Load(const std::filesystem::path& path, std::string& error) {
    // Reads in binary so line ends reach the parser untouched, since it drops a trailing carriage
    // return itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = WithCause("无法读取游戏规则文件 " + path.string(), fileops::SystemReason(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<GameRules> rules = Parse(text.str(), error);
    // Wraps the parse error, which names the line, with the file's path.
    if (!rules) error = WithCause("游戏规则文件 " + path.string() + " 无法使用", error);
    return rules;
}

// Probes linearly from the high 32 hash bits. It returns the slot holding an equal tuple with the
// same stored hash half, or else the first empty slot (number 0). The loop ends because insert
// keeps the table at most half full, and sizes stay powers of two, so the mask wraps the index.
std::size_t TupleSet::Find(std::string_view tuple, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const auto high = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t i = high & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.number == 0) return i;
        if (slot.hash == high && Tuple(slot.number - 1) == tuple) return i;
    }
}

// Sizes the table so count tuples fill at most half of it: count 20 goes from 16 to 32 to 64
// slots, since 32 < 40. It never shrinks and skips rehashing when the current size suffices.
void TupleSet::reserve(std::size_t count) {
    std::size_t slots = std::max<std::size_t>(slots_.size(), 16);
    while (slots < 2 * count) slots *= 2;
    if (slots > slots_.size()) Grow(slots);
    starts_.reserve(count + 1);
}

// Moves each stored slot by its stored hash half, which is what Find probes with, so no tuple text
// is compared.
void TupleSet::Grow(std::size_t slots) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(slots, Slot{});
    // The filter is rebuilt with slots * 4 / 64 entries (1 for 16 slots, 2 for 32) and refilled by
    // marking each moved hash.
    filter_.assign(slots_.size() * 4 / 64, 0);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.number == 0) continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].number != 0) i = (i + 1) & mask;
        slots_[i] = slot;
        Mark(slot.hash);
    }
}

std::pair<std::size_t, bool> TupleSet::insert(std::string_view tuple, std::uint64_t hash) {
    // Offsets are 32 bits: a set past 4 GiB of text takes no more (the rules are a few MB).
    if (text_.size() + tuple.size() > std::numeric_limits<std::uint32_t>::max())
        return {npos, false};
    // Grows before probing so the slot reference below stays valid. A ninth tuple in 16 slots
    // needs 18 > 16, which doubles the table to 32.
    if ((size_ + 1) * 2 > slots_.size()) Grow(slots_.empty() ? 16 : slots_.size() * 2);
    Slot& slot = slots_[Find(tuple, hash)];
    // A duplicate returns the first copy's index and adds nothing.
    if (slot.number != 0) return {slot.number - 1, false};
    // Stores the tuple's index plus one as number, so 0 still means an empty slot.
    slot = {static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(size_ + 1)};
    Mark(slot.hash);
    // Tuples are stored back to back, each recording the offset where it ends.
    text_ += tuple;
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    return {size_++, true};
}

std::size_t TupleSet::IndexOf(std::string_view tuple, std::uint64_t hash) const {
    // An empty table has no mask to probe with. Otherwise the filter can reject an absent tuple
    // before any probing.
    if (slots_.empty() || !MayHold(static_cast<std::uint32_t>(hash >> 32))) return npos;
    const Slot& slot = slots_[Find(tuple, hash)];
    return slot.number != 0 ? slot.number - 1 : npos;
}

}  // namespace vela
