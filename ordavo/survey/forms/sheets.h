#pragma once

#include "ordavo/ui/work_form.h"

/// The surveys' "Export ... to Excel" buttons.
namespace ordavo::survey {

/// Runs a workbook program: `tripinfo`, `tripdetail`, `fuelpur` or `excelmpgsurvey`. It takes its rows, in their
/// present order, from the form's cursors. Without a `fileName` the program makes up its own.
void writeSheet(WorkForm& form, const QString& program, const QString& fileName = {});

/// Asks whether so many rows are to be exported, then writes them to the audit's FEDID, "_" and `fileSuffix`.
void offerListingSheet(WorkForm& form, const QString& program, const QString& fileSuffix, int rowCount);

} // namespace ordavo::survey
