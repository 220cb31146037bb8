/*
 * Builds the Qt widget for each layout row and for the backdrop shape, and converts the program's
 * UTF-8 and UTF-16 strings to QString. newWidget picks the widget class from the row's kind.
 * createWidget then sets what every kind shares: the object name that other code later finds
 * widgets by, the geometry, the font, the accessible name and an optional background. Each widget
 * gets a parent, so Qt owns it.
 */
#include "control_widgets.h"

#include <QLabel>
#include <QPushButton>

#include "fonts.h"
#include "latin_line_edit.h"
#include "list_box_view.h"
#include "notes_box.h"
#include "picture_button.h"
#include "rounded_rectangle.h"

namespace sumetora::app {

QString qtString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QString qtString(std::u16string_view text)
{
    // Each char16_t is taken as one QChar, both being UTF-16 units, so the text is copied with no
    // conversion or check.
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

namespace {

QWidget* lineEdit(const ControlLayout& layout, QWidget* parent)
{
    // Both branches yield a QLineEdit, so the centred option applies to either kind.
    auto* box = (layout.options & latinInput) ? new LatinLineEdit(parent) : new QLineEdit(parent);
    if (layout.options & centred)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

QWidget* label(const ControlLayout& layout, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Captions sit at the top of their box, where the box below leaves them uncovered.
    label->setAlignment(((layout.options & centred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return label;
}

QWidget* newWidget(const ControlLayout& layout, QWidget* parent)
{
    // An invalid QColor when the row has no background; the picture button receives it as its face
    // either way.
    const QColor face = layout.background ? QColor::fromRgb(*layout.background) : QColor();
    switch (widgetKind(layout)) {
    case WidgetKind::lineEdit:
        return lineEdit(layout, parent);
    case WidgetKind::notesBox:
        return new NotesBox(parent);
    case WidgetKind::list:
        return new ListBoxView(parent);
    case WidgetKind::label:
        return label(layout, parent);
    case WidgetKind::pictureButton:
        return new PictureButton(SharpPicture(qtString(layout.picture)), face, parent);
    case WidgetKind::captionButton:
        return new QPushButton(parent);  // its caption comes from its control
    }
    return nullptr;
}

void paintBackground(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    // Both roles get the colour: Base fills text boxes and lists, and Button fills buttons.
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
}

}  // namespace

QWidget* createWidget(const ControlLayout& layout, QWidget* parent)
{
    QWidget* widget = newWidget(layout, parent);
    // The control's name becomes the object name, the key by which ClientArea::zoom and the window
    // find this widget again.
    widget->setObjectName(qtString(ui::controlRow(layout.id).name));
    widget->setGeometry(layout.x, layout.y, layout.width, layout.height);
    widget->setFont(windowFont(layout.face, layout.points));
    widget->setAccessibleName(qtString(layout.accessibleName));
    if (layout.background)
        paintBackground(widget, QColor::fromRgb(*layout.background));
    return widget;
}

QWidget* createShape(const ShapeLayout& shape, QWidget* parent)
{
    auto* widget = new RoundedRectangle(QColor::fromRgb(shape.fill), parent);
    widget->setObjectName(qtString(shape.name));
    widget->setGeometry(shape.x, shape.y, shape.width, shape.height);
    widget->setAccessibleName(qtString(shape.accessibleName));
    paintBackground(widget, QColor::fromRgb(shape.fill));
    return widget;
}

}  // namespace sumetora::app
