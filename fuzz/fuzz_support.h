// What both fuzz targets share: a folder of their own and the whole editor without widgets.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/veladlg.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "vocabulary/reference.h"

namespace vela::fuzzing {

// A fresh folder for the run, in memory when the system offers it.
const std::filesystem::path& WorkFolder();

// The test reference database, read once.
ReferenceDatabase& TestReference();

// Hands the shared database on, so that each editor may own its opener's result.
class SharedReference : public ReferenceDatabase {
  public:
    explicit SharedReference(ReferenceDatabase& db) : db_(db) {}
    bool ReadRows(std::string_view table, std::span<const std::string_view> columns,
                  const RowVisitor& row, std::string& error) override {
        return db_.ReadRows(table, columns, row, error);
    }
    std::string Describe() const override { return db_.Describe(); }

  private:
    ReferenceDatabase& db_;
};

// The main window and every page on in-memory forms built from their templates.
class Editor : public PageHost {
  public:
    Editor(CVelaDlg::ReferenceOpener opener, const std::filesystem::path& projectPath);
    void ShowOnlyPage(int) override {}
    Form& page(int index) { return *pages_[static_cast<std::size_t>(index)]; }
    void Click(int id) { dlg.OnMainAction(id, UserAction::Click); }

    RecordingMessageSink messages;
    CVelaDlg dlg;
    ControlModel main;

  private:
    std::vector<std::unique_ptr<ControlModel>> pages_;
};

}  // namespace vela::fuzzing
