#pragma once

#include "ordavo/reports/forms/report_picker.h"

// The papers of a fuel-tax audit, in the order in which they are produced.

namespace ordavo::reports {

std::span<const Report> iftaReports();
std::span<const Document> iftaDocuments();

/// What the documents may read; docs/reports.md lists it.
print::PrintData iftaDocumentData(const ReportRun& run);

} // namespace ordavo::reports
