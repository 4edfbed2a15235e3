/*
 * Loads the bundled reference SQL into the MixedProject's own registries, then builds in-memory
 * record blocks that take every kind with `write` set in turn, and loads those blocks as a
 * CProject over the same registries and message sink. Because the project refers to the registries
 * and sink it was loaded with, all of them live together in one heap object that the caller keeps.
 * Any failure returns the object with `project` empty and `error` saying why.
 */
#include "bench/mixed_project.h"

#include <filesystem>
#include <vector>

#include "editor/kinds.h"
#include "tests/support/test_support.h"
#include "vocabulary/reference.h"

namespace vela {

std::unique_ptr<MixedProject> MakeMixedProject(int records) {
    auto mixed = std::make_unique<MixedProject>();
    const std::filesystem::path source = VELA_SOURCE_DIR;
    auto db = SqliteReference::Open(source / "data/reference.sql", mixed->error);
    // A failed open or load keeps the reference's own error text and returns before any record is
    // built.
    if (!db || !LoadReference(*db, mixed->registries, mixed->error)) return mixed;
    std::vector<RecordKind> writing;
    const KindTable kinds = Kinds();
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k].write) writing.push_back(static_cast<RecordKind>(k));
    std::vector<RecordBlock> blocks;
    blocks.reserve(static_cast<std::size_t>(records));
    for (int i = 0; i < records; ++i) {
        const RecordKind kind = writing[static_cast<std::size_t>(i) % writing.size()];
        const KindSpec* spec = SpecOf(kinds, kind);
        const std::string n = std::to_string(i);
        blocks.push_back(testing::MakeBlock(kind, i, [&](PayloadWriter& w) {
            // Kinds with a leading flag get 0 for the first ten of every twenty records and 1 for
            // the rest, so record 13 gets 1.
            if (spec->leadingFlag) w.PutInt(i % 20 < 10 ? 0 : 1);
            w.PutString("Vela" + n);
            w.PutString("名称" + n);
            w.PutString("一段中文描述，说明这条记录的作用。");
            // Only buildings get tagged numbers; every other kind carries just its names and
            // description.
            if (kind == KindOf("建筑")) {
                w.PutTagged(0, 100 + i, 1);
                w.PutTagged(1, i % 20, 0);
                w.PutTagged(15, 2, 0);
            }
        }));
    }
    mixed->project = CProject::FromBytes(kinds, testing::FileOf(blocks), mixed->registries,
                                         mixed->messages, nullptr);
    // This message is set only when FromBytes gives no project, because the reference loaded
    // without error.
    if (!mixed->project) mixed->error = "the project does not load";
    return mixed;
}

}  // namespace vela
