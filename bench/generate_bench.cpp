// "生  成" of mixed projects against writing the same bytes with plain file writes: composing and
// committing the package (temporaries, journal, renames) may take at most three times the CPU of
// the plain write, and grow in step with the records. The pairs without "Synced" leave the data to
// the system's cache, so that they time the program and not the disk; the synced pair does the
// same fsyncs on both sides and is compared by wall time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "bench/mixed_project.h"
#include "generator/package.h"

namespace vela {
namespace {

class TempRoot {
  public:
    TempRoot() {
        std::string tpl = (std::filesystem::temp_directory_path() / "vela-gen-XXXXXX").string();
        if (!::mkdtemp(tpl.data())) std::abort();
        path_ = tpl;
    }
    ~TempRoot() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

ModIdentity IdentityIn(const TempRoot& root) {
    return {"Bench", "作者", "描述", root.path().string(), "名称"};
}

void GenerateMixed(benchmark::State& state, int records, Durability durability) {
    const auto mixed = MakeMixedProject(records);
    if (!mixed->project) return state.SkipWithError(mixed->error.c_str());
    const TempRoot root;
    const ModIdentity identity = IdentityIn(root);
    for (auto _ : state) {
        const GenerateResult result = Generate(*mixed->project, identity, durability);
        if (result.code != GenerateResult::Written)
            return state.SkipWithError(result.message.c_str());
    }
}

// The two halves of a generation apart: composing in memory, and writing what was composed.
void ComposeMixed(benchmark::State& state, int records) {
    const auto mixed = MakeMixedProject(records);
    if (!mixed->project) return state.SkipWithError(mixed->error.c_str());
    const TempRoot root;
    const ModIdentity identity = IdentityIn(root);
    for (auto _ : state) benchmark::DoNotOptimize(ComposePackage(*mixed->project, identity));
}

void WriteComposedMixed(benchmark::State& state, int records) {
    const auto mixed = MakeMixedProject(records);
    if (!mixed->project) return state.SkipWithError(mixed->error.c_str());
    const TempRoot root;
    const ModIdentity identity = IdentityIn(root);
    const ComposedPackage package = ComposePackage(*mixed->project, identity);
    for (auto _ : state) {
        const GenerateResult result = WritePackage(package, identity, Durability::Unsynced);
        if (result.code != GenerateResult::Written)
            return state.SkipWithError(result.message.c_str());
    }
}

void BM_ComposeMixed5000(benchmark::State& state) {
    ComposeMixed(state, 5000);
}
void BM_WriteComposedMixed1000(benchmark::State& state) {
    WriteComposedMixed(state, 1000);
}
void BM_WriteComposedMixed5000(benchmark::State& state) {
    WriteComposedMixed(state, 5000);
}
BENCHMARK(BM_ComposeMixed5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteComposedMixed1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteComposedMixed5000)->Unit(benchmark::kMillisecond);

// The package's files as a commit writes them, by path.
std::vector<PackageFile> Files(const ComposedPackage& package, const std::filesystem::path& dir) {
    const PackageTexts& t = package.texts;
    std::vector<PackageFile> files = {
        {dir / "a.modinfo", t.modInfo},
        {dir / "b.xml", t.localisation},
        {dir / "c.xml", t.gameData},
        {dir / "d.xml", t.config},
    };
    if (!t.colours.empty()) files.push_back({dir / "e.xml", t.colours});
    return files;
}

bool WriteFile(const PackageFile& file, bool sync) {
    const int fd = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::string_view rest = file.content;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    const bool ok = rest.empty() && (!sync || ::fsync(fd) == 0);
    return ::close(fd) == 0 && ok;
}

void SyncFolder(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// The package composed once; each iteration writes its files' bytes into two folders, as the
// package stands in the mod folder and its Data folder. Synced, it also makes the generation's
// other fsyncs: a small file for its journal, and the folders before the journal, after it and
// after the renames.
void PlainWrite(benchmark::State& state, int records, bool sync) {
    const auto mixed = MakeMixedProject(records);
    if (!mixed->project) return state.SkipWithError(mixed->error.c_str());
    const TempRoot root;
    const ComposedPackage package = ComposePackage(*mixed->project, IdentityIn(root));
    const std::filesystem::path data = root.path() / "Data";
    std::filesystem::create_directory(data);
    std::vector<PackageFile> files = Files(package, data);
    files.front().path = root.path() / "a.modinfo";
    const std::string journal(400, 'j');
    const PackageFile journalFile{root.path() / "journal", journal};
    for (auto _ : state) {
        for (const PackageFile& file : files)
            if (!WriteFile(file, sync)) return state.SkipWithError("a file cannot be written");
        if (!sync) continue;
        (void)WriteFile(journalFile, true);
        for (int round = 0; round < 2; ++round) {
            SyncFolder(root.path());
            SyncFolder(data);
        }
        SyncFolder(root.path());
    }
    std::size_t bytes = 0;
    for (const PackageFile& file : files) bytes += file.content.size();
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_GenerateMixed1000(benchmark::State& state) {
    GenerateMixed(state, 1000, Durability::Unsynced);
}
void BM_GenerateMixed5000(benchmark::State& state) {
    GenerateMixed(state, 5000, Durability::Unsynced);
}
void BM_PlainWrite1000(benchmark::State& state) {
    PlainWrite(state, 1000, false);
}
void BM_PlainWrite5000(benchmark::State& state) {
    PlainWrite(state, 5000, false);
}
BENCHMARK(BM_GenerateMixed1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateMixed5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite5000)->Unit(benchmark::kMillisecond);

void BM_GenerateMixedSynced1000(benchmark::State& state) {
    GenerateMixed(state, 1000, Durability::Synced);
}
void BM_PlainWriteSynced1000(benchmark::State& state) {
    PlainWrite(state, 1000, true);
}
BENCHMARK(BM_GenerateMixedSynced1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteSynced1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vela
