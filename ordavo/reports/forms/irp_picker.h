#pragma once

#include "ordavo/reports/forms/report_picker.h"

namespace ordavo::reports {

/// `irpreportqz`: the questionnaires, workpapers, bill and letters of a registration audit.
class IrpPicker : public ReportPicker {
public:
    explicit IrpPicker(const Opening& opening);
    ~IrpPicker() override;

protected:
    void printreport(const ReportRun& run) override;

private:
    /// As it was on opening: billing makes another year current.
    QString currentYear_ = context().gyearirpid;
};

} // namespace ordavo::reports
