// Any bytes as a project file: loading, walking, composing a package and deleting must never
// read outside a block or crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/package.h"
#include "platform/messages.h"
#include "store/project.h"
#include "store/window.h"
#include "tests/support/reference_sql.h"
#include "vocabulary/reference.h"

namespace {

class QuietWindow : public vela::ProjectWindow {
  public:
    void EnableButton(int, bool) override {}
    void ShowPage(int) override {}
    void ShowRecord(const vela::RecordBlock& block) override {
        labels += vela::RecordLabel(0, block).size();
    }
    void ResetShownPage() override {}
    void RefillLists() override {}
    void ResetPages() override {}
    std::size_t labels = 0;
};

vela::Registries& Reference() {
    static vela::Registries registries = [] {
        vela::Registries r;
        std::string error;
        auto db = vela::SqliteReference::FromSql(vela::testing::ReferenceSql(), error);
        if (db) vela::LoadReference(*db, r, error);
        return r;
    }();
    return registries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vela::Registries registries = Reference();
    vela::RecordingMessageSink messages;
    QuietWindow window;
    auto project = vela::CProject::FromBytes(std::span<const std::uint8_t>(data, size), registries,
                                             messages, nullptr);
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
