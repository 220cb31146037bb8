// The search button's click as the window runs it over the nine full files:
// the search, List2 filled with an entry for each record found, and the title
// that counts them. compare.sh sets each beside ripgrep on the same files.
#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "bench_window.h"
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
BENCHMARK_CAPTURE(BM_WindowSearch, all_fields, ui::ControlId::allFieldsSearchItem, u"検地")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sumetora
