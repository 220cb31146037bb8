// The search button's click as the window runs it over the nine full files:
// the search, List2 filled with an entry for each record found, and the title
// that counts them. compare.sh sets each beside ripgrep on the same files.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench_files.h"
#include "bench_window.h"
#include "store/format/era_names.h"
#include "ui/form1.h"

namespace sumetora {
namespace {

void BM_WindowSearch(benchmark::State& state, ui::MenuItemId mode, std::u16string query)
{
    bench::useKanaFolder();
    bench::AnsweringYes services;
    ui::Form1 form(services);
    form.load();
    ui::WindowControls& controls = form.controls();
    controls.menuItem(mode).click();
    int listed = 0;
    for (auto _ : state) {
        controls.textBox(ui::ControlId::queryBox).setText(query);
        controls.button(ui::ControlId::searchButton).click();
        listed = controls.listBox(ui::ControlId::resultsList).count();
    }
    state.counters["found"] = listed;
}
BENCHMARK_CAPTURE(BM_WindowSearch, name, ui::ControlId::nameSearchItem, u"織田")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSearch, phrase, ui::ControlId::phraseSearchItem, u"検地")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSearch, alias, ui::ControlId::aliasSearchItem, u"丸")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSearch, works, ui::ControlId::worksSearchItem, u"政宗")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSearch, all_fields, ui::ControlId::allFieldsSearchItem, u"検地")
    ->Unit(benchmark::kMillisecond);

// An era picked from List3: its people listed in List2.
void BM_WindowEraSearch(benchmark::State& state)
{
    bench::useKanaFolder();
    bench::AnsweringYes services;
    ui::Form1 form(services);
    form.load();
    ui::WindowControls& controls = form.controls();
    const auto era = std::ranges::find(kEraNames, u"安土桃山") - kEraNames.begin();
    int listed = 0;
    for (auto _ : state) {
        controls.menuItem(ui::ControlId::eraSearchItem).click();
        controls.listBox(ui::ControlId::erasList).userSelect(static_cast<int>(era));
        listed = controls.listBox(ui::ControlId::resultsList).count();
    }
    state.counters["found"] = listed;
}
BENCHMARK(BM_WindowEraSearch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sumetora
