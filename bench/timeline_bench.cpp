// The timeline at the format's scale: everyone of the nine full files
// (294,903 people) listed by a search, then 年表: the people read from the
// files, laid out, and a screenful placed.
#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "bench_window.h"
#include "ui/form1.h"
#include "ui/timeline_picture.h"

namespace sumetora {
namespace {

constexpr std::size_t kEveryone = 9 * bench::kRecordsPerFile;

class KeepingTheTimeline : public bench::AnsweringYes {
public:
    void showTimeline(std::vector<ui::TimelinePerson> people, std::u16string_view,
                      std::function<void(const FoundRecord&)>) override
    {
        shown = std::move(people);
    }
    std::vector<ui::TimelinePerson> shown;
};

// The people of the nine files as the window hands them to the timeline.
std::vector<ui::TimelinePerson> everyone(KeepingTheTimeline& services, ui::Form1& form)
{
    form.load();
    ui::WindowControls& controls = form.controls();
    controls.menuItem(ui::ControlId::nameSearchItem).click();
    controls.textBox(ui::ControlId::queryBox).setText(u"*");
    controls.button(ui::ControlId::searchButton).click();
    controls.menuItem(ui::ControlId::timelineItem).click();
    return services.shown;
}

void BM_TimelineOpensFromEveryoneFound(benchmark::State& state)
{
    bench::useKanaFolder();
    KeepingTheTimeline services;
    ui::Form1 form(services);
    everyone(services, form);
    for (auto _ : state)
        form.controls().menuItem(ui::ControlId::timelineItem).click();
    if (services.shown.size() != kEveryone)
        state.SkipWithError("the search did not find everyone");
    state.counters["people"] = static_cast<double>(services.shown.size());
}
BENCHMARK(BM_TimelineOpensFromEveryoneFound)->Unit(benchmark::kMillisecond);

void BM_TimelineLayoutOfEveryone(benchmark::State& state)
{
    bench::useKanaFolder();
    KeepingTheTimeline services;
    ui::Form1 form(services);
    const std::vector<ui::TimelinePerson> people = everyone(services, form);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ui::TimelinePerson> copy = people;
        state.ResumeTiming();
        ui::TimelineLayout layout(std::move(copy));
        benchmark::DoNotOptimize(layout.height());
    }
}
BENCHMARK(BM_TimelineLayoutOfEveryone)->Unit(benchmark::kMillisecond);

// What one paint of a 900 x 600 view in the middle of everyone asks of the layout.
void BM_TimelineScreenful(benchmark::State& state)
{
    bench::useKanaFolder();
    KeepingTheTimeline services;
    ui::Form1 form(services);
    ui::TimelineLayout layout(everyone(services, form));
    layout.setPixelsPerYear(900 / (layout.lastYear() - layout.firstYear()));
    const ui::ChartPart view{layout.width() / 3, layout.height() / 2, 900, 600 - ui::TimelineLayout::kAxisHeight};
    const auto nameWidth = [](std::u16string_view name) { return static_cast<double>(name.size()) * 12; };
    std::size_t placed = 0;
    for (auto _ : state) {
        placed = layout.barsIn(view.top, view.height, nameWidth).size();
        benchmark::DoNotOptimize(layout.ticksIn(view.left, view.width));
        benchmark::DoNotOptimize(layout.bandsIn(view.left, view.width));
        benchmark::DoNotOptimize(layout.rowsShown(view.left, view.top, view.width, view.height));
    }
    state.counters["bars"] = static_cast<double>(placed);
}
BENCHMARK(BM_TimelineScreenful)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sumetora
