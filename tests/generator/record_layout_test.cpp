// What a layout must be to read back what it wrote.
#include "generator/record_layout.h"

#include <gtest/gtest.h>

namespace vela {
namespace {

struct Thing {
    std::string name;
    std::int32_t cost = 1;
    std::int32_t upkeep = 0;
    std::vector<std::string> lines;

    bool operator==(const Thing&) const = default;
};

constexpr auto kTagsLast =
    MakeLayout<Thing>(Field(&Thing::name, Edit{1}), Field(&Thing::lines, Lines{4}),
                      Tagged(0, &Thing::cost, Edit{2}), Tagged(1, &Thing::upkeep, Edit{3}));
constexpr auto kTagsDescending =
    MakeLayout<Thing>(Field(&Thing::name, Edit{1}), Tagged(1, &Thing::upkeep, Edit{3}),
                      Tagged(0, &Thing::cost, Edit{2}));
constexpr auto kFieldAfterTags =
    MakeLayout<Thing>(Field(&Thing::name, Edit{1}), Tagged(0, &Thing::cost, Edit{2}),
                      Tagged(1, &Thing::upkeep, Edit{3}), Field(&Thing::lines, Lines{4}));

Thing RoundTrip(const auto& layout, const Thing& thing) {
    PayloadWriter writer;
    layout.Encode(thing, writer);
    PayloadReader reader(writer.data(), writer.used());
    return layout.Decode(reader);
}

TEST(RecordLayoutTest, TaggedFieldsStandLastInAscendingOrder) {
    static_assert(kTagsLast.TagsAscending());
    static_assert(!kTagsDescending.TagsAscending());
    static_assert(!kFieldAfterTags.TagsAscending());
    // Why: a count after the pairs that equals a tag not stored is read as that pair.
    const Thing thing{.name = "甲", .lines = {"乙"}};
    EXPECT_EQ(RoundTrip(kTagsLast, thing), thing);
    EXPECT_NE(RoundTrip(kFieldAfterTags, thing), thing);
}

}  // namespace
}  // namespace vela
