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

std::string AnsiToUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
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
