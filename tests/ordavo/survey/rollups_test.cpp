/*
 * Stores a handful of trips with matching fuel purchases, opens both rollup forms and compares
 * each view's grid with sums worked out by hand. The same figures go in as miles and as gallons,
 * so one table of expected rows serves both forms. Reported figures are three times the audited
 * ones, which lets one helper check all three quantities while returning just the keys and the
 * audited figure.
 */
#include "ordavo/survey/trip_miles.h"
#include "ordavo/ui/grid/grid.h"
#include "tests/ordavo/survey/survey_test.h"

namespace ordavo::survey {
namespace {

/// Each view's rows, worked out by hand. The audited figures are powers of two, so that a sum names its members.
const std::map<int, const char*> expected{
    {1, "Diesel 15, LNG 16"},
    {3, "2 19, 10 12"},
    {4, "10 20, 9 11"},
    {5, "A 7, B 24"},
    {6, "Diesel NM 2, Diesel TX 13, LNG NM 16"},
    {8, "Diesel 2 NM 2, Diesel 2 TX 1, Diesel 10 TX 12, LNG 2 NM 16"},
    {9, "Diesel 10 TX 4, Diesel 9 NM 2, Diesel 9 TX 9, LNG 10 NM 16"},
    {10, "Diesel A NM 2, Diesel A TX 5, Diesel B TX 8, LNG B NM 16"},
    {11, "Diesel Q1 7, Diesel Q2 8, LNG Q2 16"},
    {13, "Diesel 2 Q1 3, Diesel 10 Q1 4, Diesel 10 Q2 8, LNG 2 Q2 16"},
    {14, "Diesel 10 Q1 4, Diesel 9 Q1 3, Diesel 9 Q2 8, LNG 10 Q2 16"},
    {15, "Diesel A Q1 7, Diesel B Q2 8, LNG B Q2 16"},
    {16, "Diesel Q1 NM 2, Diesel Q1 TX 5, Diesel Q2 TX 8, LNG Q2 NM 16"},
    {18, "Diesel 2 Q1 NM 2, Diesel 2 Q1 TX 1, Diesel 10 Q1 TX 4, Diesel 10 Q2 TX 8, LNG 2 Q2 NM 16"},
    {19, "Diesel 10 Q1 TX 4, Diesel 9 Q1 NM 2, Diesel 9 Q1 TX 1, Diesel 9 Q2 TX 8, LNG 10 Q2 NM 16"},
    {20, "Diesel A NM Q1 2, Diesel A TX Q1 5, Diesel B TX Q2 8, LNG B NM Q2 16"},
};

// Adds the test's trips and turns a form's grid into text that can be compared with the expected
// rows.
class Rollups : public SurveyTest {
protected:
    /// The same figures as miles and as gallons; three times as much was reported.
    void addDriven(const char* fuel, int sample, const char* unit, const char* number, QDate period,
                   const std::vector<JurisdictionMiles>& route) {
        // The quarter's end serves as the trip's end date too, so each trip falls in the period it
        // is reported for.
        Record trip = addTrip({{"fueltype", fuel},
                               {"sampleperiod", sample},
                               {"unitno", unit},
                               {"tripno", number},
                               {"tripqtr", period},
                               {"tripenddate", period}});
        for (const auto& [code, audited] : route) {
            Record row =
                Store::create("if_missm", {{"jjurisdict", code}, {"jmilesaud", audited}, {"jmilesrep", audited * 3}});
            // Ties the row to its trip before it is saved, as the totals below are taken from the
            // stored rows of that trip.
            attachToTrip(row, trip);
            store.save(row);
            // One purchase for each jurisdiction on the route, with the trip's own keys, so that
            // both forms group alike.
            add("if_fuelp", {{"tripkeyid", trip.keyid()},
                             {"fueltype", fuel},
                             {"sampleperiod", sample},
                             {"unitno", unit},
                             {"retperiod", period},
                             {"jurisdict", code},
                             {"nogalaud", audited},
                             {"nogallons", audited * 3}});
        }
        // The trip was first stored without these totals, so it has to be saved again once they
        // are worked out.
        totalMiles(trip, store.load(jurisdictionRowsOf(trip)));
        store.save(trip);
    }

    /// The keys and the audited figure of each row, once the other two quantities have been checked against that.
    static QString rowsOf(Driver form) {
        const QAbstractItemModel& model = *form.grid().model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            // The last three columns are reported, audited and difference. The difference is
            // removed first, which makes the audited figure the last cell. For an audited 4 the
            // row ends in 12, 4, -8.
            const int difference = cells.takeLast().toInt(), audited = cells.last().toInt();
            // Takes the reported figure out from before the audited one, leaving the keys and the
            // audited figure.
            EXPECT_EQ(cells.takeAt(cells.size() - 2).toInt(), 3 * audited);
            EXPECT_EQ(difference, -2 * audited);
            rows << cells.join(' ');
        }
        EXPECT_EQ(form.text("count").toInt(), rows.size());
        // Shortens the dates and evens out the spelling of Diesel, since a group may show either
        // form that was typed.
        return rows.join(", ").replace("03/31/2024", "Q1").replace("06/30/2024", "Q2").replace("DIESEL", "Diesel");
    }
};

TEST_F(Rollups, EveryViewOfTripsAndPurchasesMatchesTheSumsByHand) {
    const QDate second(2024, 6, 30);
    // Added first although LNG is listed last, so the views cannot pass by showing rows in the
    // order of entry.
    addDriven("LNG", 2, "10", "B", second, {{"NM", 16}});
    addDriven("Diesel", 2, "9", "A", quarter, {{"TX", 1}, {"NM", 2}});
    // Spelled in capitals to show that the case of a fuel does not split its group: view 1 must
    // give 1 + 2 + 4 + 8 = 15 for Diesel.
    addDriven("DIESEL", 10, "10", "A", quarter, {{"TX", 4}});
    addDriven("Diesel", 10, "9", "B", second, {{"TX", 8}});
    // Makes a second audit current, so that the next trip belongs to it. Its 32 is a power of two
    // used nowhere else, so a view that let it in would show a sum too large by just that.
    addAudit();
    addDriven("Diesel", 2, "9", "A", quarter, {{"TX", 32}});
    // Back to the first audit, whose rows the forms must show.
    context.chooseAudit(audit);

    const QString laterDetails = "Diesel 10 10 Q1 A 4, Diesel 10 9 Q2 B 8, LNG 2 10 Q2 B 16";
    // The forms differ in their opening details alone: the first gives the trip through two states
    // as one row of 3, the second as rows of 1 and 2.
    for (const auto& [name, firstDetails] :
         {std::pair{"if_rollup", "Diesel 2 9 Q1 A 3, "}, {"if_rollupf2a", "Diesel 2 9 Q1 A 1, Diesel 2 9 Q1 A 2, "}}) {
        open(name, [&, details = firstDetails + laterDetails](Driver form) {
            EXPECT_EQ(rowsOf(form), details);
            // The expected rows also fix the order: sample periods sort as numbers, 2 before 10 in
            // view 3, but units as text, 10 before 9 in view 4.
            for (const auto& [number, rows] : expected) {
                form.window().findChild<QAbstractButton*>(QString("view%1").arg(number))->click();
                EXPECT_EQ(rowsOf(form), rows) << "view " << number;
            }
        });
    }
}

} // namespace
} // namespace ordavo::survey
