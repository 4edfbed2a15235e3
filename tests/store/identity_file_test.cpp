#include "store/identity_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/test_support.h"

namespace vela {
namespace {

using testing::ReadText;
using testing::TempDir;

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(IdentityFileTest, ValuesComeBackAsWritten) {
    TempDir dir;
    const auto path = IdentityPath(dir / "vela.dat");
    EXPECT_EQ(path, dir / "vela.dat.identity");
    IdentityValues values;
    EXPECT_EQ(ReadIdentity(path, values), IdentityRead::Missing);

    const IdentityValues written = {{"name", "Rome"},
                                    {"chinese_name", "罗马=帝国"},
                                    {"author", "a\\b\nc\rd"},
                                    {"description", ""},
                                    {"dlc_folder", "/home/玩家/文档"}};
    std::string reason;
    ASSERT_TRUE(WriteIdentity(path, written, reason)) << reason;
    EXPECT_EQ(ReadText(path),
              "name=Rome\nchinese_name=罗马=帝国\nauthor=a\\\\b\\nc\\rd\ndescription=\n"
              "dlc_folder=/home/玩家/文档\n");
    ASSERT_EQ(ReadIdentity(path, values), IdentityRead::Read);
    EXPECT_EQ(values, written);
    // Nothing but the file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(IdentityFileTest, AnythingElseIsDamagedAndGivesNothing) {
    TempDir dir;
    const auto path = dir / "vela.dat.identity";
    const char* damaged[] = {
        "name=A",                    // cut short: no line end
        "name=A\nno equals sign\n",  // a line without a value
        "=A\n",                      // no key
        "Name=A\n",                  // not a key's spelling
        "name=A\\t\n",               // an escape that stands for nothing
        "name=A\\\n",                // a backslash at the end
        "name=A\nname=B\n",          // one field twice
        "name=\xff\xfe\n",           // not UTF-8
        "name=\xc0\xaf\n",           // an overlong form
    };
    for (const char* text : damaged) {
        WriteText(path, text);
        IdentityValues values = {{"x", "y"}};
        EXPECT_EQ(ReadIdentity(path, values), IdentityRead::Damaged) << text;
        EXPECT_TRUE(values.empty()) << text;
    }
    WriteText(path, std::string("name=A\0B\n", 9));
    IdentityValues values;
    EXPECT_EQ(ReadIdentity(path, values), IdentityRead::Damaged);
    WriteText(path, std::string(2 << 20, 'x') + "\n");
    EXPECT_EQ(ReadIdentity(path, values), IdentityRead::Damaged);
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(ReadIdentity(path, values), IdentityRead::Damaged);

    // An empty file, and keys the program does not know, are read as they are.
    std::filesystem::remove(path);
    WriteText(path, "");
    EXPECT_EQ(ReadIdentity(path, values), IdentityRead::Read);
    EXPECT_TRUE(values.empty());
    WriteText(path, "future_field=1\n");
    EXPECT_EQ(ReadIdentity(path, values), IdentityRead::Read);
    EXPECT_EQ(values, (IdentityValues{{"future_field", "1"}}));
}

// A project file that is a link keeps its identity beside the file it leads to, as its journal:
// opened through the link or from its own folder, the project has one identity.
TEST(IdentityFileTest, ALinkedProjectKeepsItsIdentityBesideTheRealFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    std::filesystem::create_directory(dir / "link");
    WriteText(dir / "real" / "vela.dat", "");
    std::filesystem::create_symlink(dir / "real" / "vela.dat", dir / "link" / "vela.dat");
    EXPECT_EQ(IdentityPath(dir / "link" / "vela.dat"),
              std::filesystem::weakly_canonical(dir / "real" / "vela.dat.identity"));
    EXPECT_EQ(IdentityPath(dir / "real" / "vela.dat"), dir / "real" / "vela.dat.identity");
    EXPECT_EQ(IdentityPath("vela.dat"), "vela.dat.identity");
}

TEST(IdentityFileTest, AFailedWriteKeepsTheOldFile) {
    TempDir dir;
    const auto path = dir / "vela.dat.identity";
    std::string reason;
    ASSERT_TRUE(WriteIdentity(path, {{"name", "Old"}}, reason));
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
    const bool refused = testing::AsUnprivilegedUser([&] {
        std::string why;
        return !WriteIdentity(path, {{"name", "New"}}, why) && !why.empty();
    });
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    EXPECT_TRUE(refused);
    EXPECT_EQ(ReadText(path), "name=Old\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace vela
