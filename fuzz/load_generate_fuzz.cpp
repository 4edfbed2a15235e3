// Any bytes as a project file: loading, walking with every record shown on its page, composing a
// package and deleting must never read outside a block or crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "editor/kinds.h"
#include "editor/pages/page.h"
#include "editor/veladlg.h"
#include "generator/package.h"
#include "platform/messages.h"
#include "store/project.h"
#include "store/window.h"
#include "tests/support/reference_sql.h"
#include "vocabulary/reference.h"

namespace {

const vela::Registries& Reference() {
    static const vela::Registries registries = [] {
        vela::Registries r;
        std::string error;
        auto db = vela::SqliteReference::FromSql(vela::testing::ReferenceSql(), error);
        if (db) vela::LoadReference(*db, r, error);
        return r;
    }();
    return registries;
}

// Every page on a headless form with its lists filled, as the program shows records.
class FuzzWindow : public vela::ProjectWindow, public vela::PageContext {
  public:
    explicit FuzzWindow(vela::Registries& registries) : registries_(registries) {
        for (const vela::KindSpec& spec : vela::Kinds()) {
            pages_.push_back(spec.page(*this));
            forms_.push_back(std::make_unique<vela::ControlModel>());
            vela::BuildControlModel(pages_.back()->dialog(), *forms_.back());
            pages_.back()->Attach(*forms_.back());
            for (const vela::ControlTemplate& c : pages_.back()->dialog().controls) {
                if (c.source.kind != vela::ListSource::None)
                    forms_.back()->shareLines(c.id, lists_.Lines(c.source, registries_));
            }
        }
    }
    void EnableButton(int, bool) override {}
    void ShowPage(int) override {}
    void ShowRecord(const vela::RecordBlock& block) override {
        labels += vela::RecordLabel(vela::Kinds(), 0, block).size();
        if (const vela::KindSpec* spec = vela::SpecOf(vela::Kinds(), block.kind()))
            vela::ShowRecordOnPage(*pages_[static_cast<std::size_t>(block.kind())], *spec, block);
    }
    void ResetShownPage() override {}
    void RefillLists() override {}
    void ResetPages() override {}

    vela::CProject* project() override { return nullptr; }
    vela::Registries& registries() override { return registries_; }
    vela::MessageSink& messages() override { return messages_; }

    std::size_t labels = 0;

  private:
    vela::Registries& registries_;
    vela::RecordingMessageSink messages_;
    vela::SharedLists lists_;
    std::vector<std::unique_ptr<vela::Page>> pages_;
    std::vector<std::unique_ptr<vela::ControlModel>> forms_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vela::Registries registries = Reference();
    vela::RecordingMessageSink messages;
    FuzzWindow window(registries);
    auto project = vela::CProject::FromBytes(
        vela::Kinds(), std::span<const std::uint8_t>(data, size), registries, messages, nullptr);
    project->SetWindow(&window);
    while (project->Previous() == 1) {
    }
    while (project->Next() == 1) {
    }
    vela::PackageTexts texts;
    project->ComposePackage({"Fuzz", "作者", "描述", "/nonexistent", "名称"}, texts);
    while (project->Remove() == 1) {
    }
    return 0;
}
