#pragma once

#include <QPlainTextEdit>

namespace sumetora::app {

// A multi-line box that never holds a line break, since a stored record may
// hold no CR or LF: Enter inserts nothing and each pasted line break becomes
// one space. Words wrap at the right edge; there are no scroll bars.
class NotesBox : public QPlainTextEdit {
public:
    explicit NotesBox(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace sumetora::app
