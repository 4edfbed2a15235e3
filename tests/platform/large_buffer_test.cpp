#include "platform/large_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace vela {
namespace {

// Small buffers come from the heap, large ones from a mapping of their own; both hold every byte
// written to them and keep them through a move.
TEST(LargeBufferTest, HoldsWhatIsWrittenWhateverItsSize) {
    for (const std::size_t size : {std::size_t{1}, std::size_t{4096}, std::size_t{3} << 20,
                                   (std::size_t{5} << 20) + 123}) {
        LargeBuffer buffer(size);
        ASSERT_NE(buffer.data(), nullptr);
        EXPECT_EQ(buffer.size(), size);
        for (std::size_t i = 0; i < size; ++i) buffer.data()[i] = static_cast<std::uint8_t>(i * 7);
        LargeBuffer moved(std::move(buffer));
        EXPECT_EQ(buffer.data(), nullptr);
        EXPECT_EQ(buffer.size(), 0u);
        bool same = true;
        for (std::size_t i = 0; i < size; ++i)
            same = same && moved.data()[i] == static_cast<std::uint8_t>(i * 7);
        EXPECT_TRUE(same) << size;
        LargeBuffer assigned;
        assigned = std::move(moved);
        EXPECT_EQ(assigned.size(), size);
        EXPECT_EQ(assigned.data()[size - 1], static_cast<std::uint8_t>((size - 1) * 7));
    }
}

}  // namespace
}  // namespace vela
