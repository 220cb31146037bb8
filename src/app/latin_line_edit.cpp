/*
 * Switches the input method off for a box both by the widget attribute and by denying it in every
 * ImEnabled query.
 */
#include "latin_line_edit.h"

namespace sumetora::app {

LatinLineEdit::LatinLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText);
}

QVariant LatinLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // This answer stops the input method; all other queries keep QLineEdit's.
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

}  // namespace sumetora::app
