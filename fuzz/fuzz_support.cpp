/*
 * Gives both fuzz targets a scratch folder made once per process and removed at exit, and a
 * reference database parsed once from the test SQL. Editor builds in-memory forms from the main
 * template and each page's dialog and attaches them to the window, so that a target only has to
 * call Initialize and then act on the forms.
 */
#include "fuzz/fuzz_support.h"

#include <stdlib.h>

#include <cstdio>

#include "tests/support/reference_sql.h"

namespace vela::fuzzing {

const std::filesystem::path& WorkFolder() {
    // Built on the first call only; /dev/shm is used when it is a directory, else the system's
    // temporary folder.
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path(ec);
        std::string pattern = (base / "vela-fuzz-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so pattern becomes the new folder's path; no
        // target can run without it, hence the abort.
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(WorkFolder(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

ReferenceDatabase& TestReference() {
    static std::unique_ptr<SqliteReference> db = [] {
        std::string error;
        // Parsed on the first call; an error aborts, since every run depends on this database.
        auto opened = SqliteReference::FromSql(testing::ReferenceSql(), error, "fuzz.sql");
        if (!opened) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        return opened;
    }();
    return *db;
}

Editor::Editor(CVelaDlg::ReferenceOpener opener, const std::filesystem::path& projectPath)
    : dlg(messages, std::move(opener), projectPath) {
    BuildControlModel(CVelaDlg::MainTemplate(), main);
    dlg.AttachMainForm(main);
    dlg.AttachPageHost(*this);
    // One ControlModel per page, kept in pages_ so each form stays alive for as long as the editor
    // does.
    for (int i = 0; i < dlg.pageCount(); ++i) {
        auto form = std::make_unique<ControlModel>();
        BuildControlModel(dlg.page(i).dialog(), *form);
        dlg.page(i).Attach(*form);
        pages_.push_back(std::move(form));
    }
}

}  // namespace vela::fuzzing
