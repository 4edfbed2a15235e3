// The field encodings of a record's payload.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/record_block.h"

namespace vela {

// A unique building or unit of a civilization or leader (its kind: TraitLinkKind).
struct TraitLink {
    std::int32_t kind = 0;
    std::string item;   // the building's or unit's type identifier
    std::string trait;  // the trait's type identifier

    bool operator==(const TraitLink&) const = default;
};

// Composes a payload. Once a field does not fit, the writer reports overflow and writes nothing
// more, so a refused save never leaves a half record.
class PayloadWriter {
  public:
    void PutInt(std::int32_t value);
    // Stores the text in code page 936 with its length (NUL included). A character the code page
    // cannot hold, and a NUL inside the text, is stored as '?' and noted in lostCharacters().
    void PutString(std::string_view utf8);
    // Writes the pair only when value differs from the field's default.
    void PutTagged(std::int32_t tag, std::int32_t value, std::int32_t defaultValue);

    void BeginTail();
    void PutLink(bool present, std::int32_t linkKind, std::string_view itemType,
                 std::string_view traitType);
    void EndTail();

    bool overflowed() const { return overflowed_; }
    // The characters the stored texts could not hold (each stored as '?'), each once.
    const std::vector<std::string>& lostCharacters() const { return lost_; }
    std::int32_t used() const { return position_; }
    const std::uint8_t* data() const { return bytes_.data(); }

  private:
    bool Fits(std::int64_t size);
    void Raw(const void* data, std::size_t size);

    std::array<std::uint8_t, kPayloadCapacity> bytes_{};
    std::int32_t position_ = 0;
    std::int32_t tailStart_ = 0;
    bool overflowed_ = false;
    std::vector<std::string> lost_;
};

// Reads a payload without ever looking at or past `used`. The first field that does not fit
// exhausts the reader; from then on every field reads as absent (0, empty, the default).
class PayloadReader {
  public:
    PayloadReader(const std::uint8_t* payload, std::int32_t used);
    explicit PayloadReader(const RecordBlock& block)
        : PayloadReader(block.payload(), block.used()) {}

    std::int32_t GetInt();
    std::string GetString();
    // From now on strings are only stepped over, read as empty: for a check of the structure,
    // which has no use for their text.
    void SkipTexts() { skipTexts_ = true; }
    // The value of the next pair when it carries `tag`; otherwise the default, without moving.
    std::int32_t TakeTagged(std::int32_t tag, std::int32_t defaultValue);

    bool AtEnd() const { return exhausted_ || position_ >= used_; }
    bool exhausted() const { return exhausted_; }
    std::int32_t position() const { return position_; }

    // The links of the trait-link tail that ends the used payload; nullopt when the tail does not
    // parse inside the payload. Independent of the read position.
    std::optional<std::vector<TraitLink>> TailLinks() const;
    // The same by slot: the unique building's link, then the unique unit's; an absent link is
    // empty.
    using TailSlots = std::array<std::optional<TraitLink>, 2>;
    std::optional<TailSlots> TailLinkSlots() const;

  private:
    const std::uint8_t* payload_;
    std::int32_t used_;
    bool skipTexts_ = false;
    std::int32_t position_ = 0;
    bool exhausted_ = false;
};

// A number typed into an edit box: leading blanks and a sign, then digits up to the first other
// character; no digits gives 0. Values beyond 32 bits saturate at the limits.
std::int32_t ParseEditInteger(std::string_view text);

}  // namespace vela
