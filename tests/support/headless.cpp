#include "tests/support/headless.h"

namespace vela::testing {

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
    for (int i = 0; i < kPageCount; ++i) {
        auto form = std::make_unique<ControlModel>();
        BuildControlModel(dlg.page(i).dialog(), *form);
        form->setStrict(true);
        dlg.page(i).Attach(*form);
        pageForms.push_back(std::move(form));
    }
}

std::vector<std::string> HeadlessEditor::texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages.messages) out.push_back(m.second);
    return out;
}

}  // namespace vela::testing
