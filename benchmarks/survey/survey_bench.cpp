#include "benchmarks/large_survey.h"
#include "benchmarks/measure.h"
#include "ordavo/survey/forms/register.h"
#include "ordavo/survey/mileage_reports.h"
#include "ordavo/survey/mpg.h"
#include "ordavo/survey/rollups.h"
#include "ordavo/ui/theme.h"
#include "ordavo/ui/work_form.h"
#include "tests/ordavo/support/large_inputs.h"

#include <QApplication>
#include <QPushButton>

using namespace ordavo;
using namespace ordavo::survey;

namespace {

constexpr double limitInSeconds = 0.5;

void report(const std::string& name, double milliseconds) {
    bench::report("survey." + name, milliseconds / 1000, limitInSeconds, "s");
}

double timePress(WorkForm& form, const std::function<bool(const QPushButton*)>& isWanted) {
    const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
    QPushButton* button = *std::ranges::find_if(buttons, isWanted);
    return bench::milliseconds([&] {
        button->click();
        form.grab();
    });
}

/// Each view in a form just opened, so that reading its source counts too.
double slowestView(Workspace& workspace, const QString& name) {
    double slowest = 0;
    for (const RollupView& view : rollupViews()) {
        const auto isWanted = [&](auto* button) { return button->objectName() == QString("view%1").arg(view.number); };
        slowest = std::max(slowest, timePress(*workspace.make(name, nullptr), isWanted));
    }
    return slowest;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    applyTheme();
    bench::SurveyInstallation large;
    Store& store = large.store;
    Context& context = large.context;
    Workspace& workspace = large.workspace;
    registerForms(workspace);

    const QString pasted = large::mileMakerReportFromAFarPlace(1'700'000); // 10 MB
    const Records states = store.load(Query("states"));
    bench::report("survey.milemaker_report_10mb",
                  bench::medianMilliseconds(3, [&] { parseMileMaker(pasted, states); }) / 1000, 2, "s");

    report("mpg_transfer", bench::medianMilliseconds(3, [&] { transferSample(store, context, {5, 7}); }));
    for (const char* name :
         {"if_mlsrv", "if_roadpbytrip", "if_mlsrv2", "if_roadp", "if_mpg", "if_rollup", "if_rollupf2a"})
        report(std::string("open_") + name,
               bench::medianMilliseconds(3, [&] { workspace.make(name, nullptr)->grab(); }));
    report("slowest_trip_rollup", slowestView(workspace, "if_rollup"));
    report("slowest_fuel_rollup", slowestView(workspace, "if_rollupf2a"));
    report("recalc_gaps", timePress(*workspace.make("if_mlsrv", nullptr),
                                    [](auto* button) { return button->text().startsWith("Recalc"); }));
}
