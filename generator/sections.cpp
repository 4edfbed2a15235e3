/*
 * Keeps the output tables of a generation run, with one RowIndex for each deduplicated table, and
 * the text helpers that row writers use. A RowIndex hashes each row's bytes and remembers where
 * each admitted row stands, so a repeated row is refused or cut off again. The XML helpers share
 * one UTF-8 decoder, so escaping, checking and replacing agree on which bytes become "?". Registry
 * lookups that find nothing count a skip on the buffers.
 */
#include "generator/sections.h"

#include <bit>
#include <cstring>

#include "platform/hash.h"
#include "platform/large_buffer.h"
#include "store/type_registry.h"
#include "vocabulary/identifiers.h"

namespace vela {

// A section outside the table of names gives an empty name.
std::string_view SectionBuffers::Name(Section s) {
    const int i = static_cast<int>(s);
    return i >= 0 && i < kSectionCount ? kSectionNames[i].second : std::string_view();
}

// Indexes are cleared with their tables, so a row written before counts as new afterwards.
void SectionBuffers::Clear() {
    for (std::string& table : tables_) table.clear();
    players.clear();
    playerItems.clear();
    localizedText.clear();
    for (auto& rows : written_) rows.Clear();
    for (std::string& table : colours_) table.clear();
    for (auto& rows : writtenColours_) rows.Clear();
    writtenTexts_.Clear();
    skippedInRecord_ = 0;
}

// Entries go in a fixed order: sections, colour tables, players, player items, localised text.
// Reserve reads them back in the same order, so both must change together. Buffers without an
// index report zero rows.
SectionBuffers::Sizes SectionBuffers::sizes() const {
    Sizes sizes;
    std::size_t at = 0;
    const auto add = [&](const std::string& text, const RowIndex* index) {
        sizes.bytes[at] = static_cast<double>(text.size());
        sizes.rows[at++] = index ? static_cast<double>(index->size()) : 0.0;
    };
    for (std::size_t i = 0; i < tables_.size(); ++i) add(tables_[i], &written_[i]);
    for (std::size_t i = 0; i < colours_.size(); ++i) add(colours_[i], &writtenColours_[i]);
    add(players, nullptr);
    add(playerItems, nullptr);
    add(localizedText, &writtenTexts_);
    return sizes;
}

void SectionBuffers::Reserve(const Sizes& sizes) {
    std::size_t at = 0;
    const auto reserve = [&](std::string& text, RowIndex* index) {
        text.reserve(static_cast<std::size_t>(sizes.bytes[at]));
        AdviseHugePages(text.data(), text.capacity());
        if (index) index->Reserve(static_cast<std::size_t>(sizes.rows[at]));
        ++at;
    };
    for (std::size_t i = 0; i < tables_.size(); ++i) reserve(tables_[i], &written_[i]);
    for (std::size_t i = 0; i < colours_.size(); ++i) reserve(colours_[i], &writtenColours_[i]);
    reserve(players, nullptr);
    reserve(playerItems, nullptr);
    reserve(localizedText, &writtenTexts_);
}

void SectionBuffers::AddUnique(Section s, std::string_view row) {
    const auto i = static_cast<std::size_t>(s);
    written_[i].AppendUnique(tables_[i], row);
}

void SectionBuffers::AddUnique(ColourTable t, std::string_view row) {
    const auto i = static_cast<std::size_t>(t);
    writtenColours_[i].AppendUnique(colours_[i], row);
}

void SectionBuffers::KeepUnique(Section s, std::size_t start) {
    const auto i = static_cast<std::size_t>(s);
    written_[i].KeepUnique(tables_[i], start);
}

bool SectionBuffers::HasColours() const {
    for (const std::string& table : colours_)
        if (!table.empty()) return true;
    return false;
}

void SectionBuffers::AddUniqueText(std::string_view row) {
    writtenTexts_.AppendUnique(localizedText, row);
}

void SectionBuffers::KeepUniqueText(std::size_t start) {
    writtenTexts_.KeepUnique(localizedText, start);
}

// Linear probing from the hash's low bits gives the first empty slot, or the slot of a row with
// the same hash, length and bytes. A filled slot is never zero, since its low half holds the row's
// number plus one. The loop ends because Admit keeps the slots at most half full, and Admit
// flushes before calling.
std::size_t RowIndex::Find(const std::string& table, std::string_view row,
                           std::uint32_t high) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = high & mask;; i = (i + 1) & mask) {
        const std::uint64_t slot = slots_[i];
        if (slot == 0) return i;
        if (slot >> 32 != high) continue;
        const Place& place = rows_[(slot & 0xFFFFFFFFu) - 1];
        if (place.length == row.size() &&
            std::memcmp(table.data() + place.offset, row.data(), row.size()) == 0)
            return i;
    }
}

// Waiting slots go in without comparing rows: each had its filter bit unset when admitted, so no
// two of them share a hash.
void RowIndex::Flush() {
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t slot : waiting_) {
        std::size_t i = (slot >> 32) & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
    waiting_.clear();
}

// Sizes stay powers of two from 64, so masking with size minus one works as a modulo.
void RowIndex::Grow() {
    Rehash(slots_.empty() ? 64 : slots_.size() * 2);
}

// Waiting rows are not placed here; they stay in waiting_ and are only marked in the new filter,
// which is rebuilt because its size changes with the slots. Example: 64 slots give 8 filter words,
// 512 bits, and a shift of 23.
void RowIndex::Rehash(std::size_t slots) {
    std::vector<std::uint64_t> old = std::move(slots_);
    slots_.assign(slots, 0);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t slot : old) {
        if (slot == 0) continue;
        std::size_t i = (slot >> 32) & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
    // Eight bits a slot; a power of two of them at least 64.
    filter_.assign(slots / 8, 0);
    filterShift_ = 32 - std::countr_zero(slots * 8);
    for (const std::uint64_t slot : slots_)
        if (slot != 0) Mark(static_cast<std::uint32_t>(slot >> 32));
    for (const std::uint64_t slot : waiting_) Mark(static_cast<std::uint32_t>(slot >> 32));
}

// Returns whether the row is new, recording it at offset in table. It grows first when one more
// row would fill more than half the slots: with 64 slots the 33rd row gives 66 > 64 and a grow to
// 128. An empty index grows to 64 before the filter is touched.
bool RowIndex::Admit(const std::string& table, std::string_view row, std::size_t offset) {
    if (2 * (rows_.size() + 1) > slots_.size()) Grow();
    const auto high = static_cast<std::uint32_t>(HashBytes(row) >> 32);
    const std::size_t bit = FilterBit(high);
    std::uint64_t& word = filter_[bit >> 6];
    const std::uint64_t flag = std::uint64_t{1} << (bit & 63);
    const std::uint64_t slot = (std::uint64_t{high} << 32) | (rows_.size() + 1);
    if ((word & flag) == 0) {
        // No row before it had its hash, so none is the same.
        word |= flag;
        waiting_.push_back(slot);
        rows_.push_back({offset, row.size()});
        return true;
    }
    // The bit was set, so a row with this hash may exist: waiting rows are placed first so Find
    // sees every earlier row.
    Flush();
    const std::size_t free = Find(table, row, high);
    // A filled slot means the same row stands already; nothing is recorded.
    if (slots_[free] != 0) return false;
    slots_[free] = slot;
    rows_.push_back({offset, row.size()});
    return true;
}

void RowIndex::AppendUnique(std::string& table, std::string_view row) {
    // An empty row adds nothing, repeated or not.
    if (row.empty()) return;
    if (Admit(table, row, table.size())) table.append(row);
}

// The row was appended from start already; a repeated one is cut off by resizing back.
void RowIndex::KeepUnique(std::string& table, std::size_t start) {
    const std::string_view row = std::string_view(table).substr(start);
    if (row.empty()) return;
    if (!Admit(table, row, start)) table.resize(start);
}

void RowIndex::Reserve(std::size_t rows) {
    // A table no record fills gets no slots.
    if (rows == 0) return;
    rows_.reserve(rows);
    waiting_.reserve(rows);
    // Grows from 64 or the current size to a power of two at least twice the rows: 100 rows give
    // 256 slots, so that many admits need no grow.
    std::size_t slots = slots_.empty() ? 64 : slots_.size();
    while (slots < 2 * rows) slots *= 2;
    if (slots != slots_.size()) Rehash(slots);
}

// With no slots left, the next Admit grows to 64 and rebuilds the filter.
void RowIndex::Clear() {
    slots_.clear();
    waiting_.clear();
    filter_.clear();
    filterShift_ = 32;
    rows_.clear();
}

namespace {

struct Decoded {
    std::size_t length;  // bytes of a valid UTF-8 sequence; 0 when the byte at `at` starts none
    bool allowed;        // the character is one XML 1.0 allows
};

// A byte past the end reads as 0x100, which is no continuation byte, so a sequence cut off by the
// end gives length 0. ASCII controls other than tab, LF and CR have length 1 but are not allowed;
// lone continuation bytes, 0xC0, 0xC1 and 0xF5 upward give length 0.
Decoded Decode(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0x100;
    };
    auto continuation = [&](std::size_t i) { return byte(i) < 0x100 && (byte(i) & 0xC0) == 0x80; };
    const unsigned b0 = byte(0);
    if (b0 < 0x80) return {1, b0 >= 0x20 || b0 == '\t' || b0 == '\n' || b0 == '\r'};
    if (b0 >= 0xC2 && b0 <= 0xDF) return {continuation(1) ? 2u : 0u, true};
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const unsigned b1 = byte(1);
        // No overlong forms and no surrogates.
        if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F)) return {0, false};
        if (!continuation(1) || !continuation(2)) return {0, false};
        // U+FFFE and U+FFFF are no XML characters.
        return {3, !(b0 == 0xEF && b1 == 0xBF && byte(2) >= 0xBE)};
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const unsigned b1 = byte(1);
        // 0xF0 below 0x90 would be overlong, 0xF4 above 0x8F beyond U+10FFFF.
        if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F)) return {0, false};
        return {continuation(1) && continuation(2) && continuation(3) ? 4u : 0u, true};
    }
    return {0, false};
}

}  // namespace

// Zero both for bytes that are no UTF-8 and for a decoded character XML does not allow.
std::size_t XmlCharLength(std::string_view text, std::size_t at) {
    const Decoded d = Decode(text, at);
    return d.allowed ? d.length : 0;
}

namespace {

// The ASCII bytes that stand in XML text as they are: neither reserved nor control characters.
constexpr std::array<bool, 128> kPlainAscii = [] {
    std::array<bool, 128> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = true;
    plain['\t'] = plain['\n'] = plain['\r'] = true;
    plain['&'] = plain['<'] = plain['>'] = plain['"'] = false;
    return plain;
}();

}  // namespace

// run marks the start of bytes not yet copied; each replacement copies them first, then the
// replacement. Example: "a<b" becomes "a&lt;b", and a control byte becomes "?".
void AppendXmlEscaped(std::string& out, std::string_view text) {
    // Runs of bytes that stand as they are are copied whole.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::string_view replacement;
        std::size_t length = 1;
        if (c < 0x80) {
            if (kPlainAscii[c]) {
                ++i;
                continue;
            }
            switch (c) {
                case '&':
                    replacement = "&amp;";
                    break;
                case '<':
                    replacement = "&lt;";
                    break;
                case '>':
                    replacement = "&gt;";
                    break;
                case '"':
                    replacement = "&quot;";
                    break;
                default:
                    replacement = "?";
            }
        } else {
            const Decoded d = Decode(text, i);
            if (d.length != 0 && d.allowed) {
                i += d.length;
                continue;
            }
            // One "?" for a character XML cannot hold, one for each byte that is no UTF-8.
            replacement = "?";
            length = d.length == 0 ? 1 : d.length;
        }
        out.append(text, run, i - run);
        out.append(replacement);
        i += length;
        run = i;
    }
    out.append(text, run);
}

std::string XmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendXmlEscaped(out, text);
    return out;
}

namespace {

// Where the first character that XML cannot hold, or the first byte that is no UTF-8, stands;
// the text's size when there is none. Eight ASCII bytes a step where there are.
std::size_t FirstNonXmlChar(std::string_view text) {
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    constexpr std::uint64_t kSpaces = 0x2020202020202020ull;
    std::size_t i = 0;
    while (i < text.size()) {
        // The word step only passes words whose bytes all lie in 0x20 to 0x7F; tab, LF, CR and
        // everything above ASCII go through XmlCharLength one character at a time. memcpy reads
        // the word without needing alignment.
        if (i + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            // No byte with its high bit set, none below a space.
            if (((word | (word - kSpaces)) & kHigh) == 0) {
                i += 8;
                continue;
            }
        }
        const std::size_t n = XmlCharLength(text, i);
        if (n == 0) return i;
        i += n;
    }
    return i;
}

}  // namespace

bool HoldsOnlyXmlChars(std::string_view text) {
    return FirstNonXmlChar(text) == text.size();
}

// Same replacements as AppendXmlEscaped, one "?" for each disallowed character or non-UTF-8 byte,
// but reserved characters stay as they are; text with nothing to replace is left untouched.
void ReplaceNonXmlChars(std::string& text) {
    std::size_t i = FirstNonXmlChar(text);
    if (i == text.size()) return;
    std::string out(text, 0, i);
    out.reserve(text.size());
    while (i < text.size()) {
        const Decoded d = Decode(text, i);
        if (d.length != 0 && d.allowed) {
            out.append(text, i, d.length);
        } else {
            out += '?';
        }
        i += d.length == 0 ? 1 : d.length;
    }
    text = std::move(out);
}

// Only %s and %d take an argument, both as plain text; any other % stays. Once the arguments run
// out, the rest of the template is copied as it stands: FillTemplate("a%sb%d", {"x"}) gives
// "axb%d".
void AppendFilled(std::string& out, std::string_view tpl,
                  std::initializer_list<std::string_view> args) {
    auto next = args.begin();
    std::size_t start = 0;
    for (std::size_t at = tpl.find('%'); at != std::string_view::npos && next != args.end();
         at = tpl.find('%', at + 1)) {
        if (at + 1 == tpl.size() || (tpl[at + 1] != 's' && tpl[at + 1] != 'd')) continue;
        out.append(tpl, start, at - start);
        out.append(*next++);
        start = at + 2;
        ++at;
    }
    out.append(tpl, start);
}

std::string FillTemplate(std::string_view tpl, std::initializer_list<std::string_view> args) {
    std::size_t size = tpl.size();
    for (std::string_view arg : args) size += arg.size();
    std::string out;
    out.reserve(size);
    AppendFilled(out, tpl, args);
    return out;
}

// A position the registry does not hold counts as skipped.
std::optional<std::string_view> RegistryType(const TypeRegistry& registry, int position,
                                             SectionBuffers& sections) {
    if (const RegistryEntry* entry = registry.At(position)) return entry->type;
    sections.NoteSkipped();
    return std::nullopt;
}

std::optional<std::string_view> TableEntry(const IdentifierTable& table, int position,
                                           SectionBuffers& sections) {
    if (auto entry = table.At(position)) return entry;
    sections.NoteSkipped();
    return std::nullopt;
}

}  // namespace vela
