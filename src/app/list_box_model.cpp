#include "list_box_model.h"

#include "store/format/person_record.h"

namespace sumetora::app {

ListBoxModel::ListBoxModel(const ui::ListBox& list, QObject* parent)
    : QAbstractListModel(parent), list_(list), rows_(list.count()), reshapes_(list.reshapes())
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
    const bool reshaped = list_.reshapes() != reshapes_;
    if (count == rows_ && !reshaped)
        return;
    // Items are mostly appended at the end; when the list is emptied or one
    // entry is inserted, replaced or removed, the view starts afresh.
    if (count > rows_ && !reshaped) {
        beginInsertRows({}, rows_, count - 1);
        rows_ = count;
        endInsertRows();
        return;
    }
    beginResetModel();
    rows_ = count;
    reshapes_ = list_.reshapes();
    endResetModel();
}

}  // namespace sumetora::app
