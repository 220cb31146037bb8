// Resident memory of a window after its first paint, printed as "idle KB";
// for the program's window, then after each of five searches of the phrase
// 検地 through its controls, as "search N KB". With the argument "bare" an
// empty Qt window is measured alike, the yardstick of compare.sh; with
// "label" an empty window showing a line of Japanese, which loads the fonts
// as the program's window does; with "fonts" an empty window of the program
// window's size that shows each of its faces at each of its sizes.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include "app/application_setup.h"
#include "app/form1_window.h"
#include "japanese_line.h"
#include "same_fonts_window.h"

namespace {

// VmRSS of /proc/self/status, in KB.
long residentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

// Runs measure once, when the window's first paint is done.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> measure) : QObject(&window), measure_(std::move(measure))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && measure_)
            QTimer::singleShot(0, std::exchange(measure_, nullptr));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> measure_;
};

void searchPhrase(sumetora::app::Form1Window& window)
{
    using sumetora::ui::ControlId;
    window.controls().menuItem(ControlId::phraseSearchItem).click();
    window.controls().textBox(ControlId::queryBox).setText(u"検地");
    window.controls().button(ControlId::searchButton).click();
    QCoreApplication::processEvents();  // the list shown and painted
    window.repaint();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const std::string yardstick = argc > 1 ? argv[1] : "";
    const auto printIdleAndExit = [] {
        std::printf("idle %ld\n", residentKb());
        std::fflush(stdout);
        std::_Exit(0);
    };
    if (yardstick == "bare" || yardstick == "label") {
        QWidget window;
        if (yardstick == "label")
            addJapaneseLine(window);
        new AfterFirstPaint(window, printIdleAndExit);
        window.show();
        return QApplication::exec();
    }
    sumetora::app::setUpApplication(application);
    if (yardstick == "fonts") {
        QMainWindow window;
        setUpSameFontsWindow(window);
        new AfterFirstPaint(window, printIdleAndExit);
        window.show();
        return QApplication::exec();
    }
    sumetora::app::Form1Window window;
    new AfterFirstPaint(window, [&window] {
        std::printf("idle %ld\n", residentKb());
        for (int search = 1; search <= 5; ++search) {
            searchPhrase(window);
            std::printf("search %d %ld\n", search, residentKb());
        }
        std::fflush(stdout);
        std::_Exit(0);
    });
    window.show();
    return QApplication::exec();
}
