/*
 * Times the survey's slow spots on one large made-up installation: reading and pasting a MileMaker
 * report, the transfer of a sample, opening each form, switching rollup views and recalculating.
 * Forms are grabbed inside the timed part, so a figure includes painting and not just the work
 * behind it. Pasting gets a workspace of its own, whose desktop answers dialogs without a user.
 */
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
#include <QClipboard>
#include <QPushButton>
#include <QTimer>

using namespace ordavo;
using namespace ordavo::survey;

namespace {

// Holds for the figures that go through report below. The two on MileMaker reports have their own
// limit of 2 seconds.
constexpr double limitInSeconds = 0.5;

void report(const std::string& name, double milliseconds) {
    bench::report("survey." + name, milliseconds / 1000, limitInSeconds, "s");
}

double timePress(WorkForm& form, const std::function<bool(const QPushButton*)>& isWanted) {
    const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
    // The button has to exist, as the result of the search is used unchecked. Finding it is not
    // timed.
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
        // The form lives until the end of this statement, so each view starts from a new one and
        // gains nothing from the view before.
        slowest = std::max(slowest, timePress(*workspace.make(name, nullptr), isWanted));
    }
    return slowest;
}

/// Shows no window, but notes when a form has been painted, and cancels it.
class PaintingDesktop : public Desktop {
public:
    // Messages are dropped, since nobody is there to close them.
    void notice(const QString&) override {}
    void runModal(QDialog& window) override {
        window.show();
        window.grab();
        painted = true;
        // Returns to the caller as if the user had cancelled, so a paste is not carried out and
        // the next run meets the same state.
        window.reject();
    }

    bool painted = false;
};

/// From the copying of a MileMaker report to its confirmation standing painted, as the trip survey watches the
/// clipboard. The median of three pastes.
double timePaste(bench::SurveyInstallation& large, const QString& report) {
    // Declared before the workspace that refers to it, so that it is destroyed after it.
    PaintingDesktop desktop;
    Workspace workspace(large.store, large.context, large.workspace.paths(), desktop);
    registerForms(workspace);
    const std::unique_ptr<WorkForm> form = workspace.make("if_mlsrv", nullptr);
    // The timer now fires whenever the event loop has nothing else to do, so the form's usual wait
    // between looks at the clipboard is not measured.
    form->findChild<QTimer*>("clipboard")->setInterval(0);
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    // The text is compared without the ampersand that marks a shortcut key.
    QPushButton* mileMaker =
        *std::ranges::find(buttons, "MileMaker...", [](auto* button) { return button->text().remove(u'&'); });
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        // Emptied before each run, so that the same report arrives as a change again.
        QApplication::clipboard()->clear();
        mileMaker->click();
        // Cleared after the click, so that only a dialog painted after the copying can end the
        // wait.
        desktop.painted = false;
        times.push_back(bench::milliseconds([&] {
            QApplication::clipboard()->setText(report);
            while (!desktop.painted)
                QApplication::processEvents();
        }));
    }
    std::ranges::sort(times);
    return times[1];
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

    const QString pastedLarge = large::mileMakerReportFromAFarPlace(3'400'000); // 20 MB
    bench::report("survey.paste_confirmation_20mb", timePaste(large, pastedLarge) / 1000, 2, "s");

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
