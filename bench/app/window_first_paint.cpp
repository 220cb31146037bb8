// The program's start, as main() does it, from exec to the window's first
// paint; bare_window times an empty window the same way.
#include <QApplication>

#include "app/application_setup.h"
#include "app/form1_window.h"
#include "first_paint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    sumetora::app::setUpApplication(application);
    sumetora::app::Form1Window window;
    new ExitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
