// Register and Delete as the window runs them on a kana file of 32,766
// records, one short of the most a file may hold so that Register has room:
// the click's whole event, from the namesake check and the rewrite of the
// file to List1 showing the change. compare.sh sets them beside cp and sync
// of a file of 32,767.
#include <benchmark/benchmark.h>

#include "bench_files.h"
#include "bench_window.h"
#include "ui/form1.h"

namespace sumetora {
namespace {

constexpr int kRecords = static_cast<int>(bench::kRecordsPerFile) - 1;
constexpr int kMiddle = kRecords / 2;

// The nine files of kRecords each, in their own folder, the working
// directory from then on.
void useFolderWithRoom()
{
    static const fixture::TempFolder folder;
    static const bool written = (fixture::writeKanaFolder(folder.path(), kRecords, bench::kSeed), true);
    (void)written;
}

class Window {
public:
    Window()
    {
        useFolderWithRoom();
        form_.load();
    }

    // New, the boxes typed, then Register: the person goes after entry `index`.
    void registerAfter(int index)
    {
        controls().listBox(ui::ControlId::namesList).userSelect(index);
        controls().button(ui::ControlId::newButton).click();
        for (const FieldRow& fieldRow : kFields)
            controls().fieldBox(fieldRow.id).setText(person_[static_cast<std::size_t>(fieldRow.id)]);
        controls().button(ui::ControlId::registerButton).click();
    }

    void deleteEntry(int index)
    {
        controls().listBox(ui::ControlId::namesList).userSelect(index);
        controls().button(ui::ControlId::deleteButton).click();
    }

    bool holds(int count) { return controls().listBox(ui::ControlId::namesList).count() == count; }

private:
    ui::WindowControls& controls() { return form_.controls(); }

    bench::AnsweringYes services_;
    ui::Form1 form_{services_};
    FieldTexts person_ = fixture::generatePersons(kKanaFiles[0], 1, 99).front();
};

// Each timed click is undone untimed, so every iteration meets the same file.
// List1's count after each click shows that the click did its work.
void BM_WindowRegister(benchmark::State& state)
{
    Window window;
    bool listed = true;
    for (auto _ : state) {
        window.registerAfter(kMiddle);
        state.PauseTiming();
        listed = listed && window.holds(kRecords + 1);
        window.deleteEntry(kMiddle + 1);
        listed = listed && window.holds(kRecords);
        state.ResumeTiming();
    }
    if (!listed)
        state.SkipWithError("Register or its undoing did not change the list");
}
BENCHMARK(BM_WindowRegister)->Unit(benchmark::kMillisecond);

void BM_WindowDelete(benchmark::State& state)
{
    Window window;
    bool listed = true;
    for (auto _ : state) {
        state.PauseTiming();
        window.registerAfter(kMiddle);
        listed = listed && window.holds(kRecords + 1);
        state.ResumeTiming();
        window.deleteEntry(kMiddle + 1);
        state.PauseTiming();
        listed = listed && window.holds(kRecords);
        state.ResumeTiming();
    }
    if (!listed)
        state.SkipWithError("Delete or the Register before it did not change the list");
}
BENCHMARK(BM_WindowDelete)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sumetora
