#pragma once

#include <QAbstractListModel>

#include "ui/controls.h"

namespace sumetora::app {

// The items of a named list, read in place by the list view: filling the list
// with many thousands of names costs one notification, and only the rows on
// screen are ever turned into Qt strings. Entries show as they are, padding
// included, but are given to accessibility tools without it.
class ListBoxModel : public QAbstractListModel {
public:
    ListBoxModel(const ui::ListBox& list, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Catches up with the list's items after it changed.
    void sync();

private:
    const ui::ListBox& list_;
    int rows_ = 0;
    std::uint64_t reshapes_ = 0;  // the list's, as last caught up with
};

}  // namespace sumetora::app
