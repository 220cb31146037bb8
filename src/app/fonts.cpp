#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace sumetora::app {

using namespace Qt::StringLiterals;

namespace {

QStringList families(Face face)
{
    const bool gothic = face == Face::gothic;
    QStringList list =
        gothic ? QStringList{u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s} : QStringList{u"ＭＳ Ｐ明朝"_s, u"IPAPMincho"_s};
    const QStringList words = gothic ? QStringList{u"Gothic"_s, u"ゴシック"_s} : QStringList{u"Mincho"_s, u"明朝"_s};
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese))
        for (const QString& word : words)
            if (family.contains(word, Qt::CaseInsensitive) && !list.contains(family))
                list << family;
    return list;
}

// The family Qt settles on leads the list, so the fonts of every size find it
// at once: a family that is not installed first sends each of them through
// fontconfig's substitution rules again, which costs the first paint.
QStringList resolvedFamilies(Face face)
{
    QStringList list = families(face);
    QFont probe;
    probe.setFamilies(list);
    probe.setStyleHint(face == Face::gothic ? QFont::SansSerif : QFont::Serif);
    probe.setBold(true);
    const QString used = QFontInfo(probe).family();
    list.removeAll(used);
    list.prepend(used);
    return list;
}

const QStringList& cachedFamilies(Face face)
{
    static const QStringList gothic = resolvedFamilies(Face::gothic);
    static const QStringList mincho = resolvedFamilies(Face::mincho);
    return face == Face::gothic ? gothic : mincho;
}

QFont fontOf(Face face, double points)
{
    QFont font;
    font.setFamilies(cachedFamilies(face));
    font.setStyleHint(face == Face::gothic ? QFont::SansSerif : QFont::Serif);
    font.setPointSizeF(points);
    return font;
}

}  // namespace

QFont windowFont(Face face, double points)
{
    QFont font = fontOf(face, points);
    font.setBold(true);
    return font;
}

QFont applicationFont() { return fontOf(Face::gothic, 9); }

}  // namespace sumetora::app
