#include <iostream>

#include <QApplication>

#include "app/application_setup.h"
#include "app/form1_window.h"
#include "app/qt_window_services.h"
#include "store/format/utf8.h"
#include "ui/launch_failure.h"
#include "ui/messages.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    sumetora::app::setUpApplication(application);
    // Read after Qt has taken its own options out of argv.
    const auto launchFailure = sumetora::ui::launchFailureMessage({argv + 1, argv + argc});
    if (launchFailure) {
        std::cerr << sumetora::toUtf8(*launchFailure) << '\n';
        sumetora::app::QtWindowServices(nullptr).message(*launchFailure, sumetora::ui::kProgramTitle,
                                                         sumetora::ui::MessageButtons::ok);
        return 1;
    }
    sumetora::app::Form1Window window;
    window.show();
    return QApplication::exec();
}
