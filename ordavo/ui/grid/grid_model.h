#pragma once

#include "ordavo/store/cursor.h"
#include "ordavo/ui/controls/entry_format.h"
#include "ordavo/ui/grid/column.h"

#include <QAbstractTableModel>

#include <optional>

namespace ordavo {

/// A cursor's rows as a grid's columns show them.
class GridModel : public QAbstractTableModel {
public:
    GridModel(Cursor& cursor, Columns columns, QObject* parent);

    const Columns& columns() const { return columns_; }
    const EntryFormat& format(int column) const { return formats_[column]; }
    bool isCheckBox(int column) const { return formats_[column].kind() == Value::Kind::Logical; }
    Value value(const QModelIndex& index) const;
    /// The value as it is painted, which never throws: none where its row cannot be read.
    std::optional<Value> shown(const QModelIndex& index) const;
    /// Throws when the rows or their sums cannot be read.
    Decimal total(int column) const;

    /// Told, as the grid paints, that rows or their sums could not be read. Until the rows change or readAgain(),
    /// rows not read yet then show blank, rather than be read again at every paint.
    std::function<void()> readFailed;
    void failedToRead() const;
    bool holdsReads() const { return holdsReads_; }
    void readAgain() { holdsReads_ = false; }

    void setHeading(int column, const QString& heading);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cursor_.count(); }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Cursor& cursor_;
    Columns columns_;
    std::vector<EntryFormat> formats_;
    mutable std::optional<std::map<int, Decimal>> totals_; ///< Until the rows change.
    mutable bool holdsReads_ = false;
};

} // namespace ordavo
