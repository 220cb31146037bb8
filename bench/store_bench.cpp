#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "store/loadnames.h"
#include "store/person_file.h"
#include "store/rewritefile.h"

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

// What Overwrite does to the file: one record replaced in place.
void BM_Overwrite(benchmark::State& state)
{
    bench::useKanaFolder();
    PersonFile reader(kFile);
    const std::string record = reader.readBytes(kMiddle);
    reader.close();
    for (auto _ : state) {
        PersonFile file(kFile);
        benchmark::DoNotOptimize(file.writeBytes(kMiddle, record));
        file.close();
    }
}
BENCHMARK(BM_Overwrite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sumetora
