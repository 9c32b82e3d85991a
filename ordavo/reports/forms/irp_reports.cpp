/*
 * Holds the table that links each choice of the registration picker to the function producing its
 * paper, and the table of its letters. Simple papers are built by over, forms and byPeriod, which
 * return a function that selects one row set and puts out its layouts. The others have functions
 * of their own, which may first open a prompt; the prompt leaves its answers in the shared
 * context, where the row preparation after it finds them. So the prompt must come before the data
 * is filtered or computed. Papers that cover a base period go through ofBasePeriod, which narrows
 * the registration years.
 */
#include "ordavo/reports/forms/irp_reports.h"

#include "ordavo/irp/billing.h"
#include "ordavo/reports/forms/survey_reports.h"
#include "ordavo/reports/irp/fee_rows.h"
#include "ordavo/reports/irp/paper_data.h"
#include "ordavo/reports/irp/vehicle_rows.h"
#include "ordavo/reports/row_sets.h"
#include "ordavo/reports/survey_rows.h"
#include "ordavo/store/store.h"
#include "ordavo/survey/irp_comparison.h"

namespace ordavo::reports {
namespace {

using print::PrintData;

// The returned function keeps its own copies of the set and the layouts, since it is stored in a
// static table and runs long after this call. The data is fetched once, so layouts that belong
// together, such as "irptpeval1" and "irptpeval2", show the same rows.
Produce over(const QString& set, const QStringList& layouts) {
    return [=](const ReportRun& run) {
        const PrintData data = run.data().select(set);
        for (const QString& layout : layouts)
            run.stored(layout, data);
    };
}

Produce forms(const QStringList& layouts) {
    return over("v_taxpayer", layouts);
}

/// For rows that keep their miles by quarter or month.
Produce byPeriod(const QString& set, const QString& layout) {
    // The column labels depend on the first period in the registration profile. Without a profile
    // row, periodLabels gets an empty string.
    return [=](const ReportRun& run) {
        const Records profile = run.rowsOf("v_taxpayer_irp");
        const QString firstPeriod = profile.empty() ? QString() : profile.front().text("firstperiod");
        run.stored(layout, run.data().select(set).add("alabel", periodLabels(firstPeriod)));
    };
}

void engagementLetter(const ReportRun& run) {
    PrintData data = run.data().select("v_taxpayer");
    addEngagementText(data);
    run.stored("engltHd", data);
}

// Needs a taxpayer row, because the audit's two dates decide which years are listed. The same
// years go to vehiclesByYear and to the headings yr1 to yr3, so columns and headings agree.
void listOfVehicles(const ReportRun& run) {
    const Record audit = run.rowsOf("v_taxpayer").at(0);
    const ListedYears years = listedYears(audit.date("irp_begdate"), audit.date("irp_enddate"));
    PrintData data = run.over("ctrucks", vehiclesByYear(run.store, run.context, years, run.form.desktop().today()));
    run.stored("irpvehlist", data.set("yr1", years[0]).set("yr2", years[1]).set("yr3", years[2]));
}

void gapMilesSurvey(const ReportRun& run) {
    run.stored("gaps", run.over("v_if_mlsrv", run.rowsOf("v_if_mlsrv")));
}

// Puts out two layouts, the purchases first by themselves and then by return, each with rows of
// its own.
void roadFuelSurvey(const ReportRun& run) {
    run.stored("roadfsur", run.over("v_if_fuelpftspjurqz", roadPurchases(run.store, run.context)));
    run.stored("roadfs2", run.over("t_fuelp", purchasesByReturn(run.store, run.context)));
}

/// The picker's comparison of the registration miles with the fuel-tax miles: it asks for the period itself.
namespace irpiftacomp {

// The form fills the base period in the context, so it has to close before the comparison is made.
Records calc(WorkForm& picker) {
    picker.inform("You should run this report by one record year.", "Please Note.");
    picker.openForm("setirprange");
    return survey::compareIrpWithIfta(picker.store(), picker.context());
}

} // namespace irpiftacomp

// The comparison is made once and sorted twice, by year and then by jurisdiction. Calling calc for
// each layout would put its notice and its prompt to the auditor twice.
void reportedToIfta(const ReportRun& run) {
    const Records miles = irpiftacomp::calc(run.form);
    run.stored("irpifta", run.over("irpifta", sorted(miles, "recyearend, jur")));
    run.stored("irpiftajur", run.over("irpifta", sorted(miles, "jur, recyearend")));
}

/// The data in which `v_ir_yr` and `v_ir_yrjr2` hold only the years of the base period.
PrintData ofBasePeriod(const ReportRun& run) {
    // Works on a fresh copy of the data, so the rows in the store stay as they are. Each set keeps
    // its shape when its rows are replaced. The period is read from the context, so a caller must
    // have asked for it by then.
    PrintData data = run.data();
    for (const char* set : {"v_ir_yr", "v_ir_yrjr2"}) {
        const auto [rows, shape] = data.rowSet(set);
        data.add(set, filtered(rows, [&](const Record& row) { return irp::liesInBasePeriod(row, run.context); }),
                 shape);
    }
    return data;
}

// For papers that need only the period. auditSummary does not use it, as it must store the bill
// between the prompt and the reading of the data.
PrintData askBasePeriod(const ReportRun& run) {
    run.form.openForm("setirprange");
    return ofBasePeriod(run);
}

// Both layouts read v_temp: first the single lines with their state names, then the fees by
// jurisdiction drawn from those same lines. The second select replaces the first, so each layout
// must be put out before the next selection.
void netting(const ReportRun& run) {
    PrintData data = askBasePeriod(run);
    const Records lines = sorted(data.rowSet("v_ir_yrjr2").rows, "regyearbeg, jur, irpaccnt, supplimentno");
    const Records named = withStateNames(lines, data.rowSet("states").rows);
    data.add("v_ir_yrjr2", lines);
    run.stored("irpnetting", data.select("v_temp", sorted(named, "regyearbeg, jur")));
    run.stored("irpnettingsum", data.select("v_temp", feesByJurisdiction(named)));
}

// A rate above 0 in stateinfo is taken without asking: a stored 10 goes straight into
// girppenaltyrate. With a stored 0, or no stateinfo row, the auditor is asked.
void choosePenaltyRate(const ReportRun& run) {
    const auto settings = run.store.first(Query("stateinfo"));
    if (settings && settings->number("irppenaltyrate") > 0)
        run.context.girppenaltyrate = settings->number("irppenaltyrate");
    else
        run.form.openForm("setirppenalty");
}

// The rate and the period are settled first, because the billing is given the context that holds
// them.
void auditSummary(const ReportRun& run) {
    choosePenaltyRate(run);
    run.form.openForm("setirprange");
    Records bill;
    // Bill and print date are stored together or not at all. The prompts come before the
    // transaction, so it is not held open while the auditor types. This happens for Preview as
    // well as for Print, and a layout that fails later does not undo it.
    run.store.transaction([&] {
        bill = irp::createbilling(run.store, run.context);
        run.stampPrintDate();
    });
    // The data is read only now, after the transaction, so that it includes what the billing has
    // stored.
    run.stored("qzirpinv1", ofBasePeriod(run).select("billing", bill));
}

// The lines pass through homeFirst and classified before the sort, whose last keys are ordrtype
// and thisstate. The layout is one that comes with the program, hence file and not stored.
void taxDueSchedule(const ReportRun& run) {
    PrintData data = askBasePeriod(run);
    const Records lines = classified(homeFirst(data.rowSet("v_ir_yrjr2").rows, run.context.gownerjur));
    run.file("qzirptaxdue",
             data.select("v_ir_yrjr2", sorted(lines, "yearendingdatejr, supplimentno, ordrtype, thisstate")));
}

void exhibitA(const ReportRun& run) {
    PrintData data = askBasePeriod(run);
    const Records lines = homeFirst(data.rowSet("v_ir_yrjr2").rows, run.context.gownerjur);
    // The penalty is summed over v_ir_yr after ofBasePeriod has narrowed it, so years outside the
    // period do not count. The layout gets the single lines in v_temp2 and the fees by
    // jurisdiction as its selected rows.
    data.set("girppenalty", sum(data.rowSet("v_ir_yr").rows, "apenalty"))
        .add("v_temp2", sorted(lines, "yearendingdatejr, supplimentno"))
        .select("v_temp", feesByJurisdiction(withStateNames(lines, data.rowSet("states").rows)));
    run.file("qzirpnetallExbA", data);
}

} // namespace

// The table is static because the span returned only points to it. Papers come out in this order
// and not in that of the boxes: report37 is last although its box is among the workpapers. Order
// matters around report22, since the papers after it read the data as the billing left it. A
// ticked choice with no entry here or in irpDocuments produces nothing.
std::span<const Report> irpReports() {
    static const Report reports[] = {
        {"report1", engagementLetter},
        {"report2", forms({"waiver"})},
        {"report3", forms({"tpsetup"})},
        {"report4", forms({"irptpcontal"})},
        {"report5", forms({"irptpdocr"})},
        {"report6", forms({"irptpeval1", "irptpeval2"})},
        {"report7", forms({"irptpice1", "irptpice2"})},
        {"report8", forms({"tpsampm"})},
        {"report9", forms({"irptpinfo"})},
        {"report10", forms({"tpopenc1", "tpopenc2", "tpopenc3", "tpopenc4"})},
        {"report11", forms({"irpaudlog"})},
        {"report12", over("v_ir_yrjr2", {"irpsumm"})},
        {"report13", listOfVehicles},
        {"report14", tripMileageSurvey(&ReportRun::stored)},
        {"report15", gapMilesSurvey},
        {"report16", roadFuelSurvey},
        {"report17", byPeriod("v_trucks", "irpvehchart")},
        {"report18a", odometerSummary(&ReportRun::stored)},
        {"report19", reportedToIfta},
        {"report20", over("v_trucks", {"irpvehpen"})},
        {"report21", netting},
        {"report22", auditSummary},
        {"report23", taxDueSchedule},
        {"report24", forms({"comments"})},
        {"report25", exhibitA},
        {"report26", forms({"irptpclose"})},
        {"report27", forms({"irptransm"})},
        {"report37", byPeriod("v_ir_yrjr2", "irpvermiles4p")},
    };
    return reports;
}

// Letters are made in this order, each from the template named beside its choice. The table is
// static for the same reason as that of the papers.
std::span<const Document> irpDocuments() {
    static const Document documents[] = {
        {"report30", "QZ_IRP_Proposed_Refund.dot"},
        {"report33", "QZ_IRP_Final_Refund.dot"},
        {"report31", "QZ_IRP_Proposed_Assessment.dot"},
        {"report34", "QZ_IRP_Final_Assessment.dot"},
        {"report32", "QZ_IRP_No_Change.dot"},
        {"report35", "QZ_IRP_Coversheet.dot"},
        {"report36", "QZ_IRP_Index.dot"},
        {"report40", "QZ_irp_fieldauditsummary.dot"},
        {"report41", "QZ_IRP_Final_Assessment_Resolved.dot"},
        {"report42", "QZ_IRP_Final_Assessment_Unresolved.dot"},
        {"report43", "QZ_IRP_FINAL_NO_CHANGE.DOT"},
    };
    return documents;
}

} // namespace ordavo::reports
