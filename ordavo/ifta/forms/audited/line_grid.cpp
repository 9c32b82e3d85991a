/*
 * Recomputes a jurisdiction line whenever the auditor edits or leaves an entry cell. Two paths
 * lead to compute_aud_miles_fuel: the edited handler put on each entry column, and
 * currentChanged() for a cell left without an open editor. Which columns count is decided once, in
 * the constructor, and kept in recomputes_.
 */
#include "ordavo/ifta/forms/audited/line_grid.h"

#include "ordavo/ifta/audited_line.h"

#include <QKeyEvent>

namespace ordavo::ifta {
namespace {

bool recomputesLine(const Column& column) {
    return column.editable && !column.edited;
}

void recomputeCurrent(Cursor& lines) {
    lines.edit(compute_aud_miles_fuel);
    lines.commit();
}

// Works on its own copy, so the caller's columns keep their empty handlers.
Columns withRecomputation(Columns columns, Cursor& lines) {
    for (Column& column : columns) {
        if (recomputesLine(column))
            column.edited = [&lines] { recomputeCurrent(lines); };
    }
    return columns;
}

} // namespace

Column entryColumn(const QString& heading, const char* field, const QString& mask) {
    return {.heading = heading, .field = field, .mask = mask, .editable = true};
}

LineGrid::LineGrid(WorkForm& form, Cursor& lines, const Columns& columns)
    : Grid(form, lines, withRecomputation(columns, lines)), lines_(lines) {
    // Reads the columns as passed in. In the copy given to Grid every entry column already has a
    // handler, and recomputesLine() would be false for all of them.
    for (const Column& column : columns)
        recomputes_.push_back(recomputesLine(column));
    editableWhen([] { return true; });
}

LineGrid* LineGrid::recomputeOnArrival() {
    onMove([this] { recomputeCurrent(lines_); });
    onArrival_ = true;
    return this;
}

void LineGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // While the cursor still stands on the cell's row, it is the auditor who leaves, not the grid that follows.
    const int row = previous.row();
    const bool leaves = current.isValid() && previous.isValid() && row == lines_.position() &&
                        state() != EditingState && !form().isRefreshing();
    // Decided before the base class runs, because the cursor may follow to the new row there.
    // Moving from row 3 to row 4 must still recompute row 3, so the update below addresses the
    // line by its saved number.
    const bool recomputes = leaves && (recomputes_[previous.column()] || (onArrival_ && current.row() == row));
    Grid::currentChanged(current, previous);
    if (recomputes)
        form().attempt([&] { lines_.updateAll([row](Records& lines) { compute_aud_miles_fuel(lines[row]); }); });
}

void LineGrid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Moves down instead of opening the cell, so repeated Enter runs down an entry column and each
    // cell left recomputes its line.
    if (enter && state() != EditingState && currentIndex().isValid() && recomputes_[currentIndex().column()])
        setCurrentIndex(moveCursor(MoveDown, Qt::NoModifier));
    else
        Grid::keyPressEvent(event);
}

} // namespace ordavo::ifta
