// Any texts typed on the building page, into the identity fields or found in the reference
// database go through save and generate; every file written must be well-formed XML.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "generator/package.h"
#include "tests/support/xml_check.h"

namespace {

using namespace vela;

// The test reference database with one technology type and one trait type replaced.
class HostileReference : public fuzzing::SharedReference {
  public:
    HostileReference(std::string tech, std::string trait)
        : SharedReference(fuzzing::TestReference()),
          tech_(std::move(tech)),
          trait_(std::move(trait)) {}
    // Only the first row of the tech and zongtexing tables changes: its second value becomes the
    // fuzzed text. Other tables, later rows and rows with fewer than two values pass through as
    // read.
    bool ReadRows(std::string_view table, std::span<const std::string_view> columns,
                  const RowVisitor& row, std::string& error) override {
        const std::string* replaced = table == "tech"         ? &tech_
                                      : table == "zongtexing" ? &trait_
                                                              : nullptr;
        // Reset on each call, so every read of a table replaces its own first row again.
        bool first = true;
        return SharedReference::ReadRows(
            table, columns,
            [&](std::span<const std::string_view> values) {
                if (!first || !replaced || values.size() < 2) return row(values);
                first = false;
                std::vector<std::string_view> changed(values.begin(), values.end());
                // The view points into tech_ or trait_, which this object owns, so it stays valid
                // while row runs.
                changed[1] = *replaced;
                row(changed);
            },
            error);
    }

  private:
    std::string tech_, trait_;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Traps on a missing file or on any problem XmlProblem reports, so the fuzzer records the input as
// a crash.
void Check(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::fprintf(stderr, "missing: %s\n", path.c_str());
        __builtin_trap();
    }
    const std::string problem = testing::XmlProblem(ReadFile(path));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), problem.c_str());
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Every run in the process shares this folder, so the last run's project file and DLC output
    // are removed first.
    const auto folder = fuzzing::WorkFolder();
    std::error_code ec;
    std::filesystem::remove(folder / "vela.dat", ec);
    std::filesystem::remove_all(folder / "DLC", ec);

    // The input is consumed in a fixed order: the two database texts, the page's texts and
    // choices, then the identity fields, with the description taking all remaining bytes.
    std::string tech = input.ConsumeRandomLengthString(64);
    std::string trait = input.ConsumeRandomLengthString(64);
    // Each call of the opener returns a fresh HostileReference; tech and trait are captured by
    // reference and outlive the editor.
    fuzzing::Editor editor(
        [&](std::string&) { return std::make_unique<HostileReference>(tech, trait); },
        folder / "vela.dat");
    // A failed start is not a finding.
    if (editor.dlg.Initialize() != 0) return 0;

    // The building page: its three texts, a technology and a trait from the database.
    Form& page = editor.page(0);
    page.setText(1006, input.ConsumeRandomLengthString(64));
    page.setText(1007, input.ConsumeRandomLengthString(64));
    page.setText(1008, input.ConsumeRandomLengthString(256));
    page.select(1013, input.ConsumeIntegralInRange(0, 3));
    page.select(1037, input.ConsumeIntegralInRange(0, 3));
    // Button 1001 on the page carries the typed texts into the project; if nothing gets in, the
    // project stays empty and the checks below are skipped.
    UserClick(editor.dlg.page(0), 1001);

    Form& main = editor.main;
    main.setText(kEditModName, input.ConsumeRandomLengthString(64));
    main.setText(kEditAuthor, input.ConsumeRandomLengthString(64));
    main.setText(kEditChineseName, input.ConsumeRandomLengthString(64));
    main.setText(kEditDescription, input.ConsumeRemainingBytesAsString());
    main.setText(kEditModRoot, folder.string());
    // Counted before Generate so that exactly one new message can be required after it.
    const std::size_t shown = editor.messages.messages.size();
    editor.Click(kButtonGenerate);
    if (editor.dlg.project()->empty()) return 0;

    // Generated, or refused with a message: never silent.
    if (editor.messages.messages.size() != shown + 1) __builtin_trap();
    const std::string& said = editor.messages.messages.back().second;
    // Only a message starting with DLC counts as written; any other is a refusal and ends the run.
    if (said.rfind("DLC", 0) != 0) return 0;  // refused (a name no file can have)
    std::string name = main.text(kEditModName);
    const auto mod = folder / "DLC" / name;
    // The modinfo and the three data files are named after the mod name as the field holds it;
    // each must exist and be well-formed.
    Check(mod / (name + ".modinfo"));
    for (const char* suffix : {"_zh_Hans_CN.xml", "_GameplayData.xml", "_ConfigData.xml"})
        Check(mod / "Data" / (name + suffix));
    editor.dlg.CloseProject();
    return 0;
}
