// The behaviour lives below the widgets: no layer under the editor's Qt code may include Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(LayeringTest, CoreHeadersAndSourcesIncludeNoQt) {
    const std::filesystem::path root = VELA_SOURCE_DIR;
    for (const char* folder : {"platform", "store", "vocabulary", "generator", "editor/pages"}) {
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                EXPECT_EQ(line.rfind("#include <Q", 0), std::string::npos)
                    << entry.path() << ": " << line;
            }
        }
    }
}

}  // namespace
