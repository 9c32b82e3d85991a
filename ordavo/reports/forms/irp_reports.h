#pragma once

#include "ordavo/reports/forms/report_picker.h"

// The papers of a registration audit, in the order in which they are produced. Their runs must add the registration
// (irp/paper_data.h) to the data.

namespace ordavo::reports {

std::span<const Report> irpReports();
std::span<const Document> irpDocuments();

} // namespace ordavo::reports
