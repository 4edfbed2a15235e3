#include "generator/package_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>

namespace vela {

namespace {

constexpr std::string_view kLanguage = "zh_Hans_CN";

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

void AppendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Whether two short texts such as names are the same, compared in place: most are told apart or
// alike within a word or two, where a call of memcmp would cost more than the comparison.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.data() == b.data()) return true;
    std::size_t at = 0;
    for (; at + 8 <= a.size(); at += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + at, 8);
        std::memcpy(&y, b.data() + at, 8);
        if (x != y) return false;
    }
    for (; at < a.size(); ++at)
        if (a[at] != b[at]) return false;
    return true;
}

// Where the first of `a`, `b` and `c` stands in `text` from `from` on; npos for none. A value
// is scanned once, eight bytes a step, for its end and for what would need decoding, where a
// search for each character would go over it three times.
std::size_t FindFirstOf(std::string_view text, std::size_t from, char a, char b, char c) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        constexpr std::uint64_t kHigh = 0x8080808080808080ull;
        // The high bit of each byte that is zero; the lowest one marked is always a true one.
        const auto zeros = [](std::uint64_t w) { return (w - kOnes) & ~w & kHigh; };
        const auto spread = [](char ch) { return kOnes * static_cast<unsigned char>(ch); };
        const std::uint64_t sa = spread(a), sb = spread(b), sc = spread(c);
        for (; from + 8 <= text.size(); from += 8) {
            std::uint64_t w;
            std::memcpy(&w, text.data() + from, 8);
            if (const std::uint64_t found = zeros(w ^ sa) | zeros(w ^ sb) | zeros(w ^ sc))
                return from + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
    }
    for (; from < text.size(); ++from)
        if (text[from] == a || text[from] == b || text[from] == c) return from;
    return std::string_view::npos;
}

// A value views the file's text, or a decoded copy the reader keeps when it holds a reference.
struct Field {
    std::string_view name;
    std::string_view value;
};

// One statement as the file gives it.
struct RawStatement {
    std::string_view table;
    std::string_view kind;
    int row = 0;
    std::span<const Field> fields;  // kept by the reader
    int owner = -1;                 // the record that wrote the statement, where it is known
};

// Reads the data files the generator writes: a root element, table elements, statement
// elements with attributes and child elements holding text. Nothing else of XML is needed.
class DataFileReader {
  public:
    explicit DataFileReader(std::string_view text) : text_(text) {}

    bool Read(std::vector<RawStatement>& statements) {
        SkipMisc();
        std::string_view root;
        bool empty = false;
        if (!StartTag(root, nullptr, empty)) return false;
        while (!empty) {
            SkipMisc();
            if (AtEndTag()) {
                if (!EndTag(root)) return false;
                break;
            }
            std::string_view table;
            bool emptyTable = false;
            if (!StartTag(table, nullptr, emptyTable)) return false;
            while (!emptyTable) {
                SkipMisc();
                if (AtEndTag()) {
                    if (!EndTag(table)) return false;
                    break;
                }
                RawStatement statement;
                statement.table = table;
                statement.row = static_cast<int>(statements.size()) + 1;
                if (!ReadStatement(statement)) return false;
                statements.push_back(std::move(statement));
            }
        }
        SkipMisc();
        if (pos_ != text_.size()) return Fail("根元素之后还有内容");
        return true;
    }

    // The statements of a run of rows of one table, as a composer's buffer holds them; what
    // was read before stays, as do the values it views.
    bool ReadRows(std::string_view rows, std::string_view table, int owner,
                  std::vector<RawStatement>& statements) {
        text_ = rows;
        pos_ = 0;
        while (true) {
            SkipMisc();
            if (pos_ == text_.size()) return true;
            if (AtEndTag()) return Fail("多余的结束标记");
            RawStatement statement;
            statement.table = table;
            statement.row = static_cast<int>(statements.size()) + 1;
            statement.owner = owner;
            if (!ReadStatement(statement)) return false;
            statements.push_back(statement);
        }
    }

    const std::string& error() const { return error_; }
    int line() const {
        return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + pos_, '\n'));
    }

  private:
    // The fields gather in one vector that keeps its room from statement to statement; each
    // statement's are then copied into blocks that never move, so that a statement costs no
    // allocation of its own.
    bool ReadStatement(RawStatement& statement) {
        fields_.clear();
        bool read = ReadFields(statement.kind);
        const std::size_t count = fields_.size();
        if (kFieldBlock - usedInBlock_ < count || fieldBlocks_.empty()) {
            fieldBlocks_.push_back(std::make_unique<Field[]>(std::max(count, kFieldBlock)));
            usedInBlock_ = 0;
        }
        Field* into = fieldBlocks_.back().get() + usedInBlock_;
        std::copy(fields_.begin(), fields_.end(), into);
        statement.fields = std::span<const Field>(into, count);
        // A block larger than the usual one is the statement's alone.
        usedInBlock_ = count > kFieldBlock ? kFieldBlock : usedInBlock_ + count;
        return read;
    }

    bool ReadFields(std::string_view& kind) {
        bool empty = false;
        if (!StartTag(kind, &fields_, empty)) return false;
        while (!empty) {
            SkipMisc();
            if (AtEndTag()) return EndTag(kind);
            Field field;
            bool emptyField = false;
            if (!StartTag(field.name, nullptr, emptyField)) return false;
            field.value = text_.substr(pos_, 0);
            if (!emptyField) {
                if (!Text(field.value) || !EndTag(field.name)) return false;
            }
            fields_.push_back(field);
        }
        return true;
    }

    bool Fail(std::string what) {
        if (error_.empty()) error_ = std::move(what);
        return false;
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool IsNameChar(char c) {
        static constexpr std::array<bool, 256> kNameChars = [] {
            std::array<bool, 256> chars{};
            chars.fill(true);
            for (unsigned char c : std::string_view(" \t\r\n/><=\"'")) chars[c] = false;
            return chars;
        }();
        return kNameChars[static_cast<unsigned char>(c)];
    }

    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }

    // Spaces, the declaration and comments.
    void SkipMisc() {
        while (true) {
            SkipSpace();
            const std::string_view rest = text_.substr(pos_);
            std::string_view close;
            if (rest.starts_with("<?"))
                close = "?>";
            else if (rest.starts_with("<!--"))
                close = "-->";
            else
                return;
            const std::size_t end = text_.find(close, pos_);
            if (end == std::string_view::npos) {
                pos_ = text_.size();
                return;
            }
            pos_ = end + close.size();
        }
    }

    bool AtEndTag() const { return text_.substr(pos_).starts_with("</"); }

    bool Name(std::string_view& name) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
        name = text_.substr(start, pos_ - start);
        return !name.empty() || Fail("缺少元素或属性名");
    }

    bool StartTag(std::string_view& name, std::vector<Field>* attributes, bool& empty) {
        if (pos_ >= text_.size()) return Fail("文件在元素结束之前就结束了");
        if (text_[pos_] != '<') return Fail("此处应为元素，却是文本");
        ++pos_;
        if (!Name(name)) return false;
        while (true) {
            SkipSpace();
            if (pos_ >= text_.size()) return Fail("元素 <" + std::string(name) + "> 没有结束");
            if (text_.substr(pos_).starts_with("/>")) {
                pos_ += 2;
                empty = true;
                return true;
            }
            if (text_[pos_] == '>') {
                ++pos_;
                empty = false;
                return true;
            }
            Field attribute;
            if (!Name(attribute.name)) return false;
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != '=')
                return Fail("属性 " + std::string(attribute.name) + " 缺少值");
            ++pos_;
            SkipSpace();
            if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\''))
                return Fail("属性 " + std::string(attribute.name) + " 的值缺少引号");
            const char quote = text_[pos_++];
            // Most values need no decoding: they end before any "&" or "<".
            if (const std::size_t stop = FindFirstOf(text_, pos_, quote, '&', '<');
                stop != std::string_view::npos && text_[stop] == quote) {
                attribute.value = text_.substr(pos_, stop - pos_);
                pos_ = stop + 1;
                if (!attributes) return Fail("元素 <" + std::string(name) + "> 不应有属性");
                attributes->push_back(attribute);
                continue;
            }
            const std::size_t end = text_.find(quote, pos_);
            if (end == std::string_view::npos)
                return Fail("属性 " + std::string(attribute.name) + " 的值没有结束");
            if (!Decode(text_.substr(pos_, end - pos_), attribute.value)) return false;
            pos_ = end + 1;
            if (!attributes) return Fail("元素 <" + std::string(name) + "> 不应有属性");
            attributes->push_back(std::move(attribute));
        }
    }

    bool EndTag(std::string_view name) {
        pos_ += 2;
        std::string_view closing;
        if (!Name(closing)) return false;
        SkipSpace();
        if (!SameText(closing, name) || pos_ >= text_.size() || text_[pos_] != '>')
            return Fail("<" + std::string(name) + "> 的结束标记不匹配");
        ++pos_;
        return true;
    }

    bool Text(std::string_view& value) {
        if (const std::size_t stop = FindFirstOf(text_, pos_, '<', '&', '<');
            stop != std::string_view::npos && text_[stop] == '<') {
            value = text_.substr(pos_, stop - pos_);
            pos_ = stop;
            return AtEndTag() || Fail("列元素里不应有元素");
        }
        const std::size_t end = text_.find('<', pos_);
        if (end == std::string_view::npos) return Fail("文件在元素结束之前就结束了");
        if (!Decode(text_.substr(pos_, end - pos_), value)) return false;
        pos_ = end;
        return AtEndTag() || Fail("列元素里不应有元素");
    }

    bool Decode(std::string_view raw, std::string_view& value) {
        // Two scans for one character each: a scan for either of two goes byte by byte.
        if (!std::memchr(raw.data(), '&', raw.size()) &&
            !std::memchr(raw.data(), '<', raw.size())) {
            value = raw;
            return true;
        }
        std::string& out = decoded_.emplace_back();
        value = out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '<') return Fail("值里有未转义的 <");
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const std::size_t semi = raw.find(';', i);
            if (semi == std::string_view::npos) return Fail("值里有未转义的 &");
            const std::string_view entity = raw.substr(i + 1, semi - i - 1);
            if (entity == "amp")
                out += '&';
            else if (entity == "lt")
                out += '<';
            else if (entity == "gt")
                out += '>';
            else if (entity == "quot")
                out += '"';
            else if (entity == "apos")
                out += '\'';
            else if (entity.size() > 1 && entity[0] == '#') {
                const bool hex = entity[1] == 'x';
                const std::string digits(entity.substr(hex ? 2 : 1));
                char* end = nullptr;
                const unsigned long code = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
                if (digits.empty() || *end != '\0' || code == 0 || code > 0x10FFFF)
                    return Fail("无效的字符引用 &" + std::string(entity) + ";");
                AppendUtf8(out, code);
            } else {
                return Fail("未知的实体 &" + std::string(entity) + ";");
            }
            i = semi;
        }
        value = out;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
    std::deque<std::string> decoded_;
    std::vector<Field> fields_;
    static constexpr std::size_t kFieldBlock = 4096;
    std::vector<std::unique_ptr<Field[]>> fieldBlocks_;
    std::size_t usedInBlock_ = 0;
};

enum class Kind { Insert, Replace, InsertOrIgnore, Other };

Kind KindOf(std::string_view element) {
    if (element == "Row") return Kind::Insert;
    if (element == "Replace") return Kind::Replace;
    if (element == "InsertOrIgnore") return Kind::InsertOrIgnore;
    return Kind::Other;
}

bool IsInteger(std::string_view v) {
    std::size_t i = (!v.empty() && (v[0] == '-' || v[0] == '+')) ? 1 : 0;
    if (i == v.size()) return false;
    for (; i < v.size(); ++i)
        if (v[i] < '0' || v[i] > '9') return false;
    return true;
}

bool IsReal(std::string_view v) {
    std::size_t i = (!v.empty() && (v[0] == '-' || v[0] == '+')) ? 1 : 0;
    bool digits = false, point = false;
    for (; i < v.size(); ++i) {
        if (v[i] >= '0' && v[i] <= '9') {
            digits = true;
        } else if (v[i] == '.' && !point) {
            point = true;
        } else if ((v[i] == 'e' || v[i] == 'E') && digits) {
            return IsInteger(v.substr(i + 1));
        } else {
            return false;
        }
    }
    return digits;
}

// The game's XML booleans, as it stores them.
std::string_view BooleanValue(std::string_view v) {
    if (EqualsNoCase(v, "true")) return "1";
    if (EqualsNoCase(v, "false")) return "0";
    return {};
}

std::string Quoted(std::string_view value) {
    return "“" + std::string(value) + "”";
}

std::string ShownTuple(std::string_view tuple) {
    std::string shown = "(";
    for (char c : tuple) {
        if (c == KeySet::KeyJoiner)
            shown += ", ";
        else
            shown += c;
    }
    return shown + ")";
}

// A key the game takes for one thing, though its database lets two rows give it two meanings.
// Two AiLists rows of one ListType never repeat a key (their AgendaType is NULL, and NULL repeats
// nothing), yet the AI reads the list under each row's System with all the list's items.
struct OneMeaning {
    std::string_view table, key, meaning;
    std::string_view why;  // what the game does with the key's two meanings
};
constexpr OneMeaning kOneMeaning[] = {
    {"AiLists", "ListType", "System",
     "AI 在两个 System 下读同一个列表的 AiFavoredItems，两边都混入另一边的条目"},
};

// A statement read against its table: the value of each column it gives, as the database keeps it.
// The value slots of every statement of a file, taken in blocks that never move, so that a
// statement's slots cost no allocation of their own.
class ValueSlots {
  public:
    std::span<std::string_view> Take(std::size_t count) {
        if (count > kBlock - used_ || blocks_.empty()) {
            blocks_.push_back(std::make_unique<std::string_view[]>(std::max(count, kBlock)));
            used_ = 0;
        }
        const std::span<std::string_view> slots(blocks_.back().get() + used_, count);
        used_ += count;
        // A block larger than the usual one is the statement's alone.
        if (count > kBlock) used_ = kBlock;
        return slots;
    }

  private:
    static constexpr std::size_t kBlock = 4096;
    std::vector<std::unique_ptr<std::string_view[]>> blocks_;
    std::size_t used_ = 0;
};

struct TableInfo;

struct Statement {
    const RuleTable* table = nullptr;
    TableInfo* info = nullptr;
    Kind kind = Kind::Insert;
    int row = 0;
    // By column; a null view where none is given (NULL), an empty one for an empty value.
    std::span<std::string_view> values;
    bool stored = true;  // false for a row the game ignores
};

// By key, the tuples a file has stored and the row that stored each.
struct Added {
    TupleSet tuples;
    std::vector<int> rows;
    // Replacing rows repeat keys as they are meant to: the set is begun only when a row of
    // another kind comes, which takes in the replacing rows before it.
    bool begun = false;
};

// What the check asks of a table for each of its rows, found once.
struct TableInfo {
    std::vector<std::size_t> required;  // columns a row must give
    struct Key {
        const std::vector<int>* columns;
        const KeySet* base;  // the game's tuples
        Added added;
    };
    std::vector<Key> keys;  // the primary key, then the unique ones
    struct Meaning {
        const OneMeaning* rule;
        int keyColumn, meaningColumn;
    };
    std::vector<Meaning> meanings;
    struct Parent {
        const RuleTable* table = nullptr;
        const KeySet* base = nullptr;
        const TupleSet* package = nullptr;  // taken when first asked, once all rows are in
    };
    std::vector<Parent> parents;          // by foreign key
    std::vector<std::size_t> statements;  // the table's, by number in the file
};

class FileCheck {
  public:
    FileCheck(std::string_view fileName, const GameRules& rules, const TupleSet* packageTags)
        : file_(fileName), rules_(rules), packageTags_(packageTags) {
        const std::string_view database = DatabaseOfFile(fileName);
        databaseName_ = database;
        database_ = rules.FindDatabase(database);
        checkTags_ = database == "gameplay" || database == "config";
        if (checkTags_) {
            if (const RuleDatabase* texts = rules.FindDatabase("localization"))
                if (const RuleTable* table = texts->FindTable("LocalizedText"))
                    gameTags_ = table->FindKeySet(table->primaryKey);
        }
    }

    std::vector<PackageProblem> Run(std::string_view text) {
        Read(text);
        return Check();
    }

    // The statements of `text`, read before they are checked; false when there is nothing to
    // check (no database takes the file, or it is no well-formed XML), the problem noted.
    bool Read(std::string_view text) {
        if (!database_) {
            Report(PackageProblem::Error, nullptr, 0, "", "游戏没有加载这个文件的数据库，无法检查");
            return false;
        }
        DataFileReader& reader = reader_.emplace(text);
        if (!reader.Read(raw_)) {
            Report(PackageProblem::Error, nullptr, 0, "",
                   "不是格式正确的XML，第 " + std::to_string(reader.line()) + " 行：" +
                       reader.error());
            return false;
        }
        read_ = true;
        return true;
    }

    // The same for the rows a composer holds, run by run in the file's order: first whether a
    // database takes the file (when none does, the problem is noted), then each run of one
    // table's rows that one record wrote. A run that is no well-formed XML gives false: the
    // file's text tells where.
    bool TakesRows(std::size_t bytes) {
        if (!database_) return Read({});
        // A row takes a few dozen bytes at the least.
        raw_.reserve(bytes / 32);
        read_ = true;
        return true;
    }
    bool ReadRows(std::string_view rows, std::string_view table, int owner) {
        DataFileReader& reader = reader_ ? *reader_ : reader_.emplace(std::string_view());
        return reader.ReadRows(rows, table, owner, raw_);
    }

    const std::vector<RawStatement>& statements() const { return raw_; }

    // The record that wrote the statement `row` (from 1); -1 for none or where it is not known.
    int OwnerOf(int row) const {
        return row > 0 && static_cast<std::size_t>(row) <= raw_.size()
                   ? raw_[static_cast<std::size_t>(row - 1)].owner
                   : -1;
    }

    std::vector<PackageProblem> Check() {
        if (!read_) return std::move(problems_);
        statements_.reserve(raw_.size());
        for (current_ = 0; current_ < raw_.size(); ++current_) Insert(raw_[current_]);
        for (const Statement& statement : statements_) CheckForeignKeys(statement);
        // Mostly the problems stand in order already: only the foreign keys' come late.
        const auto byRow = [](const PackageProblem& a, const PackageProblem& b) {
            return a.row < b.row;
        };
        if (!std::is_sorted(problems_.begin(), problems_.end(), byRow))
            std::stable_sort(problems_.begin(), problems_.end(), byRow);
        return std::move(problems_);
    }

  private:
    void Report(PackageProblem::Severity severity, const RuleTable* table, int row,
                std::string_view column, std::string message) {
        PackageProblem& problem = problems_.emplace_back();
        problem.severity = severity;
        problem.file = file_;
        problem.table = table ? table->name : std::string();
        problem.row = row;
        problem.column = column;
        problem.message = std::move(message);
    }

    void Insert(const RawStatement& raw) {
        // A table's statements stand together: its name is looked up once for all of them.
        if (!SameText(raw.table, lookedUpName_) || !lookedUpName_.data()) {
            lookedUpName_ = raw.table;
            lookedUp_ = database_->FindTable(raw.table);
            info_ = lookedUp_ ? &InfoOf(*lookedUp_) : nullptr;
        }
        const RuleTable* table = lookedUp_;
        if (!table) {
            std::string message = "游戏没有表 " + std::string(raw.table);
            if (const RuleDatabase* other = DatabaseWith(raw.table))
                message += "：这张表只在 " + other->name + " 数据库中，应写入" +
                           std::string(FileOfDatabase(other->name));
            Report(PackageProblem::Error, nullptr, raw.row, "", std::move(message));
            problems_.back().table = raw.table;
            return;
        }
        if (const std::string_view read = DatabaseReading(table->name);
            !read.empty() && read != databaseName_)
            Report(PackageProblem::Warning, table, raw.row, "",
                   "游戏从 " + std::string(read) + " 数据库读取表 " + table->name + "（" +
                       std::string(FileOfDatabase(read)) + "），不读本文件写入 " + databaseName_ +
                       " 数据库的这一行");
        const Kind kind = KindOf(raw.kind);
        if (kind == Kind::Other) {
            Report(PackageProblem::Warning, table, raw.row, "",
                   "未检查的语句 <" + std::string(raw.kind) + ">");
            return;
        }
        Statement statement{table, info_, kind, raw.row, slots_.Take(table->columns.size()), true};
        if (table != cachedTable_) {
            cachedTable_ = table;
            cachedColumns_.clear();
        }
        for (std::size_t f = 0; f < raw.fields.size(); ++f) {
            const Field& field = raw.fields[f];
            const int column = ColumnOf(*table, f, field.name);
            if (column < 0) {
                Report(PackageProblem::Error, table, raw.row, field.name,
                       "表 " + table->name + " 没有列 " + std::string(field.name));
                problems_.back().cause = PackageProblem::UnknownColumn;
                continue;
            }
            const RuleColumn& rule = table->columns[static_cast<std::size_t>(column)];
            auto& slot = statement.values[static_cast<std::size_t>(column)];
            if (slot.data()) {
                Report(PackageProblem::Warning, table, raw.row, rule.name,
                       "列 " + rule.name + " 给出了两次，只有第一个值会被检查");
                continue;
            }
            slot = Value(statement, rule, field.value);
        }
        for (const std::size_t c : info_->required) {
            const RuleColumn& rule = table->columns[c];
            if (statement.values[c].data()) continue;
            Report(PackageProblem::Error, table, raw.row, rule.name,
                   "列 " + rule.name + " 不能为空，这一行却没有给出值，也没有默认值");
            problems_.back().cause = PackageProblem::Missing;
        }
        CheckKeys(statement);
        if (statement.stored && !info_->meanings.empty()) CheckMeaning(statement);
        info_->statements.push_back(statements_.size());
        statements_.push_back(std::move(statement));
    }

    // The number of statements from `first` on that name the same table as it.
    std::size_t RunOf(std::size_t first) const {
        std::size_t end = first;
        while (end < raw_.size() && SameText(raw_[end].table, raw_[first].table)) ++end;
        return end - first;
    }

    // The database other than this file's that has `table`; null when none has.
    const RuleDatabase* DatabaseWith(std::string_view table) const {
        for (const RuleDatabase& database : rules_.databases())
            if (database.name != databaseName_ && database.FindTable(table)) return &database;
        return nullptr;
    }

    // The game reads colours from their own database only, though gameplay has tables of the
    // same names for its foreign keys.
    static std::string_view DatabaseReading(std::string_view table) {
        if (EqualsNoCase(table, "Colors") || EqualsNoCase(table, "PlayerColors")) return "colors";
        return {};
    }

    static std::string_view FileOfDatabase(std::string_view database) {
        if (database == "gameplay") return "游戏数据文件（_GameplayData.xml）";
        if (database == "config") return "配置文件（_ConfigData.xml）";
        if (database == "localization") return "文本文件（_zh_Hans_CN.xml）";
        if (database == "colors") return "颜色文件（_Colors.xml）";
        return database;
    }

    // A lone INTEGER key is the row id, which the database numbers itself.
    static bool IsRowId(const RuleTable& table, std::size_t column) {
        return table.primaryKey.size() == 1 && table.primaryKey[0] == static_cast<int>(column) &&
               EqualsNoCase(table.columns[column].declaredType, "INTEGER");
    }

    // The value as the database keeps it, after its type is judged.
    std::string_view Value(const Statement& statement, const RuleColumn& rule,
                           std::string_view value) {
        if (rule.type == ColumnType::Other) return value;
        if (rule.type == ColumnType::Text) {
            if (checkTags_) CheckTag(statement, rule, value);
            return value;
        }
        const std::string_view boolean = BooleanValue(value);
        bool fits = true;
        std::string_view expected;
        switch (rule.type) {
            case ColumnType::Boolean:
                fits = !boolean.empty() || value == "0" || value == "1";
                expected = "布尔值（true、false、1 或 0）";
                break;
            case ColumnType::Integer:
                fits = !boolean.empty() || IsInteger(value);
                expected = "整数";
                break;
            case ColumnType::Real:
                fits = !boolean.empty() || IsReal(value);
                expected = "数";
                break;
            default:
                break;
        }
        if (!fits) {
            Report(PackageProblem::Error, statement.table, statement.row, rule.name,
                   "列 " + rule.name + " 的值 " + Quoted(value) + " 不是" + std::string(expected));
            problems_.back().cause = PackageProblem::WrongValue;
        }
        return boolean.empty() ? value : boolean;
    }

    void CheckTag(const Statement& statement, const RuleColumn& rule, std::string_view value) {
        if (!value.starts_with("LOC_") || !packageTags_) return;
        if (packageTags_->count(value)) return;
        key_.assign(kLanguage).append(1, KeySet::KeyJoiner).append(value);
        if (gameTags_ && gameTags_->tuples.count(key_)) return;
        Report(PackageProblem::Warning, statement.table, statement.row, rule.name,
               "文本标记 " + std::string(value) +
                   " 在包的文本文件和游戏中都没有定义，游戏将显示标记本身");
    }

    // The tuple of `columns`, or false when one of them has no value (NULL, which no key
    // holds). A tuple of one column is the value itself; others are joined in `joined`.
    static bool TupleOf(const Statement& statement, const std::vector<int>& columns,
                        std::string& joined, std::string_view& tuple) {
        if (columns.size() == 1) {
            tuple = statement.values[static_cast<std::size_t>(columns[0])];
            return tuple.data() != nullptr;
        }
        joined.clear();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string_view value = statement.values[static_cast<std::size_t>(columns[i])];
            if (!value.data()) return false;
            if (i > 0) joined += KeySet::KeyJoiner;
            joined += value;
        }
        tuple = joined;
        return true;
    }

    // The rows of a table name their columns in the same order, one row after another: the
    // column of each place is kept from the last row and only looked up when the name differs.
    int ColumnOf(const RuleTable& table, std::size_t place, std::string_view name) {
        if (place < cachedColumns_.size() && SameText(cachedColumns_[place].first, name))
            return cachedColumns_[place].second;
        const int column = table.FindColumn(name);
        if (place >= cachedColumns_.size()) cachedColumns_.resize(place + 1);
        cachedColumns_[place] = {name, column};
        return column;
    }

    void CheckKeys(Statement& statement) {
        for (TableInfo::Key& key : info_->keys)
            if (!CheckKey(statement, key)) return;
    }

    // False when the game ignores the row for a key it repeats.
    bool CheckKey(Statement& statement, TableInfo::Key& key) {
        const RuleTable& table = *statement.table;
        const std::vector<int>& columns = *key.columns;
        Added& seen = key.added;
        if (!seen.begun) {
            if (statement.kind == Kind::Replace) return true;
            BeginAdded(columns, seen);
        }
        std::string_view tuple;
        if (!TupleOf(statement, columns, key_, tuple)) return true;
        const std::uint64_t hash = TupleSet::Hash(tuple);
        // Nothing the game or the file has is a fault of a replacing row.
        if (statement.kind == Kind::Replace) {
            if (seen.tuples.insert(tuple, hash).second) seen.rows.push_back(statement.row);
            return true;
        }
        // A row the game may ignore is not taken in before it is known to be kept; any other is
        // taken in at once, which finds an earlier one as well.
        int earlier = 0;
        bool taken = false;
        if (statement.kind == Kind::InsertOrIgnore) {
            if (const std::size_t at = seen.tuples.IndexOf(tuple, hash); at != TupleSet::npos)
                earlier = seen.rows[at];
        } else if (const auto [at, added] = seen.tuples.insert(tuple, hash); added) {
            seen.rows.push_back(statement.row);
            taken = true;
        } else if (at != TupleSet::npos) {
            earlier = seen.rows[at];
        }
        if (earlier || (key.base && key.base->tuples.count(tuple, hash))) {
            const std::string what = &columns == &table.primaryKey ? "主键" : "唯一键";
            const std::string where = earlier ? "与本文件第 " + std::to_string(earlier) + " 行重复"
                                              : "与游戏已有的行重复";
            if (statement.kind == Kind::Insert) {
                Report(PackageProblem::Error, &table, statement.row, ColumnNames(table, columns),
                       what + " " + ShownTuple(tuple) + " " + where);
                NoteRepeat(tuple, earlier);
            } else if (statement.kind == Kind::InsertOrIgnore) {
                Report(PackageProblem::Warning, &table, statement.row, ColumnNames(table, columns),
                       what + " " + ShownTuple(tuple) + " " + where + "，游戏将忽略这一行");
                NoteRepeat(tuple, earlier);
                statement.stored = false;
                return false;
            }
        }
        if (!earlier && !taken && seen.tuples.insert(tuple, hash).second)
            seen.rows.push_back(statement.row);
        return true;
    }

    // Takes in the tuples of the table's kept rows before this one, which are replacing ones
    // (a row the game ignores was never asked of this key); the statements of a table stand
    // together, so the set is made for all of them at once.
    void BeginAdded(const std::vector<int>& columns, Added& seen) {
        seen.begun = true;
        seen.tuples.reserve(info_->statements.size() + RunOf(current_));
        std::string_view tuple;
        for (const std::size_t s : info_->statements)
            if (const Statement& kept = statements_[s]; kept.stored &&
                                                        TupleOf(kept, columns, key_, tuple) &&
                                                        seen.tuples.insert(tuple).second)
                seen.rows.push_back(kept.row);
    }

    void NoteRepeat(std::string_view tuple, int earlier) {
        const std::string shown = ShownTuple(tuple);
        problems_.back().value = shown.substr(1, shown.size() - 2);
        problems_.back().otherRow = earlier;
    }

    void CheckMeaning(const Statement& statement) {
        const RuleTable& table = *statement.table;
        for (const TableInfo::Meaning& m : info_->meanings) {
            const OneMeaning& rule = *m.rule;
            const std::string_view key = statement.values[static_cast<std::size_t>(m.keyColumn)];
            const std::string_view meaning =
                statement.values[static_cast<std::size_t>(m.meaningColumn)];
            if (!key.data() || !meaning.data()) continue;
            const auto [first, added] =
                meanings_[&rule].try_emplace(std::string(key), std::string(meaning), statement.row);
            if (added || first->second.first == meaning) continue;
            const std::string& keyName = table.columns[static_cast<std::size_t>(m.keyColumn)].name;
            const std::string& meaningName =
                table.columns[static_cast<std::size_t>(m.meaningColumn)].name;
            Report(PackageProblem::Warning, &table, statement.row, keyName,
                   keyName + " " + std::string(key) + " 在本文件第 " +
                       std::to_string(first->second.second) + " 行的 " + meaningName + " 是 " +
                       first->second.first + "，这一行却是 " + std::string(meaning) + "：" +
                       std::string(rule.why));
            PackageProblem& problem = problems_.back();
            problem.cause = PackageProblem::TwoMeanings;
            problem.value = key;
            problem.otherRow = first->second.second;
            problem.meaning = meaningName + " " + std::string(meaning);
            problem.otherMeaning = meaningName + " " + first->second.first;
        }
    }

    static std::string ColumnNames(const RuleTable& table, const std::vector<int>& columns) {
        std::string names;
        for (int c : columns) {
            if (!names.empty()) names += ",";
            names += table.columns[static_cast<std::size_t>(c)].name;
        }
        return names;
    }

    // The tuples of the parent's columns over the rows of this file, gathered once.
    const TupleSet& PackageTuples(const RuleTable& parent, const std::vector<int>& columns) {
        auto [it, added] = parentTuples_.try_emplace({&parent, columns});
        if (added) {
            std::string joined;
            std::string_view tuple;
            const std::vector<std::size_t>& rows = InfoOf(parent).statements;
            it->second.reserve(rows.size());
            for (const std::size_t s : rows)
                if (const Statement& statement = statements_[s];
                    statement.stored && TupleOf(statement, columns, joined, tuple))
                    it->second.insert(tuple);
        }
        return it->second;
    }

    void CheckForeignKeys(const Statement& statement) {
        if (!statement.stored) return;
        const RuleTable& table = *statement.table;
        TableInfo& info = *statement.info;
        std::string_view tuple;
        for (std::size_t k = 0; k < table.foreignKeys.size(); ++k) {
            const RuleForeignKey& key = table.foreignKeys[k];
            if (key.parentTable < 0 || !TupleOf(statement, key.columns, key_, tuple)) continue;
            TableInfo::Parent& parent = info.parents[k];
            const std::uint64_t hash = TupleSet::Hash(tuple);
            if (parent.base && parent.base->tuples.count(tuple, hash)) continue;
            if (!parent.package) parent.package = &PackageTuples(*parent.table, key.parentIndices);
            if (parent.package->count(tuple, hash)) continue;
            std::string parentNames;
            for (const std::string& name : key.parentColumns)
                parentNames += (parentNames.empty() ? "" : ",") + name;
            Report(PackageProblem::Error, &table, statement.row, ColumnNames(table, key.columns),
                   "外键 " + ColumnNames(table, key.columns) + " = " + ShownTuple(tuple) +
                       " 指向 " + parent.table->name + "(" + parentNames +
                       ") 中不存在的行：游戏和本文件都没有定义它");
            problems_.back().cause = PackageProblem::MissingParent;
        }
    }

    TableInfo& InfoOf(const RuleTable& table) {
        auto [it, added] = tables_.try_emplace(&table);
        TableInfo& info = it->second;
        if (!added) return info;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const RuleColumn& rule = table.columns[c];
            if (rule.notNull && !rule.hasDefault && !IsRowId(table, c)) info.required.push_back(c);
        }
        if (!table.primaryKey.empty())
            info.keys.push_back({&table.primaryKey, table.FindKeySet(table.primaryKey), {}});
        for (const std::vector<int>& unique : table.uniques)
            info.keys.push_back({&unique, table.FindKeySet(unique), {}});
        for (const OneMeaning& rule : kOneMeaning) {
            if (!EqualsNoCase(table.name, rule.table)) continue;
            const int keyColumn = table.FindColumn(rule.key);
            const int meaningColumn = table.FindColumn(rule.meaning);
            if (keyColumn >= 0 && meaningColumn >= 0)
                info.meanings.push_back({&rule, keyColumn, meaningColumn});
        }
        for (const RuleForeignKey& key : table.foreignKeys) {
            TableInfo::Parent& parent = info.parents.emplace_back();
            if (key.parentTable < 0) continue;
            parent.table = &database_->tables[static_cast<std::size_t>(key.parentTable)];
            parent.base = parent.table->FindKeySet(key.parentIndices);
        }
        return info;
    }

    struct KeyHash {
        std::size_t operator()(const std::pair<const RuleTable*, std::vector<int>>& k) const {
            std::size_t h = std::hash<const void*>()(k.first);
            for (int c : k.second) h = h * 31 + static_cast<std::size_t>(c);
            return h;
        }
    };

    std::string_view file_;
    const GameRules& rules_;
    std::string databaseName_;
    const TupleSet* packageTags_;
    const RuleDatabase* database_ = nullptr;
    const KeySet* gameTags_ = nullptr;
    bool checkTags_ = false;
    std::optional<DataFileReader> reader_;  // keeps the decoded values the statements view
    std::vector<RawStatement> raw_;
    std::vector<Statement> statements_;
    std::unordered_map<const RuleTable*, TableInfo> tables_;
    TableInfo* info_ = nullptr;  // of the table looked up last
    std::unordered_map<std::pair<const RuleTable*, std::vector<int>>, TupleSet, KeyHash>
        parentTuples_;
    // By rule, each key's first meaning and the row that gave it.
    std::map<const OneMeaning*, std::unordered_map<std::string, std::pair<std::string, int>>>
        meanings_;
    std::vector<PackageProblem> problems_;
    std::string key_;  // reused, as most values are looked up and let go
    bool read_ = false;
    std::size_t current_ = 0;  // the statement being inserted
    std::string_view lookedUpName_;
    const RuleTable* lookedUp_ = nullptr;
    ValueSlots slots_;
    const RuleTable* cachedTable_ = nullptr;
    std::vector<std::pair<std::string_view, int>> cachedColumns_;
};

}  // namespace

std::string_view DatabaseOfFile(std::string_view fileName) {
    if (EndsWith(fileName, "_GameplayData.xml")) return "gameplay";
    if (EndsWith(fileName, "_ConfigData.xml")) return "config";
    if (EndsWith(fileName, "_zh_Hans_CN.xml")) return "localization";
    if (EndsWith(fileName, "_Colors.xml")) return "colors";
    return {};
}

std::vector<PackageProblem> CheckPackageFile(std::string_view fileName, std::string_view text,
                                             const GameRules& rules, const TupleSet* packageTags) {
    return FileCheck(fileName, rules, packageTags).Run(text);
}

namespace {

TupleSet TagsOf(const std::vector<RawStatement>& statements) {
    TupleSet tags;
    tags.reserve(statements.size());
    // The statements of a table share its name: it is compared once for all of them.
    std::string_view table;
    bool texts = false;
    for (const RawStatement& statement : statements) {
        if (statement.table.data() != table.data() || statement.table.size() != table.size()) {
            table = statement.table;
            texts = EqualsNoCase(table, "LocalizedText");
        }
        if (!texts) continue;
        std::optional<std::string_view> tag;
        bool language = false;
        for (const Field& field : statement.fields) {
            if (EqualsNoCase(field.name, "Tag")) tag = field.value;
            if (EqualsNoCase(field.name, "Language")) language = field.value == kLanguage;
        }
        if (tag && language) tags.insert(*tag);
    }
    return tags;
}

}  // namespace

TupleSet TextTagsOf(std::string_view localisationText) {
    std::vector<RawStatement> statements;
    DataFileReader reader(localisationText);
    reader.Read(statements);
    return TagsOf(statements);
}

namespace {

// The number of statements that begin in `text` between `from` and `to`: the generator starts
// each at a line of its own, two tabs in, and escapes every "<" of a value.
int StatementsIn(std::string_view text, std::size_t from, std::size_t to) {
    const auto begins = [&](std::size_t at) {
        return at + 3 < to && text.compare(at, 3, "\t\t<") == 0 && text[at + 3] != '/';
    };
    int count = from < to && (from == 0 || text[from - 1] == '\n') && begins(from) ? 1 : 0;
    // Only a line's start can begin a statement: the next is found by its line break and tabs.
    constexpr std::string_view kStart = "\n\t\t<";
    for (std::size_t at = from; at < to;) {
        const void* found = ::memmem(text.data() + at, to - at, kStart.data(), kStart.size());
        if (!found) break;
        const std::size_t line =
            static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) + 1;
        if (begins(line)) ++count;
        at = line;
    }
    return count;
}

// Appends, for each statement of `buffer`, the record that wrote it, or -1.
void AppendOwners(const ComposedPackage& package, int buffer, std::vector<int>& owners) {
    const std::string& text = BufferAt(package.sections, buffer);
    const auto& marks = package.recordRows;
    std::size_t from = 0;
    int owner = -1;
    for (std::size_t m = 0; m <= marks.size(); ++m) {
        const std::size_t to = m < marks.size() ? marks[m].start[buffer] : text.size();
        owners.insert(owners.end(), static_cast<std::size_t>(StatementsIn(text, from, to)), owner);
        if (m < marks.size()) owner = marks[m].position;
        from = to;
    }
}

}  // namespace

std::vector<int> RowOwners(const ComposedPackage& package, std::string_view file) {
    std::vector<int> owners;
    const PackageTexts& texts = package.texts;
    if (file == texts.modName + "_GameplayData.xml") {
        for (int s = 0; s < kSectionCount; ++s) AppendOwners(package, s, owners);
    } else if (file == texts.modName + "_zh_Hans_CN.xml") {
        AppendOwners(package, kBufferCount - 1, owners);
    } else if (file == texts.modName + "_ConfigData.xml") {
        AppendOwners(package, kSectionCount + kColourTableCount, owners);
        AppendOwners(package, kSectionCount + kColourTableCount + 1, owners);
    } else if (file == texts.modName + "_Colors.xml") {
        for (int t = 0; t < kColourTableCount; ++t)
            AppendOwners(package, kSectionCount + t, owners);
    }
    return owners;
}

namespace {

int FieldOfColumn(const KindSpec& spec, std::string_view table, std::string_view column) {
    for (const ColumnField& field : spec.columns)
        if (EqualsNoCase(field.table, table) && EqualsNoCase(field.column, column))
            return field.control;
    return 0;
}

}  // namespace

namespace {

// The data files of a package in the order the game loads them, each with the buffers that hold
// its rows, one after another as the file has them.
struct DataFile {
    std::string_view suffix;
    std::string PackageTexts::*text;
    int firstBuffer;
    int buffers;
};
constexpr DataFile kDataFiles[] = {
    {"_GameplayData.xml", &PackageTexts::gameData, 0, kSectionCount},
    {"_zh_Hans_CN.xml", &PackageTexts::localisation, kBufferCount - 1, 1},
    {"_ConfigData.xml", &PackageTexts::config, kSectionCount + kColourTableCount, 2},
    {"_Colors.xml", &PackageTexts::colours, kSectionCount, kColourTableCount},
};
constexpr std::size_t kTextFile = 1;

// The table whose rows the buffer holds.
std::string_view BufferTable(int buffer) {
    if (buffer < kSectionCount) return kSectionNames[buffer].second;
    buffer -= kSectionCount;
    if (buffer < kColourTableCount) return kColourTableNames[buffer];
    buffer -= kColourTableCount;
    if (buffer == 0) return "Players";
    if (buffer == 1) return "PlayerItems";
    return "LocalizedText";
}

// Reads the file from the rows the composer holds, each run with the record that wrote it, so
// that neither the file's text is parsed again nor its statements counted for their owners.
// False when a run is no well-formed XML.
bool ReadComposed(FileCheck& check, const ComposedPackage& package, const DataFile& file) {
    std::size_t bytes = 0;
    for (int b = 0; b < file.buffers; ++b)
        bytes += BufferAt(package.sections, file.firstBuffer + b).size();
    if (!check.TakesRows(bytes)) return true;
    // The runs of each buffer, gathered record by record, since the marks stand record by record.
    struct Run {
        std::size_t from, to;
        int owner;
    };
    std::vector<std::vector<Run>> runs(static_cast<std::size_t>(file.buffers));
    const std::vector<RecordRows>& marks = package.recordRows;
    // A package fills few of its tables: the marks are walked for those only.
    std::vector<int> filled;
    for (int b = 0; b < file.buffers; ++b)
        if (!BufferAt(package.sections, file.firstBuffer + b).empty()) filled.push_back(b);
    // Rows before the first record's are the package's own.
    for (const int b : filled) {
        const int buffer = file.firstBuffer + b;
        const std::size_t to = marks.empty() ? BufferAt(package.sections, buffer).size()
                                             : marks[0].start[static_cast<std::size_t>(buffer)];
        if (to > 0) runs[static_cast<std::size_t>(b)].push_back({0, to, -1});
    }
    for (std::size_t m = 0; m < marks.size(); ++m) {
        for (const int b : filled) {
            const int buffer = file.firstBuffer + b;
            const std::size_t from = marks[m].start[static_cast<std::size_t>(buffer)];
            const std::size_t to = m + 1 < marks.size()
                                       ? marks[m + 1].start[static_cast<std::size_t>(buffer)]
                                       : BufferAt(package.sections, buffer).size();
            if (to > from)
                runs[static_cast<std::size_t>(b)].push_back({from, to, marks[m].position});
        }
    }
    for (const int b : filled) {
        const std::string_view rows = BufferAt(package.sections, file.firstBuffer + b);
        for (const Run& run : runs[static_cast<std::size_t>(b)])
            if (!check.ReadRows(rows.substr(run.from, run.to - run.from),
                                BufferTable(file.firstBuffer + b), run.owner))
                return false;
    }
    return true;
}

// The problems of every data file, each file read from its text or, for a composed package,
// from the rows the composer holds; then each traced to the records that wrote its row and the
// earlier one.
std::vector<PackageProblem> CheckFiles(const PackageTexts& texts, const GameRules& rules,
                                       const ComposedPackage* package) {
    constexpr std::size_t kFiles = std::size(kDataFiles);
    std::array<std::string, kFiles> names;
    for (std::size_t f = 0; f < kFiles; ++f)
        names[f] = texts.modName + std::string(kDataFiles[f].suffix);
    TupleSet tags;
    std::array<std::optional<FileCheck>, kFiles> checks;
    std::array<bool, kFiles> fromRows{};
    // False when the file has nothing to check.
    const auto read = [&](std::size_t f) {
        FileCheck& check = checks[f].emplace(names[f], rules, &tags);
        if (package) {
            if (ReadComposed(check, *package, kDataFiles[f])) {
                fromRows[f] = true;
                return true;
            }
            // The text tells where the rows are no well-formed XML.
            checks[f].emplace(names[f], rules, &tags);
        }
        return checks[f]->Read(texts.*kDataFiles[f].text);
    };
    // The text file is read once: for the tags the other files may use, then to be checked.
    if (!texts.localisation.empty() && read(kTextFile))
        tags = TagsOf(checks[kTextFile]->statements());
    std::vector<PackageProblem> problems;
    for (std::size_t f = 0; f < kFiles; ++f) {
        if ((texts.*kDataFiles[f].text).empty()) continue;
        if (f != kTextFile) read(f);
        const FileCheck& check = *checks[f];
        std::vector<PackageProblem> found = checks[f]->Check();
        if (package) {
            const std::vector<int> owners =
                fromRows[f] ? std::vector<int>() : RowOwners(*package, names[f]);
            const auto ownerOf = [&](int row) {
                if (fromRows[f]) return check.OwnerOf(row);
                return row > 0 && static_cast<std::size_t>(row) <= owners.size()
                           ? owners[static_cast<std::size_t>(row - 1)]
                           : -1;
            };
            for (PackageProblem& problem : found) {
                problem.record = ownerOf(problem.row);
                problem.otherRecord = ownerOf(problem.otherRow);
            }
        }
        problems.insert(problems.end(), std::make_move_iterator(found.begin()),
                        std::make_move_iterator(found.end()));
        checks[f].reset();
    }
    return problems;
}

}  // namespace

std::vector<PackageProblem> CheckPackage(const PackageTexts& texts, const GameRules& rules) {
    return CheckFiles(texts, rules, nullptr);
}

std::vector<PackageProblem> CheckComposedPackage(const ComposedPackage& package,
                                                 const CProject& project, const GameRules& rules) {
    std::vector<PackageProblem> problems = CheckFiles(package.texts, rules, &package);
    const KindTable kinds = project.kinds();
    for (PackageProblem& problem : problems) {
        if (problem.record < 0 || problem.column.empty()) continue;
        if (const KindSpec* spec = SpecOf(kinds, project.block(problem.record).kind()))
            problem.field = FieldOfColumn(*spec, problem.table, problem.column);
    }
    return problems;
}

std::string ProblemLine(const PackageProblem& problem) {
    std::string line = problem.severity == PackageProblem::Error ? "错误：" : "警告：";
    line += problem.file;
    if (problem.row > 0) line += " 第 " + std::to_string(problem.row) + " 行";
    if (!problem.table.empty()) line += " " + problem.table;
    if (!problem.column.empty()) line += "." + problem.column;
    return line + "：" + problem.message;
}

}  // namespace vela
