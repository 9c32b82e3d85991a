/*
 * Times the audit report picker, the check of fuel against trips, and a road fuel survey of at
 * least 500 pages as preview and PDF. All of them work on one large made-up installation, whose
 * store is changed on the way, so the order of the steps matters.
 */
#include "benchmarks/large_survey.h"
#include "benchmarks/measure.h"
#include "ordavo/print/audit_data.h"
#include "ordavo/print/paper.h"
#include "ordavo/print/preview/page_view.h"
#include "ordavo/reports/forms/register.h"
#include "ordavo/reports/ifta/fuel_to_trips.h"
#include "ordavo/reports/survey_rows.h"
#include "ordavo/ui/theme.h"
#include "ordavo/ui/work_form.h"

#include <QApplication>

using namespace ordavo;
using namespace ordavo::reports;

namespace {

template <class Work>
void measure(const std::string& name, double limitInSeconds, Work work) {
    bench::report("reports." + name, bench::medianMilliseconds(3, work) / 1000, limitInSeconds, "s");
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, which reads it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    applyTheme();
    bench::SurveyInstallation large;
    Store& store = large.store;
    Context& context = large.context;
    Workspace& workspace = large.workspace;
    registerForms(workspace);
    // Gathers the audit's data anew at each call, so that work is part of what is timed.
    const auto paper = [&](const QString& layout, const QString& set, Records rows) {
        return print::Paper(layout,
                            print::auditData(store, context, large.desktop.today()).select(set, std::move(rows)));
    };

    measure("open_ifta_picker", 0.5, [&] { workspace.make("auditreportqz", nullptr)->grab(); });

    // One unit's purchases were booked to another that made no trips.
    store.update(ofAudit("if_fuelp", context.gauditid).where("unitno", "7"), {{"unitno", "SPARE"}});
    measure("fuel_to_trips", 0.5, [&] { paper("fueltotrips", "billing", checkFuelToTrips(store, context)); });

    constexpr int purchasesOn500Pages = 16'000, leastPages = 500;
    Records purchases = roadPurchases(store, context);
    // Needs at least 16'000 purchases, as the first iterator may not lie beyond the end.
    purchases.erase(purchases.begin() + purchasesOn500Pages, purchases.end());
    // The rows are copied for each paper, so every run starts from the full list.
    const auto survey = [&] { return paper("qzroadfsur", "v_if_fuelpftspjurqz", purchases); };
    if (survey().pageCount() < leastPages)
        return 1;
    measure("preview_500_pages", 1, [&] { print::PageView(survey()).grab(); });
    measure("pdf_500_pages", 5, [&] { survey().writePdf(large.home.filePath("survey.pdf")); });
}
