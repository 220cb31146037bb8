#pragma once

#include <QLineEdit>

namespace sumetora::app {

// A box for years and ages: the Japanese input method stays off while it has
// the focus, so digits are typed directly. The widget attribute alone does not
// switch it off, as the box still reports itself as accepting input-method text.
class LatinLineEdit : public QLineEdit {
public:
    explicit LatinLineEdit(QWidget* parent);
    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
};

}  // namespace sumetora::app
