#pragma once

#include <QObject>

#include "store/format/field_table.h"

namespace sumetora::app {

// Stops typing in a field box (a line edit or the notes box) at its field's
// width in CP932 bytes: a key or an input method's text that would not fit
// is dropped with a beep. A paste goes in whole, so that nothing the user
// pasted is lost unseen; the save then says how much the field holds.
class TypingLimit : public QObject {
public:
    TypingLimit(FieldId field, QObject* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fits(QObject* box, const QString& typed) const;

    FieldId field_;
};

}  // namespace sumetora::app
