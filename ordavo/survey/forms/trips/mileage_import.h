#pragma once

#include "ordavo/survey/forms/trips/outside_program.h"
#include "ordavo/survey/mileage_reports.h"
#include "ordavo/ui/work_form.h"

#include <QTimer>

#include <set>

namespace ordavo::survey {

/// Takes the current trip's miles from an outside mileage program: starts the program, watches the clipboard until the
/// auditor has copied its report, and reads that into the trip.
class MileageImport {
public:
    MileageImport(WorkForm& form, Cursor& trips);

    void bringUp(MilesSource program);

private:
    void await(ReportKind kind);
    void poll();
    void take(ReportKind kind, const QString& text);
    void addfrompcmiler(const QString& text);
    void addfrommilemaker(const QString& text);
    MileageReport inAuditsCodes(MileageReport report) const;
    /// Announces the report's jurisdictions that the trip's quarter lacks, and gives those that are to be added.
    QStringList chkjur(const MileageReport& report);
    /// False, with nothing changed, when that fails.
    bool storeReport(const MileageReport& report, const QStringList& missing);

    WorkForm& form_;
    Cursor& trips_;
    OutsideProgram pcMiler_, mileMaker_;
    std::set<ReportKind> awaited_;
    QTimer timer_;
    /// Goes back on the clipboard in place of a report, so that the next report is recognised as new.
    QString savedText_;
};

} // namespace ordavo::survey
