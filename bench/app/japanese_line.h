#pragma once

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// One line of Japanese in the window's bold Gothic, put in an empty window:
// the empty window draws no text, so it pays neither fontconfig's start nor
// a font file nor a glyph; with this line it pays them once, as any window
// that shows Japanese must.
inline void addJapaneseLine(QWidget& window)
{
    auto* label = new QLabel(QStringLiteral("検索オプション　読みを入力"), &window);
    QFont font(QStringLiteral("IPAPGothic"), 9);
    font.setBold(true);
    label->setFont(font);
    (new QVBoxLayout(&window))->addWidget(label);
}
