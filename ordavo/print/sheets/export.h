#pragma once

#include "ordavo/print/sheets/sheet.h"

namespace ordavo {
class WorkForm;
}

// A form's Excel buttons. The workbook goes into the workbooks folder, named after the current audit; a failure is
// reported to the auditor and gives false.

namespace ordavo::print {

struct ListingSheet {
    QString fileName; ///< After the federal id and "_": "TripInfo.XLS".
    QString title;    ///< Before the carrier's name: "Trip Info. for ".
    SheetColumns columns;
};

/// Asks first, and opens the workbook afterwards.
bool exportListing(WorkForm& form, const ListingSheet& sheet, const Records& rows);

struct SummarySheet {
    QString suffix; ///< After the carrier's name: "_mpgsurvey".
    QString title;
    QString subtitle; ///< Without one, the carrier's trade name gets a line instead.
    SheetColumns columns;
};

/// Says where the workbook is.
bool exportSummary(WorkForm& form, const SummarySheet& sheet, const Records& rows);

/// Asks where to create the workbook, and writes the fields under their own names. A name typed without an extension
/// gets ".xls", and replaces a file only when the auditor agrees.
bool exportFields(WorkForm& form, const std::vector<std::string>& fields, const Records& rows,
                  SheetFile file = SheetFile::Workbook);

} // namespace ordavo::print
