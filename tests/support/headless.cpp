/*
 * Runs the whole editor without widgets. The game rules are read from the source tree once and
 * shared by every editor in the run. The constructor builds an in-memory form for the main window
 * and one for each page, and attaches them to CVelaDlg before Initialize is called. The reference
 * database is built from the SQL text held by the editor. The helpers compose the project's
 * package in memory and check its sections and localisation rows.
 */
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "generator/package.h"

namespace vela::testing {

std::shared_ptr<const GameRules> SourceRules(std::string& error) {
    // Read once for every editor of the run: the file is large and never changes during it.
    static const std::shared_ptr<const GameRules> rules = [&error]() {
        auto read = GameRules::Load(
            std::filesystem::path(VELA_SOURCE_DIR) / "data" / std::string(kGameRulesFile), error);
        // A failed load leaves a null pointer that every later call returns.
        return read ? std::make_shared<const GameRules>(std::move(*read))
                    : std::shared_ptr<const GameRules>();
    }();
    // Later callers would otherwise get null with an empty error, because the lambda does not run
    // again for them.
    if (!rules && error.empty()) error = "data/game_rules.txt cannot be read";
    return rules;
}

HeadlessEditor::HeadlessEditor(const std::filesystem::path& folder, std::string sql)
    : referenceSql(std::move(sql)),
      dlg(
          messages,
          [this](std::string& error) -> std::unique_ptr<ReferenceDatabase> {
              return SqliteReference::FromSql(referenceSql, error, "test.sql");
          },
          folder / "vela.dat") {
    BuildControlModel(CVelaDlg::MainTemplate(), mainForm);
    mainForm.setStrict(true);
    dlg.AttachMainForm(mainForm);
    dlg.AttachPageHost(*this);
    dlg.UseRules(&SourceRules);
    // Each page's model lives on the heap, so its address stays fixed while pageForms grows after
    // Attach has taken it.
    for (int i = 0; i < dlg.pageCount(); ++i) {
        auto form = std::make_unique<ControlModel>();
        BuildControlModel(dlg.page(i).dialog(), *form);
        form->setStrict(true);
        dlg.page(i).Attach(*form);
        pageForms.push_back(std::move(form));
    }
}

std::vector<std::string> HeadlessEditor::texts() const {
    std::vector<std::string> out;
    // Only the text half of each recorded caption and text pair is kept.
    for (const auto& m : messages.messages) out.push_back(m.second);
    return out;
}

SectionBuffers& ComposedRows(HeadlessEditor& editor, std::vector<std::string>* skipped) {
    ComposedPackage package = ComposePackage(*editor.dlg.project(), {"M", "a", "d", "root", "c"});
    const GenerateResult& result = package.result;
    // Composition must report Written; skipped records are handed to the caller when asked for,
    // and must be absent otherwise.
    EXPECT_EQ(result.code, GenerateResult::Written);
    if (skipped) {
        *skipped = result.skippedRecords;
    } else {
        EXPECT_TRUE(result.skippedRecords.empty());
    }
    // The sections move into the editor, so the returned reference stays valid until the next
    // call.
    editor.composed = std::move(package.sections);
    return editor.composed;
}

std::string Localized(const std::string& tag, const std::string& text) {
    // Localized("LOC_X", "名") gives two tabs, the Replace element with Language zh_Hans_CN, then
    // the Text line, each ending in CRLF.
    return "\t\t<Replace Tag=\"" + tag + "\" Language=\"zh_Hans_CN\">\r\n\t\t\t<Text>" + text +
           "</Text>\r\n\t\t</Replace>\r\n";
}

void ExpectOnlySections(const SectionBuffers& rows, std::initializer_list<Section> filled) {
    // Every section missing from `filled` must be empty, and a failure names that section.
    for (int s = 0; s < kSectionCount; ++s) {
        const auto section = static_cast<Section>(s);
        if (std::find(filled.begin(), filled.end(), section) == filled.end())
            EXPECT_EQ(rows[section], "") << SectionBuffers::Name(section);
    }
}

std::string RecordTexts(const SectionBuffers& rows) {
    // The text is cut before the first row tagged LOC_M; with no such row, find gives npos and the
    // whole text is kept.
    return rows.localizedText.substr(0, rows.localizedText.find("\t\t<Replace Tag=\"LOC_M\""));
}

}  // namespace vela::testing
