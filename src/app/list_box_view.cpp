#include "list_box_view.h"

namespace sumetora::app {

ListBoxView::ListBoxView(QWidget* parent) : QListView(parent)
{
    // Uniform rows let the view lay out hundreds of thousands of entries at once.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Entries keep the padding of their field, so eliding would end every one
    // with dots; a long name is clipped at the edge instead.
    setTextElideMode(Qt::ElideNone);
}

QItemSelectionModel::SelectionFlags ListBoxView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

}  // namespace sumetora::app
