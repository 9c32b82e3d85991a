#pragma once

#include "ordavo/ui/grid/grid.h"

namespace ordavo::ifta {

Column entryColumn(const QString& heading, const char* field, const QString& mask);

/// Jurisdiction lines with their adjustments. Leaving an entry cell, changed or not, recomputes its line and stores it;
/// only a column with a handler of its own is exempt.
class LineGrid : public Grid {
public:
    LineGrid(WorkForm& form, Cursor& lines, const Columns& columns);

    /// Recomputes a line, too, when the auditor moves onto it or along it.
    LineGrid* recomputeOnArrival();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Cursor& lines_;
    std::vector<bool> recomputes_; ///< By column.
    bool onArrival_ = false;
};

} // namespace ordavo::ifta
