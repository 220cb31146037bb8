// A second yardstick of the start-up benchmark: an empty Qt window with one
// line of Japanese in the window's Gothic, from exec to its first paint. The
// empty window draws no text, so it pays neither fontconfig's start nor a
// font file nor a glyph; this one pays them once.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    auto* label = new QLabel(QStringLiteral("検索オプション　読みを入力"), &window);
    QFont font(QStringLiteral("IPAPGothic"), 9);
    font.setBold(true);
    label->setFont(font);
    (new QVBoxLayout(&window))->addWidget(label);
    new ExitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
