// Text XML cannot hold, from every source that reaches a package: the pages, the identity fields,
// the reference database and a damaged project file. Every file must stay well-formed.
#include <gtest/gtest.h>

#include "generator/package.h"
#include "tests/support/headless.h"
#include "tests/support/xml_check.h"

namespace vela {
namespace {

using testing::HeadlessEditor;
using testing::ReadText;
using testing::TempDir;

TEST(HostileTextTest, EverySourceGivesWellFormedFiles) {
    TempDir dir;
    // A damaged project file: a name with a control character.
    testing::WriteBytes(dir / "vela.dat",
                        testing::FileOf({testing::MakeBlock(KindOf("建筑"), 0, [](auto& w) {
                            w.PutString("Old");
                            w.PutString("");
                            w.PutString("");
                        })}));
    auto bytes = testing::ReadBytes(dir / "vela.dat");
    const std::string damagedName =
        "O\x07"
        "d";
    std::copy(damagedName.begin(), damagedName.end(), bytes.begin() + 12 + 4);
    testing::WriteBytes(dir / "vela.dat", bytes);

    // The reference database: a technology whose type holds a control character, a byte that is
    // no UTF-8 and U+FFFF.
    HeadlessEditor editor(dir.path(),
                          testing::ReferenceSql() +
                              "UPDATE tech SET type = CAST(X'544543485F01FFEFBFBF' AS TEXT) "
                              "WHERE ID = 1;");
    ASSERT_EQ(editor.Initialize(), 0);

    // The page: control characters in the three texts, the hostile technology picked.
    Form& page = editor.page(0);
    page.setText(1006, "B\x02");
    page.setText(1007, "名\x1F");
    page.setText(1008, "d\x0B\x1B");
    page.select(1013, 1);
    UserClick(editor.dlg.page(0), 1001);
    ASSERT_TRUE(editor.messages.messages.empty());

    // The identity fields: U+FFFF, a byte that is no UTF-8, an escape sequence.
    Form& main = editor.main();
    main.setText(kEditModName, "Hostile");
    main.setText(kEditAuthor, "作者\xEF\xBF\xBF");
    main.setText(kEditDescription, "\xC3(");
    main.setText(kEditChineseName, "\x1B[31m名");
    main.setText(kEditModRoot, dir.path().string());
    editor.dlg.OnMainAction(kButtonGenerate, UserAction::Click);
    ASSERT_EQ(editor.texts(), std::vector<std::string>{"DLC生成成功^_^"});

    const auto folder = dir / "DLC/Hostile";
    const std::string localisation = ReadText(folder / "Data/Hostile_zh_Hans_CN.xml");
    const std::string gameData = ReadText(folder / "Data/Hostile_GameplayData.xml");
    for (const std::string& text : {ReadText(folder / "Hostile.modinfo"), localisation, gameData,
                                    ReadText(folder / "Data/Hostile_ConfigData.xml")})
        EXPECT_EQ(testing::XmlProblem(text), "");

    for (const char* expected : {
             "BuildingType=\"BUILDING_O?d\"",  // the damaged record
             "BuildingType=\"BUILDING_B?\"",   // the page
             "PrereqTech=\"TECH_???\"",        // the reference database
         })
        EXPECT_NE(gameData.find(expected), std::string::npos) << expected << "\n" << gameData;
    for (const char* expected : {
             "<Text>名?</Text>",
             "<Text>d?"
             "?</Text>",
             "<Text>作者?</Text>",  // the identity fields
             "<Text>?(</Text>",
             "<Text>?[31m名</Text>",
         })
        EXPECT_NE(localisation.find(expected), std::string::npos) << expected;
}

}  // namespace
}  // namespace vela
