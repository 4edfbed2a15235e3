#include "generator/sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vela {
namespace {

// Rows added in any order and any repeat leave each distinct row once, where it was first
// added, whether the index was sized ahead (too small, about right, far too large) or grew.
TEST(SectionBuffersTest, RowsStayUniqueWhetherSizedAheadOrGrown) {
    std::vector<std::string> distinct;
    for (int i = 0; i < 700; ++i)
        distinct.push_back("\t\t<Row Type=\"T_" + std::to_string(i) + "\" Kind=\"KIND\"/>\r\n");
    for (const double rows : {0.0, 10.0, 700.0, 100000.0}) {
        SectionBuffers buffers;
        SectionBuffers::Sizes sizes;
        sizes.rows.fill(rows);
        sizes.bytes.fill(rows * 30);
        buffers.Reserve(sizes);
        std::string expected;
        std::string expectedText;
        for (int round = 0; round < 3; ++round) {
            for (std::size_t i = round; i < distinct.size(); i += 1 + round) {
                const std::string& row = distinct[i];
                buffers.AddUnique(Section::Types, row);
                const std::size_t start = buffers.localizedText.size();
                buffers.localizedText += row;
                buffers.KeepUniqueText(start);
                if (round == 0) {
                    expected += row;
                    expectedText += row;
                }
            }
        }
        EXPECT_EQ(buffers[Section::Types], expected) << rows;
        EXPECT_EQ(buffers.localizedText, expectedText) << rows;
        EXPECT_EQ(buffers.sizes().rows[static_cast<std::size_t>(Section::Types)], 700.0);
        EXPECT_EQ(buffers.sizes().bytes[static_cast<std::size_t>(Section::Types)],
                  static_cast<double>(expected.size()));
    }
}

}  // namespace
}  // namespace vela
