// The timeline window over everyone of the nine full files (294,903 people):
// opened and painted, and a screenful in the middle painted again, on Qt's
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include "app/application_setup.h"
#include "app/timeline_window.h"

using namespace sumetora;

namespace {

// Nine full files of 32,767 records each, 294,903 people in all.
constexpr std::size_t kEveryone = 9 * 32767;

std::vector<ui::TimelinePerson> everyone()
{
    constexpr std::u16string_view kNames[] = {u"織田信長", u"豊臣秀吉", u"徳川家康", u"武田信玄", u"上杉謙信"};
    std::vector<ui::TimelinePerson> people;
    people.reserve(kEveryone);
    for (std::size_t i = 0; i < kEveryone; ++i) {
        // Birth years spread over 500 to 1859: for i = 1 it is 500 + 37 = 537, and for i = 37 it
        // is 500 + 1369 % 1360 = 509.
        const auto born = static_cast<double>(500 + i * 37 % 1360);
        // Lifespans run from 20 to 80 years, so i = 1 dies in 537 + 20 + 1 = 558.
        const double died = born + 20 + static_cast<double>(i % 61);
        // Names cycle through the five in kNames, and every person refers to the first kana file.
        people.push_back({std::u16string(kNames[i % 5]), u"戦国", u"", u"", born, died, {&kKanaFiles[0], 1, 0}});
    }
    return people;
}

void timelineWindowOpensOnEveryone(benchmark::State& state)
{
    const std::vector<ui::TimelinePerson> people = everyone();
    app::TimelineWindow window(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        // The window takes the people by value, so a fresh copy is made with the timer paused;
        // only show and the repaint are timed.
        std::vector<ui::TimelinePerson> copy = people;
        state.ResumeTiming();
        window.show(std::move(copy), QStringLiteral("年表"), {});
        window.view().viewport()->repaint();
    }
}

void timelineScreenfulPainted(benchmark::State& state)
{
    app::TimelineWindow window(nullptr);
    window.show(everyone(), QStringLiteral("年表"), {});
    // Pending events run before the scroll bar is read, so its maximum reflects the shown people
    // when the middle is picked.
    QApplication::processEvents();
    app::TimelineView& view = window.view();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    for (auto _ : state)
        view.viewport()->repaint();
    // The rows a screenful shows: the viewport's height divided by the fixed row height.
    state.counters["rows"] = static_cast<double>(view.viewport()->height() / ui::TimelineLayout::kRowHeight);
}

}  // namespace

BENCHMARK(timelineWindowOpensOnEveryone)->Unit(benchmark::kMillisecond);
BENCHMARK(timelineScreenfulPainted)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Set before the QApplication is built so the benchmarks need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::setUpApplication(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
