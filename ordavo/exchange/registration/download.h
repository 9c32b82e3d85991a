#pragma once

#include "ordavo/core/error.h"
#include "ordavo/store/store.h"

namespace ordavo::exchange {

/// Runs `work`, and names the line in any Error that it throws.
void atLine(int number, const std::function<void()>& work);

/// One line of a tab-separated download, as a row of its staging table.
struct DownloadLine {
    int number;
    Record row;
    /// A value in a number column that is no number. Heading lines may have one; lines of figures may not.
    QString notANumber;
    /// Its cells, empty ones at its end included, and those up to the last that holds something.
    int cells = 0;
    int filled = 0;
    /// Whether a line end follows it. Only the last line of a file can lack one, and then the file may have been cut
    /// short inside it.
    bool ended = true;

    QString text(FieldName field) const { return row.text(field).trimmed(); }

    // These throw Error for a line or a value that is not what they ask for.
    /// The line has the first `columns` columns of its table and nothing after them. Empty cells after them may be
    /// there or not; of the layout's own columns, the last `mayLackEmpty` may be left off when empty, though not at the
    /// end of a file that may have been cut short there.
    void requireColumns(int columns, int mayLackEmpty = 0) const;
    /// All of its table's columns.
    void requireColumns() const { requireColumns(int(row.table().fields().size())); }
    /// For a line of no kind that the inload reads: at the end of the file, without its line end, one that is only the
    /// beginning of the first cell of such a kind, such as "SC" of "SCHDL", is what is left of a line cut short.
    void requireUncut(const QStringList& firstCells) const;
    void requireNumbers() const;
    /// Two letters.
    QString jurisdiction(FieldName field) const;
};
using Download = std::vector<DownloadLine>;

/// Reads the file, and makes its lines the only rows of the staging table.
Download stageDownload(Store& store, std::string_view stagingTable, const QString& path);

void forEachLine(const Download& download, const std::function<void(const DownloadLine&)>& visit);

// These throw Error for a text that is not what they ask for.
/// Four digits.
int readYear(const QString& text);
/// A blank text gives the empty date.
QDate readDate(const QString& text, const QString& format);

} // namespace ordavo::exchange
