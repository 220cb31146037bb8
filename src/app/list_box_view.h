#pragma once

#include <QListView>

namespace sumetora::app {

// A single-selection list box: the user moves the selection with the mouse
// or the arrow keys but never removes it, neither by clicking below the last
// entry nor by a Ctrl-click; only emptying the list leaves nothing selected.
class ListBoxView : public QListView {
public:
    explicit ListBoxView(QWidget* parent);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
};

}  // namespace sumetora::app
