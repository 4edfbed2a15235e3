#include "generator/sections.h"

#include "store/type_registry.h"
#include "vocabulary/identifiers.h"

namespace vela {

std::string_view SectionBuffers::Name(Section s) {
    const int i = static_cast<int>(s);
    return i >= 0 && i < kSectionCount ? kSectionNames[i].second : std::string_view();
}

void SectionBuffers::Clear() {
    for (std::string& table : tables_) table.clear();
    players.clear();
    playerItems.clear();
    localizedText.clear();
    for (auto& rows : written_) rows.clear();
    for (std::string& table : colours_) table.clear();
    for (auto& rows : writtenColours_) rows.clear();
    writtenTexts_.clear();
    skippedInRecord_ = 0;
}

void SectionBuffers::AddUnique(Section s, std::string row) {
    const auto i = static_cast<std::size_t>(s);
    if (written_[i].count(row)) return;
    tables_[i] += row;
    written_[i].insert(std::move(row));
}

void SectionBuffers::AddUnique(ColourTable t, std::string row) {
    const auto i = static_cast<std::size_t>(t);
    if (writtenColours_[i].count(row)) return;
    colours_[i] += row;
    writtenColours_[i].insert(std::move(row));
}

bool SectionBuffers::HasColours() const {
    for (const std::string& table : colours_)
        if (!table.empty()) return true;
    return false;
}

void SectionBuffers::AddUniqueText(std::string row) {
    if (writtenTexts_.count(row)) return;
    localizedText += row;
    writtenTexts_.insert(std::move(row));
}

namespace {

struct Decoded {
    std::size_t length;  // bytes of a valid UTF-8 sequence; 0 when the byte at `at` starts none
    bool allowed;        // the character is one XML 1.0 allows
};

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
        if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F)) return {0, false};
        return {continuation(1) && continuation(2) && continuation(3) ? 4u : 0u, true};
    }
    return {0, false};
}

}  // namespace

std::size_t XmlCharLength(std::string_view text, std::size_t at) {
    const Decoded d = Decode(text, at);
    return d.allowed ? d.length : 0;
}

std::string XmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = Decode(text, i);
        if (d.length == 0 || !d.allowed) {
            // One "?" for a character XML cannot hold, one for each byte that is no UTF-8.
            out += '?';
            i += d.length == 0 ? 1 : d.length;
            continue;
        }
        const std::size_t n = d.length;
        switch (text[i]) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out.append(text, i, n);
        }
        i += n;
    }
    return out;
}

void ReplaceNonXmlChars(std::string& text) {
    std::size_t i = 0;
    for (std::size_t n; i < text.size() && (n = XmlCharLength(text, i)) != 0;) i += n;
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

std::string FillTemplate(std::string_view tpl, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(tpl.size() + 64);
    auto next = args.begin();
    for (std::size_t i = 0; i < tpl.size(); ++i) {
        if (tpl[i] == '%' && i + 1 < tpl.size() && (tpl[i + 1] == 's' || tpl[i + 1] == 'd') &&
            next != args.end()) {
            out.append(*next++);
            ++i;
        } else {
            out += tpl[i];
        }
    }
    return out;
}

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
