// The whole editor without widgets: the main window's logic with in-memory forms.
#pragma once

#include <memory>
#include <vector>

#include "editor/veladlg.h"
#include "platform/messages.h"
#include "tests/support/test_support.h"

namespace vela::testing {

class HeadlessEditor : public PageHost {
public:
    // The reference database is the SQL text given; vela.dat lives in `folder`.
    HeadlessEditor(const std::filesystem::path& folder, std::string referenceSql = ReferenceSql());

    void ShowOnlyPage(int index) override { shownPage = index; }

    int Initialize() { return dlg.Initialize(); }
    Form& page(int index) { return dlg.page(index).form(); }
    Form& main() { return mainForm; }
    std::vector<std::string> texts() const;  // the texts of the messages shown

    RecordingMessageSink messages;
    std::string referenceSql;
    CVelaDlg dlg;
    ControlModel mainForm;
    std::vector<std::unique_ptr<ControlModel>> pageForms;
    int shownPage = -1;
};

}  // namespace vela::testing
