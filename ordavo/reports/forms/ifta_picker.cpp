/*
 * Builds the pages of boxes for a fuel-tax audit and, on printing, turns the ticked ones into
 * papers. Two pages are adapted from the standard ones and a third is written out here. The
 * `choice` codes are the link to ifta_reports.cpp, whose tables say what each code produces.
 */
#include "ordavo/reports/forms/ifta_picker.h"

#include "ordavo/reports/forms/ifta_reports.h"

#include <algorithm>

namespace ordavo::reports {
namespace {

// The choice must be on the page, since the result is used without a check.
ReportBox& boxOf(ReportPage& page, const QString& choice) {
    return *std::ranges::find(page.boxes, choice, &ReportBox::choice);
}

// The place is found by code and not by number, so earlier insertions do not shift later ones. A
// code that is not found puts the boxes at the end.
void insertBefore(ReportPage& page, const QString& choice, std::initializer_list<ReportBox> boxes) {
    page.boxes.insert(std::ranges::find(page.boxes, choice, &ReportBox::choice), boxes);
}

// Works on its own copy of the page. Afterwards report18a, report18b and report18c stand in that
// order just before report19.
ReportPage workpapers(ReportPage page) {
    page.caption = "  Workpapers  ";
    boxOf(page, "report21").caption = "Mileage Reconciliation";
    insertBefore(
        page, "report19",
        {{"Odometer Summary", "report18a"}, {"Fuel Error Factor", "report18b"}, {"Trip Error Factor", "report18c"}});
    insertBefore(page, "report21", {{"Check Fuel to Trips", "report20"}});
    insertBefore(page, "report22",
                 {{"Fuel Reconciliation", "report21a"},
                  {.caption = "MPG Analysis", .choice = "report21d", .selectable = false},
                  {.caption = "Change in Miles or Gallons", .choice = "report21e", .selectable = false}});
    return page;
}

ReportPage endOfAudit(ReportPage page) {
    page.caption = "  End of Audit  ";
    // Hidden boxes stay on the page, so looking up their codes still works.
    boxOf(page, "report24").hidden = true;
    boxOf(page, "report25").hidden = true;
    page.boxes.push_back({"Quarterly Penalty", "report51"});
    return page;
}

// Here report50 and report43a are found in `iftaReports`; the other boxes name Word templates in
// `iftaDocuments`.
ReportPage homeJurisdiction() {
    return {.caption = "Norvania",
            .boxes = {{"Confirmation Letter", "report30"},
                      {"Sampling Agreement", "report31"},
                      {"Waiver", "report32"},
                      {"Preliminary Audit Findings", "report39"},
                      {"Audit Summary - Exhibit A", "report50"},
                      {"Penalty Summary", "report43a"},
                      {"Aud1 - Field Audit Summary", "report44a"},
                      {"Auditor Comments", "report45"},
                      {"Auditor Comments Internal", "report46"},
                      {"Inter Jurisdictional Report", "report38"},
                      {"IFTA No Change", "report33"},
                      {"IFTA Final No Change", "report52"},
                      {"IFTA Proposed Refund", "report34"},
                      {"IFTA Final Refund", "report34a"},
                      {"IFTA Proposed Assessment", "report35"},
                      {"IFTA Final Assessment", "report37"},
                      {"IFTA Final Assessment Resolved", "report37a"},
                      {"IFTA Final Assessment Unresolved", "report37b"},
                      {"Cover Sheet", "report43"},
                      {"Index Page", "report42"}},
            .hasSelectButtons = false};
}

/// The standard first page, "Pre Audit", has no use here.
std::vector<ReportPage> iftaPages() {
    // Pages are taken by position, so this depends on the order in which `standardReportPages`
    // returns them.
    const std::vector<ReportPage> standard = standardReportPages();
    return {workpapers(standard[1]), endOfAudit(standard[2]), homeJurisdiction()};
}

} // namespace

IftaPicker::IftaPicker(const Opening& opening) : ReportPicker(opening, "QZ   Ordavo - Audit Reports", iftaPages()) {}

// The reports come before the documents. The documents' data is passed as a function, so it is not
// put together here but when `makeTicked` asks for it.
void IftaPicker::printreport(const ReportRun& run) {
    produceTicked(run, iftaReports());
    makeTicked(iftaDocuments(), [&] { return iftaDocumentData(run); });
}

} // namespace ordavo::reports
