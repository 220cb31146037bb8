#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "search/erasearch.h"
#include "search/found_record.h"
#include "search/record_field.h"
#include "search/textsearch.h"
#include "store/format/cp932_codec.h"

namespace sumetora {
namespace {

// A result entry of the name alone.
void nameEntry(const KanaFile&, std::string_view record, std::u16string& entry)
{
    Cp932Codec::instance().decode(trimmedField(record, FieldId::namae), entry);
}

// The queries compare.sh hands to grep and ripgrep as well.
void BM_TextSearch(benchmark::State& state, SearchMode mode, std::u16string query)
{
    bench::useKanaFolder();
    std::size_t found = 0;
    for (auto _ : state)
        found = textsearch(mode, query, nameEntry).found.records.size();
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_TextSearch, name, SearchMode::name, u"織田")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextSearch, phrase, SearchMode::phrase, u"検地")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextSearch, alias, SearchMode::alias, u"丸")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextSearch, works, SearchMode::works, u"政宗")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextSearch, all_fields, SearchMode::allFields, u"検地")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextSearch, reading, SearchMode::reading, u"おか")->Unit(benchmark::kMillisecond);

// A pasted list of 30,000 characters that CP932 has no code for: meant to
// cost about what the plain name search above costs.
BENCHMARK_CAPTURE(BM_TextSearch, name_pasted_list, SearchMode::name, u"*[" + std::u16string(30000, u'가') + u"]")
    ->Unit(benchmark::kMillisecond);

void BM_Erasearch(benchmark::State& state)
{
    bench::useKanaFolder();
    std::size_t found = 0;
    for (auto _ : state)
        found = erasearch(u"安土桃山", nameEntry).records.size();
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_Erasearch)->Unit(benchmark::kMillisecond);

// Opening a result whose record moved since the search (another program
// inserted a person before it) looks for its fingerprint through its whole file.
void BM_FindMovedRecord(benchmark::State& state)
{
    bench::useKanaFolder();
    const KanaFile& file = kKanaFiles[2];
    const std::string last = fixture::readBytes(kanaPath(file.fileName)).substr(recordOffset(bench::kRecordsPerFile));
    const FoundRecord moved{&file, 1, fingerprintOf(last), false};
    for (auto _ : state)
        benchmark::DoNotOptimize(findRecordAgain(moved));
}
BENCHMARK(BM_FindMovedRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sumetora
