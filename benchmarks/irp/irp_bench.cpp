/*
 * Times opening the forms and clicking their buttons over a sample audit of 60 jurisdictions and
 * 5,000 vehicles, and then one billing. The forms share one workspace and one database, so a
 * figure starts from the data that the earlier ones left. The desktop given to the workspace
 * answers messages and file choices by itself, so that no click waits for a user.
 */
#include "benchmarks/measure.h"
#include "ordavo/irp/billing.h"
#include "ordavo/irp/forms/register.h"
#include "ordavo/sample/sample.h"
#include "ordavo/store/settings.h"
#include "ordavo/ui/theme.h"
#include "ordavo/ui/work_form.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace ordavo;

/// Waits for nobody, and takes an error for what it is.
class UnattendedDesktop : public Desktop {
public:
    Answer show(QWidget*, const Message& message) override {
        // qFatal ends the process, so a click that failed with a stop message cannot be reported
        // as a quick one.
        if (message.icon == Message::Icon::Stop)
            qFatal("%s", qPrintable(message.text));
        return Answer::Yes;
    }
    void notice(const QString&) override {}
    QString chooseFileToSave(QWidget*, const QString&, const QString& folder, const QString&) override {
        return folder + "/vehicles.xls";
    }
};

template <class Work>
void measure(const std::string& name, Work work) {
    constexpr int runs = 3;
    constexpr int limit = 300;
    // Painting is queued as events, so they are processed inside the timed work; otherwise the
    // figure would leave it out.
    const auto untilPainted = [&] {
        work();
        QApplication::processEvents();
    };
    bench::report("irp." + name, bench::medianMilliseconds(runs, untilPainted), limit, "ms");
}

/// Opening the form, and then each of the buttons: a figure's name and the beginning of the button's caption.
void measureForm(Workspace& workspace, const std::string& name,
                 std::initializer_list<std::pair<const char*, const char*>> buttons) {
    std::unique_ptr<WorkForm> form;
    // Each run replaces the form of the run before, whose destruction is timed too. The last one
    // stays for the buttons below.
    measure("open_" + name, [&] {
        form = workspace.make(QString::fromStdString(name), nullptr);
        form->show();
    });
    for (const auto& [figure, caption] : buttons) {
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            // The ampersand that marks a shortcut key is dropped first, so "&Transfer" matches
            // "Transfer". A caption that no button begins with reports no figure.
            if (button->text().remove('&').startsWith(caption))
                measure(figure, [&] { button->click(); });
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    applyTheme();
    const QTemporaryDir home;
    const Paths paths(home.path());
    paths.create();
    Store store(paths.database());
    Context context;
    loadSettings(store, context);
    sample::addSampleAudit(store, context, {.jurisdictions = 60, .vehicles = 5000});
    UnattendedDesktop desktop;
    Workspace workspace(store, context, paths, desktop);
    // The forms are made by name below, so they are registered first.
    irp::registerForms(workspace);

    measureForm(workspace, "irp2",
                {{"combine_factors", "Update Combined"},
                 {"transfer_factors", "Transfer"},
                 {"reset_factors", "Reset"},
                 {"refresh_factors", "Refresh"}});
    measureForm(workspace, "irp1b", {{"import_quarters", "Import"}});
    measureForm(workspace, "irpaudmilescalc", {{"compute_fees", "Move Original"}, {"post_adjustments", "Post"}});
    measureForm(workspace, "trucks", {{"next_vehicle", "Next"}, {"delete_vehicle", "Delete"}, {"export", "Export"}});
    measureForm(workspace, "vehchart12", {{"chart_totals", "Refresh"}});
    context.gperiodend = QDate(2025, 12, 31);
    measure("billing", [&] { irp::createbilling(store, context); });
}
