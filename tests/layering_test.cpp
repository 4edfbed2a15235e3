// The behaviour lives below the widgets, and every layer keeps to itself: no layer under the
// editor's Qt code includes Qt, and a class's members are defined in the layer that declares it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kRoot = VELA_SOURCE_DIR;

// The layers, each a folder with the folders inside it (editor/qt is a library of its own).
const std::vector<std::string> kLayers = {"platform",  "store",  "vocabulary",
                                          "generator", "editor", "editor/qt"};

std::string LayerOf(const std::filesystem::path& file) {
    const std::string relative = std::filesystem::relative(file, kRoot).generic_string();
    std::string layer;
    for (const std::string& l : kLayers)
        if (relative.rfind(l + "/", 0) == 0 && l.size() > layer.size()) layer = l;
    return layer;
}

template <class Fn>
void EachLine(const std::string& extension, Fn&& fn) {
    for (const std::string& layer : kLayers) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot / layer)) {
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            if (LayerOf(entry.path()) != layer) continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) fn(entry.path(), line);
        }
    }
}

TEST(LayeringTest, CoreHeadersAndSourcesIncludeNoQt) {
    for (const std::string extension : {".h", ".cpp"}) {
        EachLine(extension, [](const std::filesystem::path& file, const std::string& line) {
            if (LayerOf(file) == "editor/qt") return;
            EXPECT_EQ(line.rfind("#include <Q", 0), std::string::npos) << file << ": " << line;
        });
    }
}

TEST(LayeringTest, MembersAreDefinedInTheLayerOfTheirClass) {
    std::map<std::string, std::string> declaredIn;
    const std::regex declaration(R"(^(?:class|struct) (\w+)(?: final)? [:{])");
    EachLine(".h", [&](const std::filesystem::path& file, const std::string& line) {
        std::smatch m;
        if (std::regex_search(line, m, declaration)) declaredIn[m[1]] = LayerOf(file);
    });
    ASSERT_EQ(declaredIn["CProject"], "store");
    // A definition at the start of a line: "Type Class::Member(" or "Class::Class(".
    const std::regex definition(R"(^[A-Za-z_][\w:<>&*, ]*?\b(\w+)::~?\w+\()");
    EachLine(".cpp", [&](const std::filesystem::path& file, const std::string& line) {
        std::smatch m;
        if (line.empty() || line.back() == ';' || !std::regex_search(line, m, definition)) return;
        const auto it = declaredIn.find(m[1]);
        if (it != declaredIn.end()) EXPECT_EQ(LayerOf(file), it->second) << file << ": " << line;
    });
}

}  // namespace
