// The whole editor without widgets: the main window's logic with in-memory forms.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "editor/veladlg.h"
#include "generator/sections.h"
#include "platform/messages.h"
#include "tests/support/test_support.h"

namespace vela::testing {

// Records every message and question; with `echo` also prints them as the program's script mode
// does.
class EditorMessages : public RecordingMessageSink {
  public:
    void Show(std::string_view caption, std::string_view text) override {
        RecordingMessageSink::Show(caption, text);
        if (echo) StdoutMessageSink().Show(caption, text);
    }
    bool Ask(std::string_view caption, std::string_view text) override {
        if (echo) StdoutMessageSink().Ask(caption, text);
        return RecordingMessageSink::Ask(caption, text);
    }
    bool echo = false;
};

// The rules of the source tree's data folder, read once.
std::shared_ptr<const GameRules> SourceRules(std::string& error);

class HeadlessEditor : public PageHost {
  public:
    // The reference database is the SQL text given; vela.dat lives in `folder`.
    HeadlessEditor(const std::filesystem::path& folder, std::string referenceSql = ReferenceSql());

    void ShowOnlyPage(int index) override { shownPage = index; }

    int Initialize() { return dlg.Initialize(); }
    Form& page(int index) { return dlg.page(index).form(); }
    Form& main() { return mainForm; }
    std::vector<std::string> texts() const;  // the texts of the messages shown

    EditorMessages messages;
    std::string referenceSql;
    CVelaDlg dlg;
    ControlModel mainForm;
    std::vector<std::unique_ptr<ControlModel>> pageForms;
    int shownPage = -1;
    SectionBuffers composed;  // the rows ComposedRows composed last
};

// A test of one page of the whole editor: its controls, a click as the user makes it, and the
// rows the project writes.
template <int Tab>
class PageTest : public ::testing::Test {
  protected:
    // The reference database is the SQL text given.
    explicit PageTest(std::string referenceSql = ReferenceSql())
        : editor(dir.path(), std::move(referenceSql)) {}
    void SetUp() override { ASSERT_EQ(editor.Initialize(), 0); }

    Page& page() { return editor.dlg.page(Tab); }
    Form& form() { return page().form(); }
    void Click(int id) { UserClick(page(), id); }
    SectionBuffers& Rows();

    TempDir dir;
    HeadlessEditor editor;
};

// The rows the editor's project writes, by table, composed as generation composes them (nothing
// goes to disk). Records whose lookups named nothing go to `skipped`; without it there must be
// none.
SectionBuffers& ComposedRows(HeadlessEditor& editor, std::vector<std::string>* skipped = nullptr);

// A localisation row as the files must hold it, spelled out here and not by the program.
std::string Localized(const std::string& tag, const std::string& text);

// The localisation rows of the records, without the four rows of the package itself.
std::string RecordTexts(const SectionBuffers& rows);

// Every section of `rows` but the `filled` ones is empty.
void ExpectOnlySections(const SectionBuffers& rows, std::initializer_list<Section> filled);

template <int Tab>
SectionBuffers& PageTest<Tab>::Rows() {
    return ComposedRows(editor);
}

}  // namespace vela::testing
