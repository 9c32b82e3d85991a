/*
 * Checks the functions that compute the rows behind the audit papers, without opening a window.
 * Each test fills the store with a few rows, calls the functions with the store and context or a
 * loaded audit, and compares chosen columns as text. The figures are small enough to recompute by
 * hand, and odd rows sit among them: blank keys, mixed case, orphans and duplicates. Sample ranges
 * are read from the context, so a test sets them before the call.
 */
#include "ordavo/reports/ifta/fuel_to_trips.h"
#include "ordavo/reports/ifta/sample_rows.h"
#include "ordavo/reports/ifta/tax_rows.h"
#include "ordavo/reports/period_texts.h"
#include "ordavo/reports/row_sets.h"
#include "ordavo/reports/survey_rows.h"
#include "tests/ordavo/support/store_test.h"

namespace ordavo::reports {
namespace {

using testing::ElementsAre;

const QDate march(2024, 3, 31), june(2024, 6, 30), september(2024, 9, 30);

// Turns each row into one line of the named fields joined by a bar, so a failed match shows whole
// rows and their order.
std::vector<std::string> shown(const Records& rows, const FieldNames& fields) {
    std::vector<std::string> lines;
    for (const Record& row : rows) {
        QStringList cells;
        for (const FieldName field : fields)
            cells.append(row[field].toString());
        lines.push_back(cells.join('|').toStdString());
    }
    return lines;
}

class IftaRows : public StoreTest {
protected:
    IftaRows() { addAudit(); }

    /// A row of the audit, on diesel unless it says otherwise.
    QString add(std::string_view table, Assignments values) {
        // The order lets values win: the audit's key comes first, then Diesel if the table has a
        // fuel type, then whatever the caller gives. The returned key links child rows to this
        // one.
        Record row = Store::create(table, {{"taxpayerid", context.gauditid}});
        if (row.table().has("fueltype"))
            row.set("fueltype", "Diesel");
        row.set(values);
        store.save(row);
        return row.keyid();
    }
};

TEST_F(IftaRows, APurchaseIsCheckedAgainstTheFirstTripOfItsUnitAndDay) {
    const QDate first(2007, 1, 10), last(2007, 1, 15);
    // The trailing blank in "T1 " must not keep this trip from matching unit T1.
    const QString trip = add("if_mlsrv", {{"unitno", "T1 "}, {"tripdate", first}, {"tripenddate", last}});
    const QString next = add("if_mlsrv", {{"unitno", "T1"}, {"tripdate", last}, {"tripenddate", last}});
    add("if_missm", {{"tripkeyid", trip}, {"jjurisdict", "CA"}});
    add("if_missm", {{"tripkeyid", next}, {"jjurisdict", "NV"}});
    // On the 15th both trips cover unit T1, but only the first is consulted. It lists CA alone, so
    // the NV purchase is reported although the next trip has NV. The CA purchase passes despite
    // its lower case, T9 has no trip, and the last three lack a unit, jurisdiction or day and are
    // skipped.
    const std::tuple<const char*, const char*, QDate> purchases[] = {{"T1", "ca", first}, {"t1", "NV", last},
                                                                     {"T9", "NV", last},  {"", "NV", last},
                                                                     {"T9", "", last},    {"T9", "NV", {}}};
    for (const auto& [unit, jurisdiction, day] : purchases)
        add("if_fuelp", {{"unitno", unit}, {"jurisdict", jurisdiction}, {"datepur", day}, {"city", "Reno"}});

    EXPECT_THAT(
        shown(checkFuelToTrips(store, context), {"lineno", "item"}),
        ElementsAre("1|A trip was found, but NV was not part of it fuel date 01/15/2007 Location Reno  Unitno: t1",
                    "2|A trip for this truck was not found!   Fuel Purchase JUR = NV fuel date 01/15/2007 "
                    "Location Reno  Unitno: T9"));
    // The check leaves the key of the trip it found in the context.
    EXPECT_EQ(context.gtripid, trip);
}

TEST_F(IftaRows, PurchasesAreSetAgainstReturnsTripsAndFactors) {
    // DIESEL and Diesel count as one fuel, so March audits 2 x 9.25 = 18.5 gallons.
    const std::tuple<const char*, QDate, const char*> purchases[] = {
        {"DIESEL", march, "T1"}, {"Diesel", march, "T1"}, {"Diesel", june, "T2"}};
    for (const auto& [fuel, period, unit] : purchases) {
        add("if_fuelp", {{"fueltype", fuel},
                         {"retperiod", period},
                         {"unitno", unit},
                         {"jurisdict", "NV"},
                         {"sampleperiod", 1},
                         {"nogallons", 10},
                         {"nogalaud", 9.25_d}});
    }
    add("if_qtrjr", {{"fueltype", "diesel"}, {"retperiod", march}, {"jurisdict", "NV"}, {"paidgals", 500}});
    // The trips get sample periods 3 and 6, the month numbers. Of these only 6 lies in the range 4
    // to 6 set below.
    for (const QDate period : {march, june})
        add("if_mlsrv", {{"tripqtr", period}, {"unitno", "T1"}, {"milesaud", 100}, {"sampleperiod", period.month()}});
    // Sample 1 has purchases in two quarters and gives two rows, sample 2 has none and gives no
    // row, and 1000 marks the combined factor, which is listed separately.
    for (const int sample : {1, 2, 1000})
        add("fuel_error_factor", {{"sampleperiod", sample}, {"jjurisdict", "NV"}});
    add("trip_error_factor", {{"sampleperiod", 1000}, {"q1", true}, {"q2", true}, {"q4", true}, {"q20", true}});
    context.gspbegin = 4;
    context.gspend = 6;

    // March takes the reported 500 from the return. June has no return line, so the 10 gallons of
    // the purchase stand in.
    EXPECT_THAT(shown(purchasesByReturn(store, context), {"retperiod", "jjurisdict", "jfuelrep", "jfuelaud"}),
                ElementsAre("03/31/2024|NV|500|18.5", "06/30/2024|NV|10|9.25"));
    // June drops out because its miles belong to T1 and its fuel to T2.
    EXPECT_THAT(shown(milesAndFuelByUnit(store, context), {"retperiod", "unitno", "maud", "faud"}),
                ElementsAre("03/31/2024|T1|100|18.5"));
    EXPECT_THAT(shown(fuelFactors(store, context), {"sampleperiod", "retperiod"}),
                ElementsAre("1|03/31/2024", "1|06/30/2024"));
    EXPECT_THAT(shown(combinedFuelFactors(store, context), {"sampleperiod"}), ElementsAre("1000"));
    // Neighbouring quarters are drawn together: flags 1, 2, 4 and 20 read "1-2, 4, 20".
    EXPECT_THAT(shown(combinedTripFactors(store, context), {"appliedto"}), ElementsAre("1-2, 4, 20"));
    EXPECT_THAT(shown(odometerTrips(store, context), {"sampleperiod"}), ElementsAre("6"));
}

TEST_F(IftaRows, SummariesTakeOnlyTheAuditsReturnsAndSetSurtaxAfterTax) {
    const auto addReturn = [&](QDate period) {
        return add("if_qtr", {{"retperiod", period}, {"ataxdueh", 700}, {"aqpenalty", 70}});
    };
    const QString quarter = addReturn(march);
    addReturn(march);
    addReturn(september);
    // Two lines belong to a March return and the third to a return that does not exist.
    for (const QString& owner : {quarter, quarter, QString("gone")}) {
        add("if_qtrjr", {{"qtrkeyid", owner},
                         {"jurisdict", "AL"},
                         {"totmiles", 100},
                         {"atotmiles", 130},
                         {"taxgals", 20},
                         {"ataxgals", 26},
                         {"paidgals", 9},
                         {"apaidgals", 8},
                         {"atottaxpaid", 5}});
    }
    add("if_qtrjr", {{"jurisdict", "QZ"}, {"atottaxpaid", 2}, {"asinterest", 0.5_d}});
    const ifta::Audit audit = ifta::Audit::load(store, context);

    // Three returns carry a penalty of 70, but only one row for March comes out.
    EXPECT_THAT(shown(penalties(audit), {"retperiod", "aqpenalty"}), ElementsAre("03/31/2024|70"));
    // The orphan is left out, so two lines count: miles 2 x (130 - 100) = 60, paid gallons 2 x (8
    // - 9) = -2, and net gallons 2 x ((26 - 8) - (20 - 9)) = 14.
    EXPECT_THAT(shown(changes(audit), {"jurisdict", "chgtotmiles", "chgpaidgals", "chgnetgals"}),
                ElementsAre("AL|60|-2|14"));
    // Here all three AL lines count, 3 x 5 = 15. The surtax interest of QZ becomes a row of its
    // own after the tax rows instead of joining the first QZ row.
    EXPECT_THAT(shown(taxSummary(audit.lines, store.load(Query("states"))).all, {"stcode", "xatottaxpa", "xainterest"}),
                ElementsAre("QZ|2|0", "AL|15|0", "QZ|0|0.5"));
}

TEST_F(IftaRows, PeriodTextsRunFromTheFirstRegistrationYearToTheLast) {
    Records years;
    for (const int year : {2023, 2024}) {
        // The record years run from July to June and end before the registration year starts: 2023
        // rests on July 2021 to June 2022. The base period must therefore join the first begin to
        // the last end.
        years.push_back(Store::create("ir_yr", {{"regyearbeg", QDate(year, 1, 1)},
                                                {"regyearend", QDate(year, 12, 31)},
                                                {"recordyrbeg", QDate(year - 2, 7, 1)},
                                                {"recordyrend", QDate(year - 1, 6, 30)}}));
    }
    print::PrintData data;
    setPeriodTexts(data, years);
    EXPECT_EQ(data.variable("gbaseperiod"), Value("July 1, 2021 to June 30, 2023"));
    EXPECT_EQ(data.variable("girpregperiod"), Value("January 1, 2023 to December 31, 2024"));
    EXPECT_EQ(data.variable("gregperiod"), Value("2023, 2024"));
}

} // namespace
} // namespace ordavo::reports
