#pragma once

#include <functional>
#include <optional>

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QSize>

namespace sumetora::app {

// An icon made only when a picture of it is first asked for; once made, it
// answers as that icon. Reading every size of the program's icon at start
// would cost the first paint several milliseconds, and a window system may
// want nothing but the list of sizes; some of Qt's own icons would load every
// image plugin merely to be built, for a button that is seldom shown.
class LazyIconEngine : public QIconEngine {
public:
    // sizes, when known, are those of the normal, off look, told without
    // making the icon; when empty, the icon made is asked.
    LazyIconEngine(std::function<QIcon()> make, QList<QSize> sizes);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    const QIcon& made();

    std::function<QIcon()> make_;
    QList<QSize> sizes_;
    std::optional<QIcon> made_;
};

}  // namespace sumetora::app
