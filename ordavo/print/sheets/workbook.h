#pragma once

#include "ordavo/print/expression/format.h"

#include <vector>

namespace ordavo::print {

/// A workbook of one sheet, "Sheet1". Rows and columns count from 0.
class Workbook {
public:
    enum class Style { Plain, Title, ColumnHeading, CentredAcross };

    /// Always a text cell, whatever it begins with.
    void setText(int row, int column, const QString& text, Style style = Style::Plain);
    /// Numbers and dates stay numbers and dates, shown as the format would write them; all else becomes its text.
    void setValue(int row, int column, const Value& value, const Format& format);

    /// Fits the columns to their contents and replaces the file. Throws Error.
    void save(const QString& path) const;

private:
    struct Cell {
        int row, column;
        QString text; ///< What the cell shows.
        Style style;
        std::optional<double> number;
        QString numberFormat;
    };
    std::vector<Cell> cells_;
};

} // namespace ordavo::print
