#pragma once

#include "ordavo/core/error.h"
#include "ordavo/core/file_layout.h"
#include "ordavo/store/store.h"

namespace ordavo::exchange {

/// Runs `work`, and names the line in any Error that it throws.
void atLine(int number, const std::function<void()>& work);

/// A tab-separated download as it was read, each line split into its cells.
struct Download {
    std::vector<SplitLine> lines;
    /// Whether its last line has its line end, as a file that was not cut inside that line has.
    bool endsInLineEnd = true;
};

/// Reads the file, and makes its lines the only rows of the staging table, their cells filling its fields in order.
Download stageDownload(Store& store, std::string_view stagingTable, const QString& path);

/// Holds the whole download against its layout, and throws an Error that names the line, the cell and what is wrong.
/// The lines point into `layout`.
CheckedLines checkDownload(const FileLayout& layout, const Download& download);

void forEachLine(const CheckedLines& lines, const std::function<void(const CheckedLine&)>& visit);

// Cell kinds for the fields that a download's cells are stored in: of their width, or whole digits, and a number not
// below 0 where the field's box takes no minus.
CellKind textFor(std::string_view table, FieldName field);
CellKind numberFor(std::string_view table, FieldName field);

} // namespace ordavo::exchange
