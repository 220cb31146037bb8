/*
 * Times CSV and Excel-workbook export and import of the nine full kana files, which useKanaFolder
 * writes once into a temporary folder that becomes the working directory. Each import benchmark
 * first exports once before its loop. Then in every iteration it rebuilds an empty target folder
 * with the timer paused, and times only planning the import from the file and applying it. A
 * failed step marks the benchmark with an error instead of stopping the run.
 */
#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/whole_file.h"
#include "csv/xlsx_export.h"
#include "csv/xlsx_import.h"

namespace sumetora {
namespace {

// The kana files are in the working directory.
const std::filesystem::path kDataFolder;
// Relative paths, so the exported files land in the temporary working folder and each iteration
// overwrites the last one's output.
const std::filesystem::path kCsv = "all.csv";
const std::filesystem::path kWorkbook = "all.xlsx";

// sumetora-csv export of the nine full files.
void BM_ExportCsv(benchmark::State& state)
{
    bench::useKanaFolder();
    for (auto _ : state)
        if (csv::exportCsv(kDataFolder, kCsv).status != csv::ExportResult::Status::done)
            state.SkipWithError("the export failed");
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

// sumetora-csv import of that CSV into an empty folder: reading, checking
// every row, and writing the nine files under the lock.
void BM_ImportCsv(benchmark::State& state)
{
    bench::useKanaFolder();
    // The file to import is produced untimed; only reading and writing it back is measured.
    if (csv::exportCsv(kDataFolder, kCsv).status != csv::ExportResult::Status::done)
        state.SkipWithError("the export failed");
    const std::filesystem::path into = "imported";
    for (auto _ : state) {
        state.PauseTiming();
        // Removing and recreating the folder gives every iteration the same empty target, so no
        // import meets files left by the previous one.
        std::filesystem::remove_all(into);
        std::filesystem::create_directory(into);
        state.ResumeTiming();
        const csv::ImportPlan plan = csv::planImport(*csv::readWholeFile(kCsv));
        // A plan that lists any problem counts as a failure, since the exported rows should all
        // pass the checks.
        if (!plan.problems.empty() || csv::applyImport(into, plan).status != EditStatus::done)
            state.SkipWithError("the import failed");
    }
    // Left in the working folder, the imported copy would outlive the benchmark until the run
    // ends.
    std::filesystem::remove_all(into);
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);

// The same export as an Excel workbook, beside the CSV's figure.
void BM_ExportXlsx(benchmark::State& state)
{
    bench::useKanaFolder();
    for (auto _ : state)
        if (csv::exportXlsx(kDataFolder, kWorkbook).status != csv::ExportResult::Status::done)
            state.SkipWithError("the export failed");
}
BENCHMARK(BM_ExportXlsx)->Unit(benchmark::kMillisecond);

void BM_ImportXlsx(benchmark::State& state)
{
    bench::useKanaFolder();
    if (csv::exportXlsx(kDataFolder, kWorkbook).status != csv::ExportResult::Status::done)
        state.SkipWithError("the export failed");
    const std::filesystem::path into = "imported";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(into);
        std::filesystem::create_directory(into);
        state.ResumeTiming();
        // The plan may come back empty, which is treated as a failed import below.
        const auto plan = csv::planXlsxImport(kWorkbook);
        if (!plan || !plan->problems.empty() || csv::applyImport(into, *plan).status != EditStatus::done)
            state.SkipWithError("the import failed");
    }
    std::filesystem::remove_all(into);
}
BENCHMARK(BM_ImportXlsx)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sumetora
