/*
 * Starts the program. It answers help and version, builds the application, chooses and seeds the
 * data folder, then either hands the request over through a socket or listens on it, makes the
 * data folder current, and shows the window. The window exists only after all of these have
 * passed, so every early exit leaves before any window appears.
 */
#include <iostream>

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/form1_window.h"
#include "app/qt_window_services.h"
#include "app/single_instance.h"
#include "store/edits/data_folder_seed.h"
#include "store/format/utf8.h"
#include "ui/data_folder_choice.h"
#include "ui/launch_failure.h"
#include "ui/messages.h"

namespace {

using namespace sumetora;

// An unset variable gives nullopt, while one set to an empty value gives an empty path.
std::optional<std::filesystem::path> environmentPath(const char* name)
{
    if (const char* value = std::getenv(name))
        return std::filesystem::path(value);
    return std::nullopt;
}

// The starter dictionary as installed beside the program: PREFIX/bin and
// PREFIX/share/sumetora/sample, also in the build tree.
std::filesystem::path starterFolder()
{
    return QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/sumetora/sample"))
        .toStdString();
}

// Prints the detail and the message to standard error, shows the message in a box with no parent,
// and yields exit status 1 for main to return.
int tellFailure(const DataFolderProblem& problem)
{
    const std::u16string message = ui::launchFailureMessage(problem);
    if (!problem.detail.empty())
        std::cerr << "sumetora: " << problem.detail << '\n';
    std::cerr << toUtf8(message) << '\n';
    app::QtWindowServices(nullptr).message(message, ui::kProgramTitle, ui::MessageButtons::ok);
    return 1;
}

// Clearing only the minimized bit keeps any maximized state while the window comes back.
void comeToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("sumetora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SUMETORA_VERSION));
    app::answerHelpAndVersion(argc, argv);
    QApplication application(argc, argv);
    app::setUpApplication(application);
    const app::StartRequest request = app::readCommandLine(QApplication::arguments());

    // HOME falls back to the root folder when unset. The option and the kana-file test are filled
    // in just below.
    ui::DataFolderPlaces places{.option = std::nullopt,
                                .environment = environmentPath("SUMETORA_DATA"),
                                .current = std::filesystem::current_path(),
                                .currentHoldsKanaFile = false,
                                .xdgDataHome = environmentPath("XDG_DATA_HOME"),
                                .home = environmentPath("HOME").value_or("/")};
    if (request.dataFolder)
        places.option = QFile::encodeName(*request.dataFolder).toStdString();
    places.currentHoldsKanaFile = holdsKanaFile(places.current);
    const std::filesystem::path data = ui::chooseDataFolder(places);
    // A seeding problem ends the start with status 1 before any socket or window exists.
    if (auto problem = seedDataFolder(data, starterFolder()))
        return tellFailure(*problem);

    // The canonical path makes two spellings of the same folder give the same socket. With no
    // socket path the program runs without the single-instance check.
    const auto socket = app::SingleInstance::socketPath(QDir(QFile::decodeName(data.c_str())).canonicalPath());
    std::unique_ptr<app::SingleInstance> instance;
    if (socket) {
        instance = app::SingleInstance::handOverOrListen(*socket, request.search);
        // A null instance ends this launch with status 0 and no window.
        if (!instance)
            return 0;
    }
    // From here on, relative paths resolve inside the data folder.
    if (!QDir::setCurrent(QFile::decodeName(data.c_str())))
        return tellFailure({DataFolderProblem::Cause::cannotOpen, data, {}, {}});

    app::Form1Window window;
    if (instance) {
        // The lambda holds the window by reference, which is sound because the window lives until
        // exec returns. A search with no words only brings the window forward.
        instance->setOnSearch([&window](const ui::HandedSearch& search) {
            comeToFront(window);
            if (!search.words.empty())
                window.form().searchFor(search.mode, search.words);
        });
    }
    window.show();
    if (request.search) {
        // Once the window is on screen, so that a message about the search has it to stand on.
        QTimer::singleShot(0, &window,
                           [&window, search = *request.search] { window.form().searchFor(search.mode, search.words); });
    }
    return QApplication::exec();
}
