/*
 * Lays out the pages of check boxes for a registration audit and turns what is ticked into papers
 * and letters. Each box carries a choice such as "report22", and that string alone links it to its
 * entry in irpReports or irpDocuments. A press of an output button reaches printreport, which
 * wraps the run so that the registration is in its data, produces the papers and then, from one
 * page only, the letters.
 */
#include "ordavo/reports/forms/irp_picker.h"

#include "ordavo/reports/forms/irp_reports.h"
#include "ordavo/reports/irp/paper_data.h"

namespace ordavo::reports {
namespace {

// Index, counted from 0, of the page of letters in irpPages. It must follow that page if pages are
// added or moved, since printreport compares it with the current tab.
constexpr int lettersPage = 3;

ReportPage papers(const QString& caption, std::vector<ReportBox> boxes) {
    return {.caption = caption, .boxes = std::move(boxes), .note = "*  These reports are required."};
}

// A hidden box gets no check box but stays in its page's list, so Select All still ticks it; that
// is how report12 can be produced without being shown. Choices must be unique across the pages,
// because ticks and captions are kept by choice.
std::vector<ReportPage> irpPages() {
    return {
        papers("  Pre-Audit  ", {{"Engagement Letter *", "report1"},
                                 {"30 Day Waiver *", "report2"},
                                 {"Check List", "report3"},
                                 {"Carrier Contact Sheet", "report4"},
                                 {"Records Requirements Sheet", "report5"},
                                 {"Auditor's Summary Report & Evaluation of Operational Records *", "report6"},
                                 {"Internal Control Evaluation", "report7"},
                                 {"Sampling Methodology Agreement *", "report8"},
                                 {"Taxpayer Summary Information", "report9"},
                                 {"Opening Conference Questionaire *", "report10"},
                                 {"Audit Log", "report11"}}),
        papers("  Workpapers  ", {{.caption = "Summary of Supplements", .choice = "report12", .hidden = true},
                                  {"List of Vehicles", "report13"},
                                  {"Trip Mileage Survey *", "report14"},
                                  {"Gap Miles Survey *", "report15"},
                                  {"Road Fuel Survey", "report16"},
                                  {"Vehicle Charting Schedule *", "report17"},
                                  {.caption = "MPG Survey invisible", .choice = "report18", .hidden = true},
                                  {"Odometer Summary", "report18a"},
                                  {.caption = "IRP Reported to IFTA Reported", .choice = "report19", .tabStop = false},
                                  {"Vehicle Penalties", "report20"},
                                  {"Verified Miles Listing", "report37"}}),
        papers("  End of Audit  ", {{.caption = "IRP Netting", .choice = "report21", .tabStop = false},
                                    {"Audit Summary - Computes Penalty *", "report22"},
                                    {"Tax Due Schedule *", "report23"},
                                    {"Comments *", "report24"},
                                    {"Exhibit A  *", "report25"},
                                    {"Closing Conference *", "report26"},
                                    {"State Transmittal Cover Sheet", "report27"}}),
        {.caption = "Norvania",
         .boxes = {{"IRP Proposed Refund", "report30"},
                   {"IRP Final Refund", "report33"},
                   {"IRP Proposed Assessment", "report31"},
                   {"IRP Final Assessment", "report34"},
                   {"IRP No Change", "report32"},
                   {"IRP Cover Sheet", "report35"},
                   {"IRP Index", "report36"},
                   {"IRP Field Summary", "report40"},
                   {"IRP Final Assessment Resolved", "report41"},
                   {"IRP Final Assessment Unresolved", "report42"},
                   {"IRP Final No Change", "report43"}},
         .hasSelectButtons = false},
    };
}

} // namespace

// With the rate cleared on opening, one left in the context earlier cannot reach this audit's
// bill. choosePenaltyRate fills it when report22 needs it.
IrpPicker::IrpPicker(const Opening& opening) : ReportPicker(opening, "QZ  Ordavo - Audit Reports", irpPages()) {
    context().girppenaltyrate = 0;
}

// Clears the rate again, so that it does not outlive the form in the shared context.
IrpPicker::~IrpPicker() {
    context().girppenaltyrate = 0;
}

void IrpPicker::printreport(const ReportRun& plainRun) {
    // Ticked papers are produced whichever page is in front, but ticked letters only while their
    // own page is. The page is read before the papers run, as these can open other forms.
    const bool withLetters = pages().currentIndex() == lettersPage;
    // The registration is added afresh each time a paper asks for its data. It gets the year kept
    // from opening, because report22 makes another year current in the context.
    const ReportRun run =
        plainRun.adding([this](print::PrintData& data) { addRegistration(data, store(), context(), currentYear_); });
    produceTicked(run, irpReports());
    // The letters use the same wrapped run and come after the papers, so they read the taxpayer as
    // report22 left it, with its new print date.
    if (withLetters)
        makeTicked(irpDocuments(), [&] { return run.data().select("v_taxpayer"); });
}

} // namespace ordavo::reports
