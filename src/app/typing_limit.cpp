/*
 * Guards one field box's typing: the constructor parents the filter to the box and installs it
 * there, and eventFilter checks each printable key press and each input method commit through
 * fits, which reads the box's whole text and selection and asks ui::typingFits whether the typed
 * text, replacing the selection, stays within the field.
 */
#include "typing_limit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/field_limits.h"

namespace sumetora::app {

TypingLimit::TypingLimit(FieldId field, QObject* box) : QObject(box), field_(field) { box->installEventFilter(this); }

bool TypingLimit::fits(QObject* box, const QString& typed) const
{
    QString text;
    QString selected;
    if (const auto* line = qobject_cast<QLineEdit*>(box)) {
        text = line->text();
        selected = line->selectedText();
    } else if (const auto* notes = qobject_cast<QPlainTextEdit*>(box)) {
        text = notes->toPlainText();
        selected = notes->textCursor().selectedText();
    }
    return ui::typingFits(field_, text.toStdU16String(), selected.toStdU16String(), typed.toStdU16String());
}

bool TypingLimit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys with a modifier other than Shift are commands (Ctrl+V pastes).
        const bool typing = !key->text().isEmpty() && key->text().front().isPrint() &&
                            (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
        if (typing && !fits(watched, key->text())) {
            QApplication::beep();
            return true;
        }
    } else if (event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        if (!input->commitString().isEmpty() && !fits(watched, input->commitString())) {
            // The composition ends without its text, as if it were undone.
            QInputMethodEvent ended;
            // This filter sees the empty event too, but with no commit string it lets it through
            // to the box.
            QCoreApplication::sendEvent(watched, &ended);
            QApplication::beep();
            return true;
        }
    }
    return false;
}

}  // namespace sumetora::app
