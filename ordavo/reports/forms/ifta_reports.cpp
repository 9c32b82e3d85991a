/*
 * Says how each paper of a fuel-tax audit is produced, keyed by the codes of the picker's boxes.
 * `iftaReports` pairs a code with a function that gathers rows and hands them to a named layout;
 * `iftaDocuments` pairs a code with a Word template, and `iftaDocumentData` supplies what the
 * templates read. Most tax figures come from `assessment`, so reports and letters are worked out
 * in the same way. The small functions that return a `Produce` cover papers that differ only in
 * layout and rows.
 */
#include "ordavo/reports/forms/ifta_reports.h"

#include "ordavo/print/sheets/export.h"
#include "ordavo/reports/forms/survey_reports.h"
#include "ordavo/reports/ifta/fuel_to_trips.h"
#include "ordavo/reports/ifta/sample_rows.h"
#include "ordavo/reports/ifta/tax_rows.h"
#include "ordavo/reports/period_texts.h"
#include "ordavo/reports/row_sets.h"
#include "ordavo/reports/survey_rows.h"

namespace ordavo::reports {
namespace {

using print::PrintData;

// Loads the audit again at each call, so a report does not see rows that another one has filtered
// or sorted.
ifta::Audit auditOf(const ReportRun& run) {
    return ifta::Audit::load(run.store, run.context);
}

/// The audit with its returns and their lines, and the summary of what each jurisdiction is owed.
PrintData assessment(const ReportRun& run) {
    const ifta::Audit audit = auditOf(run);
    PrintData data = run.data();
    // The summary needs the `states` rows that `run.data()` already holds, so the data must be
    // made first. One pass gives both the surtax rows and the full rows.
    TaxSummary summary = taxSummary(audit.lines, data.rowSet("states").rows);
    return data.add("v_if_qtr", audit.quarters)
        .add("v_if_jrtax", audit.lines)
        .add("v_pen", penalties(audit))
        .add("v_quarterifta", quarterlyMpg(audit))
        .add("chgtmp2", changes(audit))
        .add("vtaxtmp3", std::move(summary.surtax))
        .add("vtaxtmp4", std::move(summary.all));
}

// Returns a function to be run later, so everything is captured by value. `view` is copied only as
// a pointer and must therefore be a literal or live as long.
Produce overView(const QString& layout, const char* view) {
    return [=](const ReportRun& run) { run.file(layout, run.over(view, run.rowsOf(view))); };
}

Produce overAssessment(const QString& layout, const QString& set) {
    return [=](const ReportRun& run) { run.file(layout, assessment(run).select(set)); };
}

// Like `overAssessment`, but it goes through `stored` instead of `file` and always runs over the
// taxpayer.
Produce storedForm(const QString& layout) {
    return [=](const ReportRun& run) { run.stored(layout, assessment(run).select("v_taxpayer")); };
}

// Produces up to three papers: all purchases, those with a `cattype`, and the purchases by return.
// When no row has a `cattype`, a notice takes the place of the second paper and the third still
// follows.
void roadFuelSurvey(const ReportRun& run) {
    const Records purchases = roadPurchases(run.store, run.context);
    run.file("qzroadfsur", run.over("v_if_fuelpftspjurqz", purchases));
    const Records adjusted = filtered(purchases, [](const Record& row) { return !row.code("cattype").isEmpty(); });
    if (adjusted.empty())
        run.form.inform("No records have an adjustment selection.", "Please note...");
    else
        run.file("qzroadfs3", run.over("v_if_fuelpadj", adjusted));
    run.file("qzroadfs2", run.over("t_fuelp", purchasesByReturn(run.store, run.context)));
}

// Both layouts get the same data. With five tank rows of which two are "TAX PAID", `v_if_bulkp`
// holds two and `v_if_2bulkf` all five.
void bulkFuelAvailability(const ReportRun& run) {
    const Records tanks = sorted(run.rowsOf("v_if_bulkf"), "sampleperiod, bfquarter, purchasedate, bfjur");
    const Records taxPaid =
        filtered(tanks, [](const Record& tank) { return tank.code("taxfreeorpaid") == "TAX PAID"; });
    const PrintData data = run.over("v_if_bulkp", taxPaid).add("v_if_2bulkf", tanks);
    run.stored("bulkfavP", data);
    run.stored("bulkfavF", data);
}

// The factors come first and the combined ones follow in a layout of their own; `tripErrorFactor`
// does the same for trips.
void fuelErrorFactor(const ReportRun& run) {
    run.file("fuel_error_factor", run.over("v_fuel_error_factor", fuelFactors(run.store, run.context)));
    run.file("fuel_error_XX", run.over("v_fuel_error_xx", combinedFuelFactors(run.store, run.context)));
}

void tripErrorFactor(const ReportRun& run) {
    run.file("trip_error_factor", run.over("v_trip_error_factor", tripFactors(run.store, run.context)));
    run.file("trip_error_XX", run.over("v_trip_error_xx", combinedTripFactors(run.store, run.context)));
}

void mpgSurvey(const ReportRun& run) {
    run.file("QZ_mpgperunit", run.over("mpgtemp", milesAndFuelByUnit(run.store, run.context)));
    const Records units = sorted(run.rowsOf("v_if_mpg"), "sampleperiod, retperiod, unitno");
    // One test splits the units, so each lands on exactly one of the last two papers. Of ten units
    // with seven accepted, "mpgvall" shows ten, "mpgsurva" seven and "mpgsurvU" three.
    const auto accepted = [](const Record& unit) { return unit.flag("accmpg"); };
    run.file("mpgvall", run.over("v_if_mpgall", units));
    run.file("mpgsurva", run.over("v_if_mpga", filtered(units, accepted)));
    run.file("mpgsurvU", run.over("v_if_mpgu", filtered(units, std::not_fn(accepted))));
}

void fuelToTrips(const ReportRun& run) {
    run.file("fueltotrips", run.over("billing", checkFuelToTrips(run.store, run.context)));
}

/// The lines quarter by quarter, and then over the whole audit.
Produce reconciliation(const QString& layout, const char* quarterlyOrder) {
    return [=](const ReportRun& run) {
        const Records lines = auditOf(run).lines;
        // Worked out from all lines of the audit, so both layouts get the same answer.
        PrintData data = run.data().set("gonefueltype", hasOneFuelType(lines));
        run.file(layout + "QTR", data.select("v_if_jrtaxqtr", sorted(lines, quarterlyOrder)));
        run.file(layout, data.select("v_if_jrtaxqtr", sorted(lines, "fueltype, jurisdict")));
    };
}

void jurisdictionTaxDue(const ReportRun& run) {
    PrintData data = assessment(run);
    // The rows are copied out, so the selections made on `data` below cannot change them.
    const Records lines = data.rowSet("v_if_jrtax").rows;
    // The sorts by `orderby` all use these rows, joined with the states; the plain lines are
    // sorted by `jurisdict` instead.
    const Records known = withStates(lines, data.rowSet("states").rows);
    run.file("jurtxdueQTR", data.select("v_jurtaxqtr", sorted(known, "fueltype, retperiod, orderby")));
    run.file("jurtxdueQTR2", data.select("v_qtrsurtax", sorted(surtaxLines(lines), "fueltype, retperiod, jurisdict")));
    run.file("jurtxduE", data.select("v_jursumtax1", sorted(known, "fueltype, orderby, retperiod")));
    run.file("jurtxdu2", data.select("v_jursumtax2", sorted(surtaxLines(known), "orderby, retperiod")));
}

void thirtyDayLetter(const ReportRun& run) {
    // The stamp comes before `assessment`, so the letter's data is gathered after the date has
    // been set.
    run.stampPrintDate();
    run.file("thirtyda", assessment(run).select("v_taxpayer"));
}

// Goes to a spreadsheet export and not to a layout, with one row for each of the audited returns.
// The third text of a column is its format, and a column without one, such as the fuel type, is
// given none.
void excelqtrpenalty(const ReportRun& run) {
    print::exportSummary(run.form,
                         {.suffix = "_qtrpenalty",
                          .title = "Quarterly Penalty Summary",
                          .columns = {{"Return Period", "retperiod", "digits"},
                                      {"Fuel Type", "fueltype"},
                                      {"Net Due", "ataxdueh", "9,999,999,999"},
                                      {"Penalty", "aqpenalty", "999,999.99"}}},
                         auditedReturns(auditOf(run)));
}

} // namespace

// The table is static, so the returned span stays valid after the call. A new report needs its row
// here and a box with the same code in the picker. Passing `&ReportRun::file` tells the shared
// survey functions which way to send their output.
std::span<const Report> iftaReports() {
    static const Report reports[] = {
        {"report9", overView("totalrep", "v_if_qtr")},
        {"report10", overView("jurisrep", "v_if_jrtax")},
        {"report11", tripMileageSurvey(&ReportRun::file)},
        {"report12", overView("gaps", "v_if_mlsrv")},
        {"report15", roadFuelSurvey},
        {"report16", bulkFuelAvailability},
        {"report18a", odometerSummary(&ReportRun::file)},
        {"report18b", fuelErrorFactor},
        {"report18c", tripErrorFactor},
        {"report19", mpgSurvey},
        {"report20", fuelToTrips},
        {"report21", reconciliation("sumrytax", "retperiod, fueltype, jurisdict")},
        {"report43a", overAssessment("PENSUM", "v_pen")},
        {"report21a", reconciliation("sumryta2", "fueltype, retperiod, jurisdict")},
        {"report21d", overAssessment("qz_mpganalysis", "v_quarterifta")},
        {"report21e", overAssessment("qz_summary_chgmg", "chgtmp2")},
        {"report22", jurisdictionTaxDue},
        {"report23", storedForm("jacket")},
        {"report24", thirtyDayLetter},
        {"report26", overView("comments", "v_taxpayer")},
        {"report27", storedForm("auditdat")},
        {"report28", storedForm("endingqu")},
        {"report29", storedForm("refund")},
        {"report51", excelqtrpenalty},
        {"report50", overAssessment("QZ_iftaxdue", "vtaxtmp4")},
    };
    return reports;
}

// No code here occurs in `iftaReports` too, so a ticked box gives either a report or a document.
// Adding a code to both tables would produce both.
std::span<const Document> iftaDocuments() {
    static const Document documents[] = {
        {"report30", "QZ_EngagementConfirmation.dot"},
        {"report31", "QZ_SamplingAgreement.dot"},
        {"report32", "QZ_Waiver.dot"},
        {"report33", "QZ_IFTA_No_Change.dot"},
        {"report34", "QZ_IFTA_Proposed_Refund.dot"},
        {"report34a", "QZ_IFTA_FinalRefund.dot"},
        {"report35", "QZ_IFTA_Proposed_Assessment.dot"},
        {"report37", "QZ_IFTA_Final_Assessment.dot"},
        {"report37a", "QZ_IFTA_Final_Assessment_Resolved.dot"},
        {"report37b", "QZ_IFTA_Final_Assessment_Unresolved.dot"},
        {"report38", "QZ_Inter_Jurisdictional.dot"},
        {"report39", "QZ_PreliminaryFindings.dot"},
        {"report42", "QZ_IFTA_Index.dot"},
        {"report43", "QZ_IFTA_COVERSHEET.dot"},
        {"report44a", "QZ_ifta_fieldauditsummary.dot"},
        {"report45", "QZ_Auditor_Comments.dot"},
        {"report46", "QZ_Auditor_Comments_Internal.dot"},
        {"report52", "QZ_IFTA_FINAL_NO_CHANGE.DOT"},
    };
    return documents;
}

// Gathers one set of data for all the documents, whichever of them are ticked. A bookmark that
// needs further rows must have them added here under the name it reads. Note that `v_if_2bulkf` is
// filled from the view `v_if_bulkf`, here in the order in which the rows arrive and not sorted as
// in `bulkFuelAvailability`.
PrintData iftaDocumentData(const ReportRun& run) {
    PrintData data = assessment(run).select("v_taxpayer");
    // These views are added under their own names, without filtering or sorting.
    for (const char* view : {"v_if_mlsrv", "v_if_fuelp", "v_ir_yr"})
        data.add(view, run.rowsOf(view));
    // The index lists the papers as the audit index numbers them.
    data.add("aindexstatic", run.store.load(Query("aindexstatic").orderBy("lineno")))
        .add("v_if_2bulkf", run.rowsOf("v_if_bulkf"))
        .add("v_jurisdictions", jurisdictionTotals(data.rowSet("v_if_jrtax").rows))
        .add("v_trip_error_factor", tripFactors(run.store, run.context))
        .add("v_fuel_error_factor", fuelFactors(run.store, run.context));
    // The period texts are written into `data` itself, so this must come before the return.
    setPeriodTexts(data, run.rowsOf("v_ir_yr"));
    return data;
}

} // namespace ordavo::reports
