#include "platform/text.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vela {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// One converter per thread: ICU converters keep state and are not shareable.
UConverter* Converter936() {
    thread_local ConverterPtr converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        ConverterPtr c(ucnv_open("windows-936-2000", &status));
        if (U_FAILURE(status) || !c) {
            status = U_ZERO_ERROR;
            c.reset(ucnv_open("GBK", &status));
        }
        if (c) {
            status = U_ZERO_ERROR;
            ucnv_setSubstChars(c.get(), "?", 1, &status);
            // Windows converts with best-fit mappings when no flags are given; ICU's fallbacks
            // are the closest equivalent.
            ucnv_setFallback(c.get(), true);
        }
        return c;
    }();
    return converter.get();
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out(utf8.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                         &length, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr,
                         &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<size_t>(length));
    return out;
}

std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out(text.size() * 3 + 1, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length,
                       reinterpret_cast<const UChar*>(text.data()),
                       static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<size_t>(length));
    return out;
}

// Code page 936 and UTF-8 agree on the 128 ASCII characters, which most English names are
// made of: such a text needs no converter.
bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    UConverter* cnv = Converter936();
    if (!cnv) return std::string(utf8);
    const std::u16string wide = Utf8ToUtf16(utf8);
    ucnv_reset(cnv);
    // A 936 character takes at most two bytes per UTF-16 unit.
    std::string out(wide.size() * 2 + 2, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(cnv, out.data(), static_cast<int32_t>(out.size()),
                                      reinterpret_cast<const UChar*>(wide.data()),
                                      static_cast<int32_t>(wide.size()), &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<size_t>(n));
    return out;
}

std::vector<std::string> UnstorableCharacters(std::string_view utf8) {
    std::vector<std::string> lost;
    const bool hasNul = utf8.find('\0') != std::string_view::npos;
    if (!hasNul && IsAscii(utf8)) return lost;
    // The common case: the whole text comes back as it went in.
    if (!hasNul && AnsiToUtf8(Utf8ToAnsi(utf8)) == utf8) return lost;
    const std::u16string wide = Utf8ToUtf16(utf8);
    for (std::size_t i = 0; i < wide.size();) {
        std::size_t n = 1;
        if (U16_IS_LEAD(wide[i]) && i + 1 < wide.size() && U16_IS_TRAIL(wide[i + 1])) n = 2;
        const std::string one = Utf16ToUtf8(wide.substr(i, n));
        i += n;
        const bool kept = one != std::string_view("\0", 1) && AnsiToUtf8(Utf8ToAnsi(one)) == one &&
                          one != "\xEF\xBF\xBD";
        if (!kept && std::find(lost.begin(), lost.end(), one) == lost.end()) lost.push_back(one);
    }
    return lost;
}

bool UnescapeBackslashes(std::string_view text, std::string& out, bool tabs) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                if (!tabs) return false;
                out += '\t';
                break;
            default:
                return false;
        }
    }
    return true;
}

namespace {

// What the converter makes of each double-byte code of code page 936 (lead 0x81-0xFE, trail
// 0x40-0xFE), taken from the converter itself in one pass, so that decoding a name is a lookup
// per character instead of a round through UTF-16. A code the converter does not map to one
// character of its own (a substitution, a byte it reads alone) is left empty: a text holding
// one goes through the converter whole, so the table never decides differently from it.
class DoubleByteTable {
  public:
    static constexpr int kLeads = 0xFE - 0x81 + 1;
    static constexpr int kTrails = 0xFE - 0x40 + 1;

    static const DoubleByteTable* Get() {
        static const std::unique_ptr<DoubleByteTable> table = Build();
        return table.get();
    }

    // The UTF-8 of the code, empty when the converter must decide.
    std::string_view Find(unsigned char lead, unsigned char trail) const {
        if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE) return {};
        const Entry& e =
            entries_[static_cast<std::size_t>((lead - 0x81) * kTrails + (trail - 0x40))];
        return {e.bytes, e.length};
    }

  private:
    struct Entry {
        char bytes[3] = {};
        std::uint8_t length = 0;
    };

    static std::unique_ptr<DoubleByteTable> Build() {
        UConverter* cnv = Converter936();
        if (!cnv) return nullptr;
        auto table = std::make_unique<DoubleByteTable>();
        std::string source;
        source.reserve(kLeads * kTrails * 2);
        for (int lead = 0x81; lead <= 0xFE; ++lead)
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                source += static_cast<char>(lead);
                source += static_cast<char>(trail);
            }
        std::vector<UChar> out(source.size() + 1);
        std::vector<int32_t> offsets(out.size());
        ucnv_reset(cnv);
        UErrorCode status = U_ZERO_ERROR;
        UChar* target = out.data();
        const char* from = source.data();
        ucnv_toUnicode(cnv, &target, out.data() + out.size(), &from, source.data() + source.size(),
                       offsets.data(), true, &status);
        if (U_FAILURE(status)) return nullptr;
        const std::size_t produced = static_cast<std::size_t>(target - out.data());
        for (std::size_t k = 0; k < produced; ++k) {
            const int32_t at = offsets[k];
            // One BMP character from exactly the two bytes of its code, and not a substitute.
            const bool whole = at >= 0 && at % 2 == 0 && (k == 0 || offsets[k - 1] != at) &&
                               (k + 1 == produced || offsets[k + 1] == at + 2);
            const UChar c = out[k];
            if (!whole || c < 0x80 || c == 0xFFFD || c == 0x1A || U16_IS_SURROGATE(c)) continue;
            Entry& e = table->entries_[static_cast<std::size_t>(at / 2)];
            if (c < 0x800) {
                e.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
                e.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
                e.length = 2;
            } else {
                e.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
                e.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                e.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
                e.length = 3;
            }
        }
        return table;
    }

    Entry entries_[kLeads * kTrails];
};

// Converts by the table; false when a byte or code is one the converter must decide.
bool DecodeByTable(std::string_view bytes, std::string& out) {
    const DoubleByteTable* table = DoubleByteTable::Get();
    if (!table) return false;
    out.clear();
    out.reserve(bytes.size() * 3 / 2 + 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        if (i + 1 == bytes.size()) return false;
        const std::string_view utf8 = table->Find(c, static_cast<unsigned char>(bytes[i + 1]));
        if (utf8.empty()) return false;
        out += utf8;
        ++i;
    }
    return true;
}

}  // namespace

std::string AnsiToUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
    if (std::string out; DecodeByTable(bytes, out)) return out;
    return AnsiToUtf8ByConverter(bytes);
}

std::string AnsiToUtf8ByConverter(std::string_view bytes) {
    UConverter* cnv = Converter936();
    if (!cnv) return std::string(bytes);
    ucnv_reset(cnv);
    std::u16string wide(bytes.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n =
        ucnv_toUChars(cnv, reinterpret_cast<UChar*>(wide.data()), static_cast<int32_t>(wide.size()),
                      bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) return {};
    wide.resize(static_cast<size_t>(n));
    return Utf16ToUtf8(wide);
}

}  // namespace vela
