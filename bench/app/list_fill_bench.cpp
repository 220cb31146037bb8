// Filling the real list widgets at the format's scale: a name search over nine
// full files lists about 300,000 entries in List2, and List1 holds up to
// 32,767 names. Each fill is timed until the list is laid out and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>

#include "app/application_setup.h"
#include "app/form1_window.h"
#include "support/kana_fixture.h"

using namespace sumetora;

namespace {

app::Form1Window* window = nullptr;

// Names as the lists show them, padded to the name field's width.
PackedTexts names(std::size_t count)
{
    const auto persons = fixture::generatePersons(kKanaFiles[0], 1000, 7);
    PackedTexts result;
    for (std::size_t i = 0; i < count; ++i) {
        std::u16string name = persons[i % persons.size()][static_cast<std::size_t>(FieldId::namae)];
        name.resize(12, u' ');
        result.push_back(name);
    }
    return result;
}

void fill(benchmark::State& state, ui::ListBox& list, std::size_t count)
{
    const auto entries = names(count);
    auto* view = window->centralWidget()->findChild<QListView*>(QString::fromStdString(list.name()));
    for (auto _ : state) {
        list.clear();
        list.addItems(entries);
        QApplication::processEvents();  // the view lays its rows out on its next turn
        view->repaint();
    }
    if (view->model()->rowCount() != static_cast<int>(count))
        state.SkipWithError("the view does not show every entry");
    state.counters["entries"] = static_cast<double>(count);
}

void fillList2WithASearchOverNineFullFiles(benchmark::State& state)
{
    window->controls().listBox(ui::ControlId::namesList).setVisible(false);
    window->controls().listBox(ui::ControlId::resultsList).setVisible(true);
    fill(state, window->controls().listBox(ui::ControlId::resultsList), 300'000);
}

void fillList1WithAFullFile(benchmark::State& state)
{
    window->controls().listBox(ui::ControlId::resultsList).setVisible(false);
    window->controls().listBox(ui::ControlId::namesList).setVisible(true);
    fill(state, window->controls().listBox(ui::ControlId::namesList), 32'767);
}

}  // namespace

BENCHMARK(fillList2WithASearchOverNineFullFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(fillList1WithAFullFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::setUpApplication(application);
    fixture::TempFolder folder;  // the window's Load lists the kana files found here
    app::Form1Window shown;
    shown.show();
    window = &shown;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
