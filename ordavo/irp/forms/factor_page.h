#pragma once

#include "ordavo/ui/grid/grid.h"

namespace ordavo::irp {

/// The page on which the auditor builds the trip error factors, marks them and transfers them to the years.
class FactorPage : public QWidget {
public:
    FactorPage(WorkForm& form, Cursor& years);

    /// Forgets a row that was appended and never typed in.
    void dropEmptyRow();

private:
    Columns factorColumns();
    QLayout* buttons();
    void appendFactor();
    void markOrUnmarkAll();
    void rebuild();
    void combine();
    void transfer();
    void reset();
    void refuse(const QString& reason);

    WorkForm& form_;
    Cursor& years_;
    Cursor& factors_;
    QString emptyRowKey_;    ///< Of an appended row, until something is typed in it.
    bool allMarked_ = false; ///< By the last click on the heading "Apply?".
};

} // namespace ordavo::irp
