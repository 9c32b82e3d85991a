#pragma once

#include "ordavo/reports/forms/report_picker.h"

// The workpapers that both pickers prepare alike.

namespace ordavo::reports {

/// `ReportRun::file` or `ReportRun::stored`.
using PutOut = decltype(&ReportRun::file);

Produce tripMileageSurvey(PutOut putOut);
/// Asks for the sample periods first.
Produce odometerSummary(PutOut putOut);

} // namespace ordavo::reports
