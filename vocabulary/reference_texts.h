// The words of the reference database that the game's tables do not give in Chinese: the
// hand-written texts (data/reference_texts/*.tsv), the cleaning of the game's own texts, and the
// templates that say what an existing modifier or requirement does.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vela {

// The files of hand-written texts, each a tab-separated table: an identifier, then its texts.
inline constexpr std::array<std::string_view, 7> kReferenceTextFiles = {
    "modifier_types.tsv", "requirement_types.tsv", "values.tsv", "abilities.tsv",
    "owners.tsv",         "modifiers.tsv",         "boosts.tsv",
};

// One file of hand-written texts, rows in the file's order.
struct TextTable {
    std::vector<std::string> keys;
    std::unordered_map<std::string, std::vector<std::string>> rows;

    // The row of `key`, or nullptr.
    const std::vector<std::string>* Find(std::string_view key) const;
};

// Reads a table of `columns` columns (the key included): '#' lines and blank lines are skipped,
// missing trailing cells are empty. False with the line's number for more cells than that or a
// key given twice.
bool ParseTextTable(std::string_view name, std::string_view text, std::size_t columns,
                    TextTable& table, std::string& error);

// The hand-written texts, each file's text by its name.
struct ReferenceTexts {
    std::map<std::string, std::string, std::less<>> files;
};

// A text of the game without its icon and colour markup, its line breaks as "；", and spaces
// kept only between Latin words and numbers.
std::string CleanGameText(std::string_view text);

// Whether a value is a plain number (-12, 0.5).
bool IsPlainNumber(std::string_view text);

// Makes repeated names unique by numbering the later ones: 名（之二）, 名（之三）.
std::vector<std::string> NumberRepeats(const std::vector<std::string>& names);

// Fills a template with the arguments of one modifier or requirement:
//   {Name}        the argument's value: its Chinese name, or the number as written
//   {+Name}       a number with its sign (+2, -8)
//   {Name?A:B}    A when the argument is true, else B (either may be empty)
//   {-Name?A:B}   A when the argument is a negative number, else B
//   [ ... ]       the part is left out when an argument it names is missing
//   {@Name}       what the modifier named by the argument does
// An argument that holds a list ("YIELD_FOOD,YIELD_GOLD") fills the template once per position,
// joined by "，".
class TemplateRenderer {
  public:
    using Arguments = std::vector<std::pair<std::string, std::string>>;
    // The Chinese name of an identifier; empty when it has none.
    using NameOf = std::function<std::string_view(std::string_view)>;
    using DescribeModifier = std::function<std::string(const std::string&)>;
    // Called for a value that has no Chinese name (context: the modifier or requirement).
    using Unnamed = std::function<void(const std::string& context, const std::string& argument,
                                       const std::string& value)>;

    TemplateRenderer(NameOf names, Unnamed unnamed, DescribeModifier describe = {})
        : names_(std::move(names)), unnamed_(std::move(unnamed)), describe_(std::move(describe)) {}

    // How one value reads: sign '@' a modifier's effect, '+' a signed number.
    std::string Value(const std::string& argument, const std::string& raw, char sign,
                      const std::string& context) const;
    std::string Render(std::string_view templ, const Arguments& args,
                       const std::string& context) const;

  private:
    std::string RenderOnce(std::string_view templ, const Arguments& args,
                           const std::string& context) const;
    std::string Fill(std::string_view text, const Arguments& args, const std::string& context,
                     bool& missing) const;

    NameOf names_;
    Unnamed unnamed_;
    DescribeModifier describe_;
};

}  // namespace vela
