// A second yardstick of the start-up benchmark: an empty Qt window with one
// line of Japanese in the window's Gothic, from exec to its first paint.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"
#include "japanese_line.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    addJapaneseLine(window);
    new ExitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
