/*
 * Builds the producers of two survey workpapers, with the way of putting out their layouts left to
 * the caller. The registration table passes ReportRun::stored, so its layouts come from the table
 * reports.
 */
#include "ordavo/reports/forms/survey_reports.h"

#include "ordavo/reports/survey_rows.h"

namespace ordavo::reports {

Produce tripMileageSurvey(PutOut putOut) {
    return [=](const ReportRun& run) {
        (run.*putOut)("milmiss", run.over("v_tripsumm", tripSummary(run.store, run.context)));
        (run.*putOut)("milmsum", run.over("v_trip3", tripsByJurisdiction(run.store, run.context)));
    };
}

Produce odometerSummary(PutOut putOut) {
    // The prompt comes first, because odometerTrips is given the context that holds its answers.
    return [=](const ReportRun& run) {
        run.form.openForm("sprange");
        (run.*putOut)("irpodom", run.over("v_odom", odometerTrips(run.store, run.context)));
    };
}

} // namespace ordavo::reports
