#pragma once

#include "ordavo/core/record.h"

#include <QStringList>

// The three shapes of sheet that Ordavo writes. Each writes the rows in their order, and throws Error.

namespace ordavo::print {

struct SheetColumn {
    QString heading;
    std::string field;
    QString format = {}; ///< A picture such as "999,999.99", or "digits" for a date as yyyymmdd.
};
using SheetColumns = std::vector<SheetColumn>;

/// The title in A1, the headings in row 3 and the rows from row 5.
void writeListing(const QString& path, const QString& title, const SheetColumns& columns, const Records& rows);

/// Five centred lines in D2 to D6, the headings in row 7 and the rows from row 10.
void writeSummary(const QString& path, const QStringList& block, const SheetColumns& columns, const Records& rows);

enum class SheetFile { Workbook, Excel2 };

/// The fields' names in row 1 and the rows from row 2.
void writeFields(const QString& path, const std::vector<std::string>& fields, const Records& rows,
                 SheetFile file = SheetFile::Workbook);

} // namespace ordavo::print
