#pragma once

#include "ordavo/reports/forms/report_picker.h"

namespace ordavo::reports {

/// `auditreportqz`: the workpapers, closing papers and letters of a fuel-tax audit.
class IftaPicker : public ReportPicker {
public:
    explicit IftaPicker(const Opening& opening);

protected:
    void printreport(const ReportRun& run) override;
};

} // namespace ordavo::reports
