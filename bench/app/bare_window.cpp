// The yardstick of the start-up benchmark: an empty Qt window, from exec to
// its first paint.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    new ExitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
