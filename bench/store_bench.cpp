#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "bench_files.h"
#include "store/edits/record_damage.h"
#include "store/edits/record_edits.h"
#include "store/edits/rewritefile.h"
#include "store/format/makeline.h"
#include "store/reading/loadnames.h"
#include "store/reading/person_file.h"

namespace sumetora {
namespace {

// One kana file of 32,767 records.
const std::filesystem::path kFile = kanaPath(kKanaFiles[0].fileName);
constexpr RecordNumber kMiddle = bench::kRecordsPerFile / 2;

void BM_Loadnames(benchmark::State& state)
{
    bench::useKanaFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(loadnames(kFile));
}
BENCHMARK(BM_Loadnames)->Unit(benchmark::kMillisecond);

void BM_ReadOneRecord(benchmark::State& state)
{
    bench::useKanaFolder();
    for (auto _ : state) {
        PersonFile file(kFile);
        benchmark::DoNotOptimize(file.read(kMiddle));
        file.close();
    }
}
BENCHMARK(BM_ReadOneRecord)->Unit(benchmark::kMicrosecond);

// Each timed change is undone untimed, so every iteration meets the same file.
void BM_RewriteInsert(benchmark::State& state)
{
    bench::useKanaFolder();
    const std::string line(kLineSize, ' ');
    for (auto _ : state) {
        benchmark::DoNotOptimize(rewritefile(kFile, InsertAfter{kMiddle, line}));
        state.PauseTiming();
        benchmark::DoNotOptimize(rewritefile(kFile, DropLine{kMiddle + 1}));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RewriteInsert)->Unit(benchmark::kMillisecond);

void BM_RewriteDrop(benchmark::State& state)
{
    bench::useKanaFolder();
    const std::string line(kLineSize, ' ');
    for (auto _ : state) {
        state.PauseTiming();
        benchmark::DoNotOptimize(rewritefile(kFile, InsertAfter{kMiddle, line}));
        state.ResumeTiming();
        benchmark::DoNotOptimize(rewritefile(kFile, DropLine{kMiddle + 1}));
    }
}
BENCHMARK(BM_RewriteDrop)->Unit(benchmark::kMillisecond);

std::string middleRecord()
{
    PersonFile file(kFile);
    return file.readBytes(kMiddle).bytes;
}

// What Register does to the file: the lock, the checks of the whole file and
// of the picked record, then the rewrite with one record more.
void BM_Register(benchmark::State& state)
{
    bench::useKanaFolder();
    const std::string picked = middleRecord();
    const std::string record = recordOf(std::string(kLineSize, ' '));
    // A full file takes no more: the timed Register meets one of 32,766.
    const auto last = static_cast<RecordNumber>(bench::kRecordsPerFile);
    const std::string lastLine = PersonFile(kFile).readBytes(last).bytes.substr(0, kLineSize);
    benchmark::DoNotOptimize(rewritefile(kFile, DropLine{last}));
    for (auto _ : state) {
        if (insertRecord(kFile, {kMiddle, picked}, record).status != EditStatus::done)
            state.SkipWithError("Register was refused");
        state.PauseTiming();
        benchmark::DoNotOptimize(rewritefile(kFile, DropLine{kMiddle + 1}));
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(rewritefile(kFile, InsertAfter{last - 1, lastLine}));
}
BENCHMARK(BM_Register)->Unit(benchmark::kMillisecond);

// What Overwrite does to the file: the lock, the checks, one record replaced
// in place and flushed to disk. It writes the bytes that are there, so every
// iteration meets the same file.
void BM_Overwrite(benchmark::State& state)
{
    bench::useKanaFolder();
    const std::string shown = middleRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(overwriteRecord(kFile, {kMiddle, shown}, shown));
}
BENCHMARK(BM_Overwrite)->Unit(benchmark::kMicrosecond);

// The damage check alone, which every edit makes over the whole file.
void BM_FirstDamagedRecord(benchmark::State& state)
{
    bench::useKanaFolder();
    const int fd = ::open(kFile.c_str(), O_RDONLY | O_CLOEXEC);
    for (auto _ : state)
        benchmark::DoNotOptimize(firstDamagedRecord(fd));
    ::close(fd);
}
BENCHMARK(BM_FirstDamagedRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sumetora
