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

    QString text(FieldName field) const { return row.text(field).trimmed(); }

    // These throw Error for a value that is not what they ask for.
    void requireNumbers() const;
    QString jurisdiction(FieldName field) const;
};
using Download = std::vector<DownloadLine>;

/// Reads the file, and makes its lines the only rows of the staging table.
Download stageDownload(Store& store, std::string_view stagingTable, const QString& path);

void forEachLine(const Download& download, const std::function<void(const DownloadLine&)>& visit);

// These throw Error for a text that is not what they ask for.
int readYear(const QString& text);
/// A blank text gives the empty date.
QDate readDate(const QString& text, const QString& format);

} // namespace ordavo::exchange
