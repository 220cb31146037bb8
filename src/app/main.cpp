#include <QApplication>

#include "app/application_setup.h"
#include "app/form1_window.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    sumetora::app::setUpApplication(application);
    sumetora::app::Form1Window window;
    window.show();
    return QApplication::exec();
}
