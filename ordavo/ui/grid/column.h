#pragma once

#include "ordavo/core/record.h"

#include <functional>

namespace ordavo {

/// One column of a grid: `{"Miles", "totmiles", "999,999,999"}`, or with designators for anything more.
struct Column {
    QString heading;
    std::string field; ///< With `value`, only the column's name.
    QString mask;      ///< As for a text box.

    /// Worked out from the row instead of read from a field.
    std::function<Value(const Record&)> value;
    /// A logical field is a check box; a field with `choices` is a drop-down list.
    bool editable = false;
    QStringList choices;
    /// After the auditor has changed the cell. The row is current and its edit pending.
    std::function<void()> edited;
    /// Why a value typed into the row's cell is refused, beyond what its field takes; nothing when it is taken. The
    /// cell then keeps the text to be corrected, as for a text that is no value of the field.
    std::function<std::optional<QString>(const Record& row, const Value& typed)> refuses;
    /// Summed in a totals row under the grid.
    bool total = false;
    /// What clicking the heading sorts by, as for Cursor::setOrder.
    std::string order;
    /// In place of `order`.
    std::function<void()> headingClicked;
    QString tip;
    /// In characters; 0 lets the field and the heading decide.
    int width = 0;
    /// Measured over the first thousand rows rather than the first hundred: for names, in a list seldom longer. The
    /// rows of a longer list are read as they are shown, and reading them all to measure them would take seconds.
    bool fitsLongList = false;
    /// For figures that are typed from top to bottom: Enter and Tab both move to the cell below.
    bool goesDown = false;
};

using Columns = std::vector<Column>;

} // namespace ordavo
