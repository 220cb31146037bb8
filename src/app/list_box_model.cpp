#include "list_box_model.h"

#include "store/format/person_record.h"

namespace sumetora::app {

ListBoxModel::ListBoxModel(const ui::ListBox& list, QObject* parent)
    : QAbstractListModel(parent), list_(list), rows_(list.count())
{
}

int ListBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ListBoxModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= list_.count())
        return {};
    const std::u16string_view item = list_.item(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QStringView(item.data(), static_cast<qsizetype>(item.size())).toString();
    // Without the field's padding, which a screen reader would read aloud;
    // the tooltip shows an entry wider than the list (a result's years and
    // group) whole.
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
        const std::u16string_view name = trim(item);
        return QStringView(name.data(), static_cast<qsizetype>(name.size())).toString();
    }
    default:
        return {};
    }
}

void ListBoxModel::sync()
{
    const int count = list_.count();
    if (count == rows_)
        return;
    // Items are only ever appended at the end, except when the list is emptied
    // or one entry is removed; those rarer changes start the view afresh.
    if (count > rows_) {
        beginInsertRows({}, rows_, count - 1);
        rows_ = count;
        endInsertRows();
        return;
    }
    beginResetModel();
    rows_ = count;
    endResetModel();
}

}  // namespace sumetora::app
