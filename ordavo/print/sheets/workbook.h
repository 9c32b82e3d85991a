#pragma once

#include "ordavo/print/expression/format.h"

#include <map>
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
    /// The same as an Excel 2.0 worksheet, the oldest of Excel's files, which every spreadsheet still reads. It keeps
    /// the texts, numbers, dates and number formats, but no styles: at most 16,384 rows and 256 columns, and texts of
    /// up to 255 characters in Windows' Latin-1. Throws Error.
    void saveAsExcel2(const QString& path) const;

private:
    struct Cell {
        int row, column;
        QString text; ///< What the cell shows.
        Style style;
        std::optional<double> number;
        QString numberFormat;
    };
    /// Each column's width in characters, from its widest text: titles run over their empty neighbours.
    std::map<int, qsizetype> fittedWidths() const;

    std::vector<Cell> cells_;
};

} // namespace ordavo::print
