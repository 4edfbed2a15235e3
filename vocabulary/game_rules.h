// What the game's databases take from a package: their tables, columns, keys and the keys of
// their base rows, read from the text tools/make_game_rules.py writes (data/game_rules.txt).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/hash.h"

namespace vela {

// How a column's declared type judges a value; Other takes anything, as SQLite's NUMERIC does.
enum class ColumnType { Text, Integer, Boolean, Real, Other };

ColumnType ColumnTypeOf(std::string_view declared);

struct RuleColumn {
    std::string name;
    std::string declaredType;
    ColumnType type = ColumnType::Other;
    bool notNull = false;
    int keyPosition = 0;      // 1-based place in the primary key, 0 outside it
    bool hasDefault = false;  // a default other than NULL
};

struct RuleForeignKey {
    std::vector<int> columns;  // of the child table, in the parent's column order
    std::string parent;
    std::vector<std::string> parentColumns;
    // The same, resolved in the database.
    int parentTable = -1;
    std::vector<int> parentIndices;
};

// A set of strings built once and then only asked: the strings lie one after another in one
// buffer and an open-addressed table of their hashes finds them, so that a question costs about
// one cache miss instead of a chain of nodes (the check asks once per key of every row).
class TupleSet {
  public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    TupleSet() = default;
    TupleSet(std::initializer_list<std::string_view> tuples) {
        for (std::string_view tuple : tuples) insert(tuple);
    }

    // The hash every set takes of a tuple: a tuple looked up in several sets is hashed once.
    static std::uint64_t Hash(std::string_view tuple) { return HashBytes(tuple); }

    // The tuple's number (the order it came in) and whether it came in now.
    std::pair<std::size_t, bool> insert(std::string_view tuple) {
        return insert(tuple, Hash(tuple));
    }
    std::pair<std::size_t, bool> insert(std::string_view tuple, std::uint64_t hash);
    std::size_t count(std::string_view tuple) const { return IndexOf(tuple) != npos ? 1 : 0; }
    std::size_t count(std::string_view tuple, std::uint64_t hash) const {
        return IndexOf(tuple, hash) != npos ? 1 : 0;
    }
    // The tuple's number; npos when it is not in the set.
    std::size_t IndexOf(std::string_view tuple) const { return IndexOf(tuple, Hash(tuple)); }
    std::size_t IndexOf(std::string_view tuple, std::uint64_t hash) const;
    std::size_t size() const { return size_; }
    // Makes room for `count` tuples in all, so that adding them never grows the slots again.
    void reserve(std::size_t count);

  private:
    // Eight bytes, so that the slots of a large set keep to the cache: the tuple's hash (its high
    // half, whose low bits choose the slot, so that growing needs no hash of the bytes again) and
    // its number plus one (0: empty). Where the tuple lies is read only when the hashes agree.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = 0;
    };
    std::size_t Find(std::string_view tuple, std::uint64_t hash) const;
    void Grow(std::size_t slots);  // to `slots` slots, a power of two

    // Whether a tuple of this hash may be in the set: one bit for each four slots' worth of the
    // hash, so that most tuples that are not in it are told without reading the slots, which
    // take 16 times the room and mostly lie outside the cache.
    bool MayHold(std::uint32_t high) const {
        const std::size_t bit = high & (4 * slots_.size() - 1);
        return (filter_[bit / 64] >> (bit % 64)) & 1;
    }
    void Mark(std::uint32_t high) {
        const std::size_t bit = high & (4 * slots_.size() - 1);
        filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }

    std::string_view Tuple(std::uint32_t number) const {
        return std::string_view(text_).substr(starts_[number],
                                              starts_[number + 1] - starts_[number]);
    }

    std::string text_;
    std::vector<std::uint32_t> starts_{0};  // where each tuple begins in `text_`, then its end
    std::vector<Slot> slots_;               // a power of two long (at least 16), at most half full
    std::vector<std::uint64_t> filter_;
    std::size_t size_ = 0;
};

// The tuples of some columns over the base rows. A tuple is its values joined by KeyJoiner,
// which no text of a game-data file can hold.
struct KeySet {
    static constexpr char KeyJoiner = '\x1f';
    std::vector<int> columns;
    TupleSet tuples;
};

// Looks names up by view, so that a lookup copies nothing.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>()(name);
    }
};
using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

class RuleTable {
  public:
    std::string name;
    std::vector<RuleColumn> columns;
    std::vector<int> primaryKey;  // column indices in key order
    std::vector<RuleForeignKey> foreignKeys;
    std::vector<std::vector<int>> uniques;
    std::vector<KeySet> keySets;

    // The column named so, matched without regard to case; -1 for none.
    int FindColumn(std::string_view name) const;
    // The base tuples of exactly these columns; nullptr when none were recorded.
    const KeySet* FindKeySet(const std::vector<int>& columns) const;

  private:
    friend class GameRulesParser;
    NameIndex index_;  // lower-case name -> column
};

class RuleDatabase {
  public:
    std::string name;
    std::vector<RuleTable> tables;

    const RuleTable* FindTable(std::string_view name) const;

  private:
    friend class GameRulesParser;
    NameIndex index_;
};

class GameRules {
  public:
    // The rules in `text`; nullopt with `error` (the line and what is wrong there) when the text
    // is damaged or cut short, so that a broken file never passes for a package without problems.
    static std::optional<GameRules> Parse(std::string_view text, std::string& error);
    static std::optional<GameRules> Load(const std::filesystem::path& path, std::string& error);

    // gameplay, config, localization or colors.
    const RuleDatabase* FindDatabase(std::string_view name) const;
    const std::vector<RuleDatabase>& databases() const { return databases_; }

  private:
    friend class GameRulesParser;
    std::vector<RuleDatabase> databases_;
};

// The name of the rules file under data/ in the source tree and in the program's resources.
inline constexpr std::string_view kGameRulesFile = "game_rules.txt";

}  // namespace vela
