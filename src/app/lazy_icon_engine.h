#pragma once

#include <optional>

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QString>

namespace sumetora::app {

// An icon drawn in several sizes, one file each, whose files are read only when
// a picture of it is first asked for: until then it knows its sizes from the
// caller. Reading every size at start would cost the first paint several
// milliseconds, and a window system may want nothing but the list of sizes.
// Once read, it answers as an icon made with QIcon::addFile for each file.
class LazyIconEngine : public QIconEngine {
public:
    struct File {
        QSize size;
        QString path;
    };

    explicit LazyIconEngine(QList<File> files);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    const QIcon& loaded();

    QList<File> files_;
    std::optional<QIcon> loaded_;
};

}  // namespace sumetora::app
