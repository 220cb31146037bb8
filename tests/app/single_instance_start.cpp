// One start of the program as far as the other windows go, for
// single_instance_test:
//   single_instance_start SOCKET GO_FILE WORD LATER_STARTS
// Waits for GO_FILE (so that several begin at the same instant), then hands
// WORD to the running window and prints "handed", or else opens the window:
// prints "window", listens, prints "heard W" for each word handed to it and
// ends once LATER_STARTS were heard (or after 20 s).
#include <chrono>
#include <iostream>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "app/single_instance.h"

int main(int argc, char* argv[])
{
    using namespace sumetora;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    const QString& socket = arguments[1];
    const int laterStarts = arguments[4].toInt();

    QElapsedTimer waiting;
    waiting.start();
    while (!QFile::exists(arguments[2]) && waiting.elapsed() < 20000)
        std::this_thread::sleep_for(std::chrono::microseconds(100));

    const auto instance = app::SingleInstance::handOverOrListen(
        socket, ui::HandedSearch{SearchMode::reading, arguments[3].toStdU16String()});
    if (!instance) {
        std::cout << "handed" << std::endl;
        return 0;
    }
    std::cout << "window" << std::endl;
    int heard = 0;
    instance->setOnSearch([&heard, laterStarts](const ui::HandedSearch& search) {
        std::cout << "heard " << QString::fromStdU16String(search.words).toStdString() << std::endl;
        if (++heard == laterStarts)
            QCoreApplication::quit();
    });
    if (laterStarts > 0) {
        QTimer::singleShot(20000, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
    return 0;
}
