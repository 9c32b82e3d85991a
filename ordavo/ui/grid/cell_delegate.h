#pragma once

#include "ordavo/ui/grid/grid_model.h"

#include <QStyledItemDelegate>

namespace ordavo {

/// Draws a grid's cells, its check boxes centred, and makes the editors for them.
class CellDelegate : public QStyledItemDelegate {
public:
    /// `typed` is given a cell and its text when the auditor has changed that; `refused` hears of a key or a pasted
    /// text that a cell does not take, with the reason where there is one.
    using Typed = std::function<void(const QModelIndex&, const QString&)>;
    CellDelegate(const GridModel& model, Typed typed, std::function<void(const QString& why)> refused, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    const GridModel& model_;
    Typed typed_;
    std::function<void(const QString& why)> refused_;
};

} // namespace ordavo
