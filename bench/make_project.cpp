// Writes a project of whole records of every kind that writes rows, each filled with sample
// values, for timing the whole program's load of it:
//   vela_make_project RECORDS FOLDER      writes FOLDER/vela.dat
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "editor/kinds.h"
#include "generator/record_codec.h"
#include "tests/support/test_support.h"
#include "vocabulary/reference.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vela_make_project RECORDS FOLDER\n");
        return 2;
    }
    std::string error;
    vela::Registries registries;
    // The bundled reference fills the registries, which the codecs' samples are given to draw on.
    auto db = vela::SqliteReference::Open(
        std::filesystem::path(VELA_SOURCE_DIR) / "data/reference.sql", error);
    if (!db || !vela::LoadReference(*db, registries, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const vela::KindTable kinds = vela::Kinds();
    std::vector<std::int32_t> writing;
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k].write && kinds[k].codec) writing.push_back(static_cast<std::int32_t>(k));
    // Text that is not a number gives 0 records.
    const int records = std::atoi(argv[1]);
    std::vector<vela::RecordBlock> blocks;
    blocks.reserve(static_cast<std::size_t>(records));
    for (int i = 0; i < records; ++i) {
        // The kinds are taken in turn: with three writing kinds, record 4 takes the second one.
        const std::int32_t kind = writing[static_cast<std::size_t>(i) % writing.size()];
        vela::RecordBlock block = kinds[static_cast<std::size_t>(kind)].codec->Sample(i, registries);
        // The sample's kind and index are set here, so each block carries the kind chosen above
        // and its own position.
        block.setKind(kind);
        block.setIndex(i);
        blocks.push_back(block);
    }
    const std::vector<std::uint8_t> bytes = vela::testing::FileOf(blocks);
    std::ofstream out(std::filesystem::path(argv[2]) / "vela.dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The exit status is 1 when the stream failed to open or to write.
    return out ? 0 : 1;
}
