/*
 * Defines the lookups a row writer makes through RowContext and the helpers for localisation rows
 * and row text. A lookup that names nothing records a skip on the section buffers and gives no
 * value. Localisation rows are built straight into the shared text buffer and removed again when
 * the same row already stands there.
 */
#include "generator/rows.h"

namespace vela {

// RegistryType does the counting; the view it gives is escaped into a copy.
std::optional<std::string> RowContext::TypeAt(RegistryId registry, int position) {
    const auto type = RegistryType(registries_.Get(registry), position, out_);
    return type ? std::optional<std::string>(XmlEscape(*type)) : std::nullopt;
}

// A negative line, or one at or past the end, counts as skipped.
std::optional<std::string> RowContext::CatalogueType(const TypeRowList& rows, int line) {
    if (line >= 0 && line < static_cast<int>(rows.size()))
        return XmlEscape(rows[static_cast<std::size_t>(line)].type);
    out_.NoteSkipped();
    return std::nullopt;
}

// The order of links_ decides which link wins, not the order of kinds.
std::optional<std::string> RowContext::LinkedTrait(std::string_view itemType,
                                                   std::span<const std::int32_t> kinds) const {
    for (const TraitLink& link : links_) {
        if (link.item != itemType) continue;
        for (std::int32_t kind : kinds)
            if (link.kind == kind) return XmlEscape(link.trait);
    }
    return std::nullopt;
}

namespace {

// A localisation row: these around the tag, then the text.
constexpr std::string_view kTextRowHead = "\t\t<Replace Tag=\"";
constexpr std::string_view kTextRowMiddle = "\" Language=\"zh_Hans_CN\">\r\n\t\t\t<Text>";
constexpr std::string_view kTextRowTail = "</Text>\r\n\t\t</Replace>\r\n";

// Tag and text go in as given, unescaped.
void AppendTextRow(std::string& out, std::string_view tag, std::string_view text) {
    out += kTextRowHead;
    out += tag;
    out += kTextRowMiddle;
    out += text;
    out += kTextRowTail;
}

}  // namespace

std::string LocalizedRow(std::string_view tag, std::string_view text) {
    std::string row;
    row.reserve(kTextRowHead.size() + tag.size() + kTextRowMiddle.size() + text.size() +
                kTextRowTail.size());
    AppendTextRow(row, tag, text);
    return row;
}

// The row is written first and, if KeepUniqueText finds it stands already, cut off again from
// start.
void RowContext::AddText(std::string_view tag, std::string_view text) {
    const std::size_t start = out_.localizedText.size();
    AppendTextRow(out_.localizedText, tag, text);
    out_.KeepUniqueText(start);
}

void RowContext::AddTextOf(std::string_view tagTemplate,
                           std::initializer_list<std::string_view> tagArgs, std::string_view text) {
    std::string& out = out_.localizedText;
    const std::size_t start = out.size();
    out += kTextRowHead;
    AppendFilled(out, tagTemplate, tagArgs);
    out += kTextRowMiddle;
    AppendXmlEscaped(out, text);
    out += kTextRowTail;
    out_.KeepUniqueText(start);
}

// Without a colon the whole line is parsed.
int LinePosition(std::string_view line) {
    return ParseEditInteger(line.substr(0, line.find(':')));
}

// Example: "A</Row>\r\nB" gives "A</Row>\r\n" and "B"; empty text gives no rows.
std::vector<std::string_view> SplitRows(std::string_view rows) {
    constexpr std::string_view kEnd = "</Row>\r\n";
    std::vector<std::string_view> out;
    while (!rows.empty()) {
        const std::size_t end = rows.find(kEnd);
        const std::size_t length = end == std::string_view::npos ? rows.size() : end + kEnd.size();
        out.push_back(rows.substr(0, length));
        rows.remove_prefix(length);
    }
    return out;
}

}  // namespace vela
