#include "benchmarks/measure.h"
#include "ordavo/survey/forms/register.h"
#include "ordavo/survey/mpg.h"
#include "ordavo/survey/rollups.h"
#include "ordavo/survey/trip_miles.h"
#include "ordavo/survey/trips.h"
#include "ordavo/ui/theme.h"
#include "ordavo/ui/work_form.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

using namespace ordavo;
using namespace ordavo::survey;

namespace {

constexpr double limitInSeconds = 0.5;

/// 10,000 trips, each with a gap, five jurisdictions and a purchase in each.
void addSurvey(Store& store, Context& context) {
    constexpr int trips = 10'000, units = 200;
    context.chooseAudit(store.insert("taxpayer", {{"name", "Large Freight"}}));
    for (int number = 0; number < trips; ++number) {
        const int sample = number * 4 / trips;
        const QDate quarter = QDate(2024, 4, 1).addMonths(3 * sample).addDays(-1);
        const Record trip = store.insert("if_mlsrv", {{"taxpayerid", context.gauditid},
                                                      {"sampleperiod", sample + 1},
                                                      {"unitno", QString::number(number * 7 % units)},
                                                      {"tripno", QString::number(number)},
                                                      {"fueltype", "Diesel"},
                                                      {"tripqtr", quarter},
                                                      {"tripdate", quarter.addDays(number / units - 60)},
                                                      {"begodom", number * 5},
                                                      {"endodom", number * 5 + 950},
                                                      {"milesaud", 950}});
        for (const char* code : {"TX", "NM", "AZ", "NV", "OR"}) {
            Record row =
                Store::create("if_missm", {{"jjurisdict", code}, {"jmilesrep", number % 191}, {"jmilesaud", 190}});
            attachToTrip(row, trip);
            store.save(row);
            store.insert("if_fuelp", {{"taxpayerid", context.gauditid},
                                      {"tripkeyid", trip.keyid()},
                                      {"sampleperiod", sample + 1},
                                      {"unitno", trip["unitno"]},
                                      {"fueltype", "Diesel"},
                                      {"retperiod", quarter},
                                      {"datepur", trip["tripdate"]},
                                      {"jurisdict", code},
                                      {"city", "Sampleton"},
                                      {"name", "Truck Stop"},
                                      {"documentno", QString::number(number) + code},
                                      {"nogalaud", Decimal::fromScaled(2'000 + number % 2'000, 2)}});
        }
        chooseTrip(trip, context);
    }
}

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
    const QTemporaryDir home;
    Store store(home.filePath("survey.sqlite"));
    Context context;
    store.transaction([&] { addSurvey(store, context); });
    Desktop desktop;
    Workspace workspace(store, context, Paths(home.path()), desktop);
    registerForms(workspace);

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
