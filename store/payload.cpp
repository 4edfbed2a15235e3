/*
 * Encodes and decodes record payloads as little-endian 32-bit integers, length-prefixed code-page
 * strings and optional tag/value pairs. A payload may end in a trait-link tail whose length is
 * stored last, so that it can be found from the end. The writer checks each field against the
 * capacity before writing it and refuses every field after the first refusal. The reader bounds
 * every read by the used length and is exhausted at the first short field.
 */
#include "store/payload.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/text.h"

namespace vela {

// The remaining room is compared in 64 bits, so even a huge size cannot wrap. Once overflowed,
// every later field is refused, even one that would fit, so the payload stays a run of whole
// fields.
bool PayloadWriter::Fits(std::int64_t size) {
    if (overflowed_) return false;
    if (size > kPayloadCapacity - position_) {
        overflowed_ = true;
        return false;
    }
    return true;
}

// Does no bounds check; every caller has passed Fits for these bytes.
void PayloadWriter::Raw(const void* data, std::size_t size) {
    std::memcpy(bytes_.data() + position_, data, size);
    position_ += static_cast<std::int32_t>(size);
}

void PayloadWriter::PutInt(std::int32_t value) {
    if (!Fits(4)) return;
    StoreLE32(bytes_.data() + position_, value);
    position_ += 4;
}

void PayloadWriter::PutString(std::string_view utf8) {
    std::string ansi = Utf8ToAnsi(utf8);
    // A text that does not come back as it went in loses characters: the save names them.
    if (ansi.find('\0') != std::string::npos || (ansi != utf8 && AnsiToUtf8(ansi) != utf8)) {
        for (std::string& c : UnstorableCharacters(utf8))
            if (std::find(lost_.begin(), lost_.end(), c) == lost_.end())
                lost_.push_back(std::move(c));
    }
    // A NUL would end the stored text and drop the rest of it.
    std::replace(ansi.begin(), ansi.end(), '\0', '?');
    // The length counts the terminating NUL.
    const std::int64_t n = static_cast<std::int64_t>(ansi.size()) + 1;
    // The length and the text are checked together, so the PutInt below cannot succeed and leave a
    // length with no text after it.
    if (!Fits(4 + n)) return;
    PutInt(static_cast<std::int32_t>(n));
    Raw(ansi.data(), ansi.size());
    bytes_[static_cast<std::size_t>(position_)] = 0;
    ++position_;
}

void PayloadWriter::PutTagged(std::int32_t tag, std::int32_t value, std::int32_t defaultValue) {
    // The omitted pair reads back as the default, since TakeTagged finds a different tag or the
    // end there.
    if (value == defaultValue) return;
    // Both integers are checked at once so that a pair is never half written.
    if (!Fits(8)) return;
    PutInt(tag);
    PutInt(value);
}

void PayloadWriter::BeginTail() {
    tailStart_ = position_;
}

void PayloadWriter::PutLink(bool present, std::int32_t linkKind, std::string_view itemType,
                            std::string_view traitType) {
    // An absent link is a lone 0; a present one is 1, then kind, item and trait.
    if (!present) {
        PutInt(0);
        return;
    }
    PutInt(1);
    PutInt(linkKind);
    PutString(itemType);
    PutString(traitType);
}

void PayloadWriter::EndTail() {
    // The tail's byte length, not counting this integer itself, is stored as the payload's last
    // four bytes; it must be the final field, after BeginTail, for TailLinkSlots to find the tail.
    PutInt(position_ - tailStart_);
}

PayloadReader::PayloadReader(const std::uint8_t* payload, std::int32_t used)
    : payload_(payload), used_(std::clamp(used, 0, kPayloadCapacity)) {}

std::int32_t PayloadReader::GetInt() {
    // `position_` never exceeds `used_`, so the subtraction cannot go negative or overflow.
    if (exhausted_ || used_ - position_ < 4) {
        exhausted_ = true;
        return 0;
    }
    const std::int32_t v = LoadLE32(payload_ + position_);
    position_ += 4;
    return v;
}

std::string PayloadReader::GetString() {
    if (exhausted_ || used_ - position_ < 4) {
        exhausted_ = true;
        return {};
    }
    const std::int32_t n = LoadLE32(payload_ + position_);
    // The length counts the NUL, so it is at least 1, and it must fit in what follows the length
    // prefix.
    if (n < 1 || n > used_ - position_ - 4) {
        exhausted_ = true;
        return {};
    }
    const char* text = reinterpret_cast<const char*>(payload_ + position_ + 4);
    position_ += 4 + n;
    // The position still moves past the text when texts are skipped, so the fields after it stay
    // aligned.
    if (skipTexts_) return {};
    const void* nul = std::memchr(text, 0, static_cast<std::size_t>(n));
    // The text ends at its first NUL within the n bytes; without one, all n bytes are taken.
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text)
                                   : static_cast<std::size_t>(n);
    return AnsiToUtf8(std::string_view(text, length));
}

std::int32_t PayloadReader::TakeTagged(std::int32_t tag, std::int32_t defaultValue) {
    // Running out exactly at the end is normal for trailing omitted pairs and does not exhaust the
    // reader. A pair with another tag leaves the position in place, so pairs must be taken in the
    // order they were written.
    if (exhausted_ || position_ >= used_) return defaultValue;
    if (used_ - position_ < 8) {
        exhausted_ = true;
        return defaultValue;
    }
    if (LoadLE32(payload_ + position_) != tag) return defaultValue;
    const std::int32_t v = LoadLE32(payload_ + position_ + 4);
    position_ += 8;
    return v;
}

// Works from the end. Example: used 40 with a stored length of 12 puts the tail at bytes 24–35,
// read by its own bounded reader.
std::optional<PayloadReader::TailSlots> PayloadReader::TailLinkSlots() const {
    if (used_ < 4) return std::nullopt;
    const std::int32_t length = LoadLE32(payload_ + used_ - 4);
    if (length < 0 || length > used_ - 4) return std::nullopt;
    PayloadReader tail(payload_ + (used_ - 4 - length), length);
    TailSlots slots;
    for (auto& slot : slots) {
        const std::int32_t present = tail.GetInt();
        if (tail.exhausted()) return std::nullopt;
        // Any non-zero flag counts as present.
        if (present == 0) continue;
        TraitLink link;
        link.kind = tail.GetInt();
        link.item = tail.GetString();
        link.trait = tail.GetString();
        if (tail.exhausted()) return std::nullopt;
        slot = std::move(link);
    }
    return slots;
}

std::optional<std::vector<TraitLink>> PayloadReader::TailLinks() const {
    const auto slots = TailLinkSlots();
    if (!slots) return std::nullopt;
    std::vector<TraitLink> links;
    for (const auto& slot : *slots)
        if (slot) links.push_back(*slot);
    return links;
}

// Accumulation is capped at 2^31, so the 64-bit value never overflows. A minus sign turns that cap
// into INT32_MIN, and a positive value is clamped to INT32_MAX. Examples: " +12x" gives 12,
// "-99999999999" gives INT32_MIN, and "abc" gives 0.
std::int32_t ParseEditInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::int64_t{INT32_MAX} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kLimit) value = kLimit;
    }
    if (negative) return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, INT32_MAX));
}

}  // namespace vela
