/*
 * Turns raw text into readable Chinese for the reference database. It parses tab-separated tables,
 * cleans markup out of the game's own texts, numbers repeated names and fills modifier and
 * requirement templates. Most text work first decodes UTF-8 into code points, so a Chinese
 * character or a wide space counts as one unit, then encodes the result back. Templates go Render
 * → RenderOnce → Fill → Value: Render splits list arguments by position, RenderOnce fills and
 * drops the bracketed parts, Fill expands the braces, and Value turns one raw value into words
 * through the caller's callbacks.
 */
#include "vocabulary/reference_texts.h"

#include <algorithm>
#include <set>

namespace vela {
namespace {

// Lenient UTF-8 decoding that takes the length from the lead byte alone. For example, "中" (E4 B8
// AD) gives length 3: cp starts at 4, becomes 0x138, then 0x4E2D.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (c >= 0x80 && c < 0xC0) length = 1;  // a stray continuation byte stands for itself
        // A sequence cut short by the end of the text decodes only its lead byte, so the loop
        // never reads past the end.
        if (i + static_cast<std::size_t>(length) > text.size()) length = 1;
        char32_t cp = length == 1   ? c
                      : length == 2 ? (c & 0x1F)
                      : length == 3 ? (c & 0x0F)
                                    : (c & 7);
        for (int k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += cp;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// The inverse of Decode. The reserve assumes about three bytes per character, the size of most
// Chinese characters, but it is only a capacity hint.
std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (const char32_t cp : text) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// White space in the Unicode sense: the game's texts hold ideographic and no-break spaces too.
bool IsSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Trims in place on the view without copying, so the result points into the caller's storage.
std::u32string_view StripSpace(std::u32string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Decodes first so that multi-byte spaces such as U+3000 are trimmed too. Unlike the view
// overload, it returns a new string.
std::string StripSpace(std::string_view s) {
    return Encode(StripSpace(Decode(s)));
}

// Replaces matches left to right without overlap. Text that has just been inserted is not searched
// again, because the search resumes after the match.
void ReplaceAll(std::u32string& text, std::u32string_view from, std::u32string_view to) {
    std::u32string out;
    std::size_t at = 0;
    for (std::size_t hit; (hit = text.find(from, at)) != std::u32string::npos;
         at = hit + from.size())
        out.append(text, at, hit - at).append(to);
    out.append(text, at);
    text = std::move(out);
}

bool IsLatinWordChar(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// ASCII letters only; the bytes of UTF-8 characters pass through unchanged.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Case-insensitive "true", "1" or "yes". Anything else, including an empty text, is false.
bool Truthy(std::string_view text) {
    const std::string lower = Lower(text);
    return lower == "true" || lower == "1" || lower == "yes";
}

// "12.0" reads as "12".
std::string Number(std::string_view text) {
    // The fraction is dropped only when it has at least one digit and every digit is zero: "12.0"
    // gives "12", while "12.50" and "12." stay as they are.
    const std::size_t dot = text.find('.');
    if (dot != std::string_view::npos &&
        text.find_first_not_of('0', dot + 1) == std::string_view::npos && dot + 1 < text.size())
        return std::string(text.substr(0, dot));
    return std::string(text);
}

// A non-number comes back unchanged. "3.0" gives "+3" and "-8" stays "-8".
std::string Signed(std::string_view text) {
    if (!IsPlainNumber(text)) return std::string(text);
    std::string number = Number(text);
    return number.starts_with('-') ? number : "+" + number;
}

// A linear search in which the first pair with the name wins when a key appears more than once.
const std::string* Find(const TemplateRenderer::Arguments& args, std::string_view name) {
    for (const auto& [key, value] : args)
        if (key == name) return &value;
    return nullptr;
}

// "原子能时代至原子能时代" reads as one era.
std::u32string OneOfRepeatedRange(std::u32string_view text) {
    // Runs are cut at these full-width punctuation marks and at 至. A run that is directly followed
    // by 至 and then by the same run is written once. For example, "原子能时代至原子能时代" has a run of 5, so
    // i jumps to 5+1+5=11, the end. Otherwise the code moves one character at a time, so runs are
    // also retried from inside a run.
    static constexpr std::u32string_view kBreaks = U"，：（）至";
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        while (end < text.size() && kBreaks.find(text[end]) == std::u32string_view::npos) ++end;
        const std::size_t run = end - i;
        if (run > 0 && end < text.size() && text[end] == U'至' &&
            text.substr(end + 1).starts_with(text.substr(i, run))) {
            out.append(text.substr(i, run));
            i = end + 1 + run;
            continue;
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

const std::vector<std::string>* TextTable::Find(std::string_view key) const {
    // The key is copied because the map is looked up by std::string.
    const auto it = rows.find(std::string(key));
    return it == rows.end() ? nullptr : &it->second;
}

bool ParseTextTable(std::string_view name, std::string_view text, std::size_t columns,
                    TextTable& table, std::string& error) {
    // The table is reset first, so on failure it keeps only the rows read before the bad line.
    table = {};
    std::size_t number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline, and a final "\n" leaves nothing behind, so no empty
        // extra line is counted.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Skipped lines are counted too, so error numbers match the file's lines.
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The '#' test looks at the unstripped line, so only a '#' in the first column marks a
        // comment.
        if (StripSpace(line).empty() || line.starts_with('#')) continue;
        std::vector<std::string> cells;
        for (std::size_t at = 0;;) {
            const std::size_t tab = line.find('\t', at);
            // When no tab is left, tab - at wraps around and substr clamps it to the rest of the
            // line.
            cells.push_back(StripSpace(line.substr(at, tab - at)));
            if (tab == std::string_view::npos) break;
            at = tab + 1;
        }
        if (cells.size() > columns) {
            error = std::string(name) + ":" + std::to_string(number) + ": more than " +
                    std::to_string(columns) + " columns";
            return false;
        }
        // Pads missing cells with empty strings. With 3 columns, "A\tx" becomes key "A" with the
        // row {"x", ""}.
        cells.resize(columns);
        std::string key = cells.front();
        if (table.rows.contains(key)) {
            error = std::string(name) + ":" + std::to_string(number) + ": " + key + " listed twice";
            return false;
        }
        cells.erase(cells.begin());
        table.keys.push_back(key);
        table.rows.emplace(std::move(key), std::move(cells));
    }
    return true;
}

std::string CleanGameText(std::string_view raw) {
    std::u32string text = Decode(raw);
    // The line breaks are turned into "；" before any other step, so the later steps can merge and
    // trim them like any other "；".
    ReplaceAll(text, U"[NEWLINE]", U"；");
    // Icons and colours: [ICON_Food], [COLOR_END].
    std::u32string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'[') {
            std::size_t end = i + 1;
            while (end < text.size() && IsLatinWordChar(text[end])) ++end;
            // Only brackets that hold ASCII letters or underscores are removed. "[ICON_Food]"
            // goes, but "[ICON_1]" and "[]" stay, because digits don't count as word characters.
            if (end > i + 1 && end < text.size() && text[end] == U']') {
                i = end;
                continue;
            }
        }
        plain += text[i];
    }
    std::u32string spaced;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Each run of white space becomes one plain space, so the check below only has to look for
        // U' '.
        if (IsSpace(plain[i])) {
            while (i + 1 < plain.size() && IsSpace(plain[i + 1])) ++i;
            spaced += U' ';
        } else {
            spaced += plain[i];
        }
    }
    const std::u32string_view trimmed = StripSpace(spaced);
    // Chinese needs no spaces; a space stays only between two Latin words or numbers.
    std::u32string tight;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        // Any non-ASCII neighbour, full-width punctuation included, removes the space. "5 食物"
        // becomes "5食物", while "+2 Food" keeps its space.
        if (trimmed[i] == U' ' && ((i + 1 < trimmed.size() && trimmed[i + 1] >= 0x80) ||
                                   (i > 0 && trimmed[i - 1] >= 0x80)))
            continue;
        tight += trimmed[i];
    }
    std::u32string joined;
    // Merges repeated "；" from consecutive line breaks. For example, "[ICON_Food]
    // 食物。[NEWLINE][NEWLINE]" passes through "食物。；" and ends as "食物".
    for (const char32_t c : tight)
        if (c != U'；' || joined.empty() || joined.back() != U'；') joined += c;
    std::u32string_view result = joined;
    while (!result.empty() && result.front() == U'；') result.remove_prefix(1);
    while (!result.empty() && result.back() == U'；') result.remove_suffix(1);
    while (!result.empty() && result.back() == U'。') result.remove_suffix(1);
    std::u32string out(result);
    // Runs after the trimming, so a "。" before a line break becomes just the break.
    ReplaceAll(out, U"。；", U"；");
    return Encode(out);
}

bool IsPlainNumber(std::string_view text) {
    // Accepts an optional '-', digits, then an optional '.' that must have digits after it. It
    // rejects "+1", ".5", "1." and "-".
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > start;
    };
    if (!digits()) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    ++i;
    return digits() && i == text.size();
}

std::vector<std::string> NumberRepeats(const std::vector<std::string>& names) {
    static constexpr std::string_view kOrdinals[] = {"一", "二", "三", "四", "五",
                                                     "六", "七", "八", "九", "十"};
    std::unordered_map<std::string, int> counts;
    // Every original name is reserved from the start, so a generated label never equals a name in
    // the input or an earlier label.
    std::set<std::string> taken(names.begin(), names.end());
    std::vector<std::string> result;
    result.reserve(names.size());
    for (const std::string& name : names) {
        // The first time a name appears, it is kept as it is. The n-th repeat tries the label n
        // and moves upward past any label already taken.
        int n = ++counts[name];
        if (n == 1) {
            result.push_back(name);
            continue;
        }
        std::string candidate;
        for (;; ++n) {
            // Uses the Chinese numerals 一 to 十 up to ten, then Arabic digits. For example,
            // {"甲","甲","甲（之二）"} gives 甲, 甲（之三）, 甲（之二）.
            const std::string label = n <= 10 ? std::string(kOrdinals[n - 1]) : std::to_string(n);
            candidate = name + "（之" + label + "）";
            if (!taken.contains(candidate)) break;
        }
        taken.insert(candidate);
        result.push_back(candidate);
    }
    return result;
}

std::string TemplateRenderer::Value(const std::string& argument, const std::string& raw, char sign,
                                    const std::string& context) const {
    // Checks in order: '@' description, '+' sign, Chinese name, number, then boolean. A '-' sign
    // reaches the general path. A name found for the value wins over reading it as a number.
    if (sign == '@') return describe_ ? describe_(raw) : raw;
    if (sign == '+') return Signed(raw);
    if (const std::string_view name = names_(raw); !name.empty()) return std::string(name);
    if (IsPlainNumber(raw)) return Number(raw);
    const std::string lower = Lower(raw);
    if (lower == "true" || lower == "false") return Truthy(raw) ? "是" : "否";
    // The callback runs only when no earlier rule matched, so it sees just the values left raw.
    if (unnamed_) unnamed_(context, argument, raw);
    return raw;
}

std::string TemplateRenderer::Fill(std::string_view text, const Arguments& args,
                                   const std::string& context, bool& missing) const {
    std::string out;
    std::size_t i = 0;
    // Any '{' that does not start a well-formed placeholder is copied as a literal, and scanning
    // goes on from the next character.
    while (i < text.size()) {
        if (text[i] != '{') {
            out += text[i++];
            continue;
        }
        // {sign name ?yes:no}
        std::size_t at = i + 1;
        char sign = 0;
        if (at < text.size() && (text[at] == '-' || text[at] == '+' || text[at] == '@'))
            sign = text[at++];
        const std::size_t nameStart = at;
        while (at < text.size() &&
               (IsLatinWordChar(static_cast<unsigned char>(text[at])) || text[at] == ' '))
            ++at;
        const std::string name(text.substr(nameStart, at - nameStart));
        bool choice = false;
        std::string_view yes, no;
        // A name may hold ASCII letters, underscores and spaces. The placeholder must then close
        // with '}' or go on to a '?' choice.
        bool matched = !name.empty() && at < text.size();
        if (matched && text[at] == '?') {
            // The yes text ends at the first ':' and the no text ends at the next brace. A brace
            // that comes before the ':' makes the placeholder literal.
            const std::size_t colon = text.find_first_of(":{}", at + 1);
            const std::size_t close =
                colon == std::string_view::npos ? colon : text.find_first_of("{}", colon + 1);
            if (colon != std::string_view::npos && text[colon] == ':' &&
                close != std::string_view::npos && text[close] == '}') {
                choice = true;
                yes = text.substr(at + 1, colon - at - 1);
                no = text.substr(colon + 1, close - colon - 1);
                at = close;
            } else {
                matched = false;
            }
        } else if (matched && text[at] != '}') {
            matched = false;
        }
        if (!matched) {
            out += text[i++];
            continue;
        }
        i = at + 1;
        const std::string* raw = Find(args, name);
        // Choices never set missing: an absent argument simply picks the no text.
        if (choice) {
            if (sign == '-')
                out += (raw && raw->starts_with('-')) ? yes : no;
            else
                out += (raw && Truthy(*raw)) ? yes : no;
            continue;
        }
        // An absent or empty argument leaves no text. missing is only ever set to true, so the
        // caller must start it as false.
        if (!raw || raw->empty()) {
            missing = true;
            continue;
        }
        out += Value(name, *raw, sign, context);
    }
    return out;
}

std::string TemplateRenderer::RenderOnce(std::string_view templ, const Arguments& args,
                                         const std::string& context) const {
    std::string text;
    std::size_t i = 0;
    while (i < templ.size()) {
        if (templ[i] == '[') {
            // A '[' that meets another '[' before any ']' is copied literally, so brackets do not
            // nest.
            const std::size_t end = templ.find_first_of("[]", i + 1);
            if (end != std::string_view::npos && templ[end] == ']') {
                bool missing = false;
                std::string part = Fill(templ.substr(i + 1, end - i - 1), args, context, missing);
                // The whole bracketed part is dropped when any plain placeholder inside it lacks a
                // value.
                if (!missing) text += part;
                i = end + 1;
                continue;
            }
        }
        text += templ[i++];
    }
    bool ignored = false;
    // This second pass fills the placeholders outside brackets. Missing ones there just vanish.
    return Fill(text, args, context, ignored);
}

std::string TemplateRenderer::Render(std::string_view templ, const Arguments& args,
                                     const std::string& context) const {
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    std::size_t count = 1;
    for (const auto& [key, value] : args) {
        std::vector<std::string> items;
        // Each value is split on commas, and an empty value still gives one empty item.
        for (std::size_t at = 0;;) {
            const std::size_t comma = value.find(',', at);
            items.push_back(value.substr(at, comma - at));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        count = std::max(count, items.size());
        lists.emplace_back(key, std::move(items));
    }
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < count; ++i) {
        Arguments one;
        one.reserve(lists.size());
        for (const auto& [key, items] : lists)
            one.emplace_back(key, i < items.size() ? items[i] : items.back());
        std::u32string part = OneOfRepeatedRange(Decode(RenderOnce(templ, one, context)));
        // A "，" that directly follows "：" is removed.
        ReplaceAll(part, U"：，", U"：");
        std::string text = Encode(part);
        // Identical renderings are kept once, in their first order, before they are joined with
        // "，".
        if (std::find(parts.begin(), parts.end(), text) == parts.end())
            parts.push_back(std::move(text));
    }
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += "，";
        joined += part;
    }
    return joined;
}

}  // namespace vela
