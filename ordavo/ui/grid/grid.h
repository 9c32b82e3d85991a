#pragma once

#include <map>

#include "ordavo/ui/form_control.h"
#include "ordavo/ui/grid/column.h"
#include "ordavo/ui/work_form.h"

#include <QTableView>

namespace ordavo {

class GridModel;

/// A cursor's rows as a list, its current row the cursor's. Moving to another row commits the one that is left.
///
/// Columns share the width. When any has `total`, a row of sums stands under them, in line however they are scrolled.
/// A list of the record bar's own cursor is locked while its row is being edited.
class Grid : public QTableView, public FormControl {
public:
    Grid(WorkForm& form, Cursor& cursor, Columns columns);

    /// After the auditor has moved to another row here.
    Grid* onMove(Action action);
    /// A double click, or Enter, on a row.
    Grid* onActivate(Action action);
    /// Asked before the auditor moves to another row here; false keeps the current one, and says why.
    Grid* leavesRowWhen(Condition mayLeave);
    /// The Down key on the last row, or in an empty grid: the place to append a row.
    Grid* onPastLastRow(Action action);
    /// When the editable columns can be changed; by default, whenever the form accepts input.
    Grid* editableWhen(Condition condition);
    /// Stands in the first cell of the totals row.
    Grid* totalsCaption(const QString& text);
    /// Shows the totals row's sums in boxes that `makeBox` gives for each summed column, in place of painted ones.
    Grid* totalsIn(const std::function<QWidget*(int column)>& makeBox);
    /// Those boxes, from left to right.
    QWidgetList totalBoxes() const;
    /// How many rows high it would like to be.
    Grid* preferRows(int rows);

    const Columns& columns() const;
    int columnOf(FieldName field) const;
    void setHeading(FieldName field, const QString& heading);
    /// As shown in the totals row.
    QString totalText(int column) const;

    void refresh() override;
    bool writeBack() override;
    void discardTyping() override;
    QSize sizeHint() const override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    class TotalsRow;

    bool isEditable(int column) const;
    bool moveDown();
    /// Tab and Shift+Tab go from a cell to the next entry cell along the row, then on to the next row, and at the end
    /// out of the grid. False when no row is current.
    bool tabAlong(bool forward);
    void followCursor();
    /// Reads the rows in view and their sums, whose reading failed as they were painted.
    void readShown();
    void change(const QModelIndex& index, const Value& value);
    void takeTyped(const QModelIndex& index, const QString& text);
    void sortBy(int column);
    void activate();
    int preferredWidth(int column) const;
    void shareWidth();

    Cursor& cursor_;
    GridModel* model_;
    TotalsRow* totals_ = nullptr;
    Action onMove_, onActivate_, onPastLastRow_;
    Condition editable_, mayLeaveRow_;
    QString totalsCaption_ = "Total";
    int preferredRows_ = 12;
    int currentColumn_ = 0;
    int sharedWidth_ = 0;
    /// Of the columns that their texts size: the width of the widest of the rows measured, until the rows change.
    mutable std::map<int, int> widestTexts_;
    bool following_ = false;
    bool arranging_ = false;
    bool measuringAgain_ = false;
    bool cellRefused_ = false;
};

} // namespace ordavo
