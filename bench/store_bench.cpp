// Loading (and checking) a large project and reading a reference database of the target game's
// size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "editor/kinds.h"
#include "generator/record_codec.h"
#include "platform/file.h"
#include "platform/messages.h"
#include "platform/text.h"
#include "store/project.h"
#include "tests/support/reference_sql.h"
#include "tests/support/test_support.h"
#include "vocabulary/reference.h"

namespace vela {
namespace {

std::filesystem::path MakeTempDir() {
    std::string tpl = (std::filesystem::temp_directory_path() / "vela-bench-XXXXXX").string();
    if (!::mkdtemp(tpl.data())) std::abort();
    return tpl;
}

// A project file of `records` building-like records, composed with PayloadWriter.
std::vector<std::uint8_t> ProjectBytes(int records) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(records) * kBlockSize);
    for (int i = 0; i < records; ++i) {
        PayloadWriter w;
        w.PutString("Building" + std::to_string(i));
        w.PutString("建筑" + std::to_string(i));
        w.PutString("一段不太长的中文描述，说明这座建筑的作用。");
        w.PutTagged(0, 120 + i % 50, 1);
        w.PutTagged(5, 2, 0);
        RecordBlock block;
        block.setIndex(i);
        block.setKind(i % 7 == 3 ? 5 : 0);
        block.setUsed(w.used());
        std::copy_n(w.data(), w.used(), block.payload());
        bytes.insert(bytes.end(), block.image.begin(), block.image.end());
    }
    return bytes;
}

void BM_LoadProject5000(benchmark::State& state) {
    const auto dir = MakeTempDir();
    const auto bytes = ProjectBytes(5000);
    std::ofstream(dir / "vela.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::string error;
    auto db = SqliteReference::FromSql(testing::ReferenceSql(), error);
    Registries registries;
    RecordingMessageSink messages;
    for (auto _ : state) {
        state.PauseTiming();
        LoadReference(*db, registries, error);
        auto opened = ProjectFile::Open(dir / "vela.dat");
        state.ResumeTiming();
        auto project = CProject::Load(Kinds(), *opened.file, registries, messages);
        // The start checks every record before the window shows.
        benchmark::DoNotOptimize(project->DamagedRecords(PayloadProblem).size());
        benchmark::DoNotOptimize(project->count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadProject5000)->Unit(benchmark::kMillisecond);

// The floor for loading: reading the same bytes into one buffer that is not even zeroed first.
void BM_ReadProjectFile5000(benchmark::State& state) {
    const auto dir = MakeTempDir();
    const auto bytes = ProjectBytes(5000);
    std::ofstream(dir / "vela.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = ProjectFile::Open(dir / "vela.dat");
        state.ResumeTiming();
        const std::size_t size = bytes.size();
        std::unique_ptr<std::uint8_t[]> read(new std::uint8_t[size]);
        const std::span<std::uint8_t> buffer(read.get(), size);
        benchmark::DoNotOptimize(opened.file->ReadInto(std::span(&buffer, 1)));
        benchmark::DoNotOptimize(read.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadProjectFile5000)->Unit(benchmark::kMillisecond);

// Opens the reference at `path` and reads it into the registries, again and again.
void ReadReference(benchmark::State& state, const std::filesystem::path& path) {
    std::string error;
    Registries registries;
    for (auto _ : state) {
        auto db = SqliteReference::Open(path, error);
        if (!db || !LoadReference(*db, registries, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(registries.Get(RegistryNamed("Trait")).count());
    }
}

void BM_ReadGameSizeReference(benchmark::State& state) {
    const auto dir = MakeTempDir();
    const auto path = dir / "reference.db";
    testing::MakeDatabaseFile(testing::ReferenceSql(testing::GameSizes(2000)), path);
    ReadReference(state, path);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadGameSizeReference)->Unit(benchmark::kMillisecond);

// Opening and loading a reference of 40,000 rows: SQL text from its second start on, when the
// image of the first is read instead of the text, against the same rows as a database file.
void ReadReference40k(benchmark::State& state, const char* name) {
    const auto dir = MakeTempDir();
    const auto path = dir / name;
    const std::string sql = testing::ReferenceSql(testing::ScaledGameSizes(40000));
    std::string error;
    if (path.extension() == ".sql") {
        std::ofstream(path, std::ios::binary) << sql;
        // The first start runs the text and writes its image.
        if (!SqliteReference::Open(path, error)) state.SkipWithError(error.c_str());
    } else {
        testing::MakeDatabaseFile(sql, path);
    }
    ReadReference(state, path);
    std::filesystem::remove_all(dir);
}
void BM_ReadSqlReferenceSecondStart40k(benchmark::State& state) {
    ReadReference40k(state, "reference.sql");
}
void BM_ReadDbReference40k(benchmark::State& state) {
    ReadReference40k(state, "reference.db");
}
// The first start, for comparison: the text runs and its image is written.
void BM_ReadSqlReferenceFirstStart40k(benchmark::State& state) {
    const auto dir = MakeTempDir();
    const auto path = dir / "reference.sql";
    std::ofstream(path, std::ios::binary) << testing::ReferenceSql(testing::ScaledGameSizes(40000));
    std::string error;
    Registries registries;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(ReferenceImagePath(path));
        state.ResumeTiming();
        auto db = SqliteReference::Open(path, error);
        if (!db || !LoadReference(*db, registries, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(registries.Get(RegistryNamed("Trait")).count());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadSqlReferenceSecondStart40k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDbReference40k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSqlReferenceFirstStart40k)->Unit(benchmark::kMillisecond);

// Decoding the Chinese names of 5,000 records from code page 936: by the table of codes the
// program uses, against the converter alone.
std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 5000; ++i) {
        names.push_back(Utf8ToAnsi("建筑" + std::to_string(i)));
        names.push_back(Utf8ToAnsi("一段不太长的中文描述，说明这座建筑的作用。"));
    }
    return names;
}

template <std::string (*Decode)(std::string_view)>
void DecodeNames(benchmark::State& state) {
    const std::vector<std::string> names = StoredNames();
    for (auto _ : state)
        for (const std::string& name : names) benchmark::DoNotOptimize(Decode(name));
}
void BM_DecodeNamesByTable(benchmark::State& state) {
    DecodeNames<&AnsiToUtf8>(state);
}
void BM_DecodeNamesByConverter(benchmark::State& state) {
    DecodeNames<&AnsiToUtf8ByConverter>(state);
}
BENCHMARK(BM_DecodeNamesByTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeNamesByConverter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vela

BENCHMARK_MAIN();
