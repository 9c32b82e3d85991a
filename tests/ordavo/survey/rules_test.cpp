/*
 * Checks the survey calculations directly, with no form opened. Tests on TEST build loose records
 * with Store::create and look at what a function changed in them or returned. Tests on SurveyRules
 * start with one audit in a store, add rows stamped with that audit, run a rule, then read the
 * result back, mostly as text rows joined with bars. Report texts take the same path through
 * parse, and takeReport then turns the parsed miles into a trip and its jurisdiction rows. Tests
 * of replacing data also compare what is stored before and after a failure.
 */
#include "ordavo/core/error.h"
#include "ordavo/store/dbf/writer.h"
#include "ordavo/store/schema.h"
#include "ordavo/store/views.h"
#include "ordavo/survey/gps.h"
#include "ordavo/survey/irp_comparison.h"
#include "ordavo/survey/mileage_reports.h"
#include "ordavo/survey/mpg.h"
#include "ordavo/survey/purchases.h"
#include "ordavo/survey/trips.h"
#include "ordavo/survey/unit_order.h"
#include "tests/ordavo/support/large_inputs.h"
#include "tests/ordavo/support/store_test.h"
#include "tests/ordavo/survey/reports.h"
#include "tests/ordavo/survey/survey_rows.h"

namespace ordavo::survey {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Fixture with a store, a context and one audit. The audit is created by a member initializer, so
// it exists before a test body runs and after the base class has set up the store.
class SurveyRules : public StoreTest {
protected:
    Record add(std::string_view table, Assignments values) { return addRow(store, context, table, values); }
    // The first word of the text picks the parser. MileMaker's report spells out state names, so
    // its parser needs the table of states, while PC*Miler's already holds jurisdiction codes.
    MileageReport parse(const QString& text) {
        return text.startsWith("MileMaker") ? parseMileMaker(text, store.load(Query("states"))) : parsePcMiler(text);
    }

    // The IRP period ends on 12/31/2023, which is one of the return periods accepted further down.
    // Changing these dates changes which periods count as inside the audit.
    Record audit = addAudit({{"irp_begdate", QDate(2023, 7, 1)}, {"irp_enddate", QDate(2023, 12, 31)}});
};

TEST(Gaps, ImplausibleOnesAndThoseBetweenUnitsCountAsNone) {
    // The first trip ends at 20,000, so the gap is the second trip's start minus 20,000. 119,999
    // gives 99,999 and is kept, while 120,000 gives 100,000 and becomes 0. Backwards, -9,999 is
    // kept and -10,000 becomes 0. Unit 2 would have a believable gap of 50, but a gap is not
    // measured from another unit's trip.
    const struct {
        const char* unit;
        int begins, gap;
    } cases[] = {{"1", 119'999, 99'999}, {"1", 120'000, 0}, {"1", 10'001, -9'999}, {"1", 10'000, 0}, {"2", 20'050, 0}};
    for (const auto& [unit, begins, gap] : cases) {
        // Both trips start with a gap of 7, so a 0 afterwards proves that the old value was
        // overwritten and not merely left unset.
        Records trips{Store::create("if_mlsrv", {{"unitno", "1"}, {"endodom", 20'000}, {"totgaps", 7}}),
                      Store::create("if_mlsrv", {{"unitno", unit}, {"begodom", begins}, {"totgaps", 7}})};
        recalculateGaps(trips);
        // The first trip has no predecessor, so its gap is 0 whatever the second one holds.
        EXPECT_EQ(trips[0].number("totgaps"), 0);
        EXPECT_EQ(trips[1].number("totgaps"), gap) << begins;
    }
}

TEST(UnitOrder, UnitsCompareAsTrimmedAndPaddedWithZerosToTenCharacters) {
    const RowOrder before = orderWithPaddedUnits(*schema::table("if_mlsrv"), "unitno");
    const auto unit = [](const char* number) { return Store::create("if_mlsrv", {{"unitno", number}}); };
    // Padding makes these pairs differ from a plain text comparison. "9" and "10" compare as
    // 0000000009 and 0000000010. "-5" becomes 00000000-5 and precedes 0000000007 because a minus
    // sign sorts below a zero. "B" becomes 000000000B and precedes 00000000A1.
    for (const auto& [first, second] :
         std::vector<std::pair<const char*, const char*>>{{"9", "10"}, {"-5", "7"}, {"B", "A1"}}) {
        EXPECT_TRUE(before(unit(first), unit(second))) << first << " before " << second;
        EXPECT_FALSE(before(unit(second), unit(first))) << first << " before " << second;
    }
    // Two numbers are the same unit when neither comes before the other. Surrounding blanks are
    // trimmed before padding, and an empty number pads to ten zeros, which makes it equal to "0".
    for (const auto& [one, same] :
         std::vector<std::pair<const char*, const char*>>{{"9", "09"}, {" 9 ", "0000000009"}, {"", "0"}})
        EXPECT_FALSE(before(unit(one), unit(same)) || before(unit(same), unit(one))) << one << " as " << same;
}

TEST_F(SurveyRules, AReturnPeriodIsARecentQuarterEndOfEitherAuditPeriod) {
    // An accepted date has an empty fault. 9/30/2014 ends a quarter but lies too far before the
    // date passed in, and it gets the same message as a month end within a quarter or a null date.
    // 9/30/2024 is a recent quarter end, so it gets as far as the check against the audit periods.
    const std::pair<QDate, const char*> cases[] = {{{2024, 6, 30}, ""},
                                                   {{2023, 12, 31}, ""},
                                                   {{2023, 11, 30}, "Must be a quarter ending date."},
                                                   {{2014, 9, 30}, "Must be a quarter ending date."},
                                                   {{}, "Must be a quarter ending date."},
                                                   {{2024, 9, 30}, "Must be within audit periods."}};
    // The fault is compared by the text after its first "... ", which leaves out the opening words
    // of the message.
    for (const auto& [period, fault] : cases)
        EXPECT_EQ(returnPeriodFault(period, audit, {2024, 12, 15}).section("... ", 1), fault);
}

TEST_F(SurveyRules, BothReportsAreReadWithEitherLineEnding) {
    // The PC*Miler sample has carriage returns and is also tried without them. The MileMaker
    // sample has bare newlines and is also tried with carriage returns added.
    const std::tuple<QString, const char*, const char*> cases[] = {
        {pcMilerReport, "Dallas, TX", "Charleston, WV"},
        {QString(pcMilerReport).remove('\r'), "Dallas, TX", "Charleston, WV"},
        {QString(pcMilerReport).section("\tUS", 0, 0), "Dallas, TX", "Charleston, WV"}, // Version 11 has no totals.
        {mileMakerReport, "TEXAS CITY, TX", "WESTON, WV"},
        {QString(mileMakerReport).replace("\n", "\r\n"), "TEXAS CITY, TX", "WESTON, WV"}};
    for (const auto& [text, departure, arrival] : cases) {
        // A new trip for each text keeps the rows apart, since the rows are loaded by their trip.
        // Otherwise the later cases would also find the rows of the earlier ones.
        Record trip = add("if_mlsrv", {});
        takeReport(store, trip, parse(text));
        EXPECT_THAT(shown({trip}, {"deppoint", "arvpoint", "milesrep", "milesaud"}),
                    ElementsAre(QString("%1|%2|1608|1608").arg(departure, arrival)));
        // The three rows add up to the trip's miles, 1234 + 354 + 20 = 1608. Nothing has been
        // reported by jurisdiction yet, so all audited miles count as missing.
        EXPECT_THAT(shown(store.load(jurisdictionRowsOf(trip)), {"jjurisdict", "jmilesaud", "jmissmiles"}),
                    ElementsAre("TX|1234|1234", "NM|354|354", "WV|20|20"));
    }
}

TEST_F(SurveyRules, AReportCutOffAnywhereIsRefusedOrStillComplete) {
    for (const QString text : {pcMilerReport, mileMakerReport}) {
        const MileageReport whole = parse(text);
        // Each shorter prefix must either throw Error or give the same miles as the whole text. A
        // cut that quietly lost a jurisdiction or shortened a number would fail here, with the
        // length in the message.
        for (int length = 0; length < text.size(); ++length) {
            try {
                const MileageReport read = parse(text.left(length));
                EXPECT_EQ(read.jurisdictions, whole.jurisdictions) << length;
                EXPECT_EQ(read.totalMiles, whole.totalMiles) << length;
            } catch (const Error&) {
            }
        }
        // "3,54" has its comma in the wrong place for a thousands separator. It must be refused
        // and not read as 354.
        for (const char* notMiles : {"n/a", "3,54"})
            EXPECT_THROW(parse(QString(text).replace("354", notMiles)), Error) << notMiles;
    }
    // Each line of a table holds a jurisdiction and its miles where the layout has them.
    const std::pair<QString, const char*> bad[] = {
        {QString(mileMakerReport).replace("NEW MEXICO", "NEW SPAIN"),
         "on line 6, \"NEW SPAIN\" is not a jurisdiction of the table of states (cell 1, state)."},
        {QString(mileMakerReport).replace("\t354\t354\t", "\t354\t354"),
         "on line 6, the line has 4 of its layout's 5 columns"},
        {QString(pcMilerReport).replace("\tNM\t", "\tNew Mexico\t"),
         "on line 11, \"New Mexico\" is not a jurisdiction code (cell 2, state)."},
        {QString(pcMilerReport).replace("\tNM\t354.2", "\tNM"), "on line 11, the line has 4 of its layout's 5 columns"},
        {QString(pcMilerReport).replace("354.2", "0,5"), "on line 11, \"0,5\" is not a number"},
        // No trip has miles below 0, and the total and the toll miles of MileMaker's table are numbers too.
        {QString(pcMilerReport).replace("\t354.2\t", "\t-354.2\t"),
         "on line 11, \"-354.2\" cannot be negative (cell 3"},
        {QString(mileMakerReport).replace("\t354\t354\t", "\t354\t-354\t"),
         "on line 6, \"-354\" cannot be negative (cell 4, miles)."},
        {QString(mileMakerReport).replace("\t1,608\t", "\t1.6.8\t"),
         "on line 8, \"1.6.8\" is not a number that fits its column (cell 4, miles)."},
        {QString(mileMakerReport).replace("\t1,608\t", "\t1,608 mi\t"), "on line 8, \"1,608 mi\" is not a number"},
        {QString(mileMakerReport).replace("1,608\t\n", "1,608\n"),
         "on line 8, the line has 4 of its layout's 5 columns"},
        {QString(mileMakerReport).replace("\t0\t354\t", "\tzz\t354\t"), "on line 6, \"zz\" is not a number"},
        // The total is the whole text between "Miles:" and "Time".
        {QString(pcMilerReport).replace("1,608.2 Time", "1,608.2.5 Time"),
         "on line 2, \"1,608.2.5\" is not a number that fits its column (the total miles)."},
        {QString(pcMilerReport).replace("1,608.2 Time", "1,608x time"), "on line 2, \"1,608x\" is not a number"},
        {QString(pcMilerReport).replace("1,608.2 Time", "-1,608.2 Time"), "on line 2, \"-1,608.2\" cannot be negative"},
    };
    // The expected text is a fragment of the message, so some entries stop before the cell is
    // named. The line number and the quoted value are what lead a user to the bad spot in the
    // report.
    for (const auto& [text, message] : bad)
        EXPECT_THAT([&] { parse(text); }, ThrowsMessage<Error>(HasSubstr(message))) << message;
}

TEST_F(SurveyRules, AMileMakerReportFromAPlaceOfManyWordsIsReadAtOnce) {
    const MileageReport report = parse(large::mileMakerReportFromAFarPlace(400'000));
    // Six characters for each of the 400,000 repeats and two more make 2,400,002. The exact length
    // shows that no part of the long name was dropped, and the arrival shows that the next field
    // still starts in the right place.
    EXPECT_EQ(report.departure.size(), 400'000 * 6 + 2);
    EXPECT_TRUE(report.departure.endsWith("LONG, TX"));
    EXPECT_EQ(report.arrival, "WESTON, WV");
    EXPECT_EQ(report.totalMiles, 1254);
}

TEST(Receipts, LitresBecomeWholeGallonsAndATotalBecomesAPrice) {
    // Litres above 0 replace the gallons; with 0 or -5 the 7 stays. 2500 litres come to about
    // 660.4 or 660.5 gallons depending on the digits of the factor, so 661 pins the factor as well
    // as the rounding. A price of 45 over 15 audited gallons becomes 3, and -45 also gives 3. A
    // price of 10 is left alone, and so is 45 when there are no audited gallons to divide by.
    const struct {
        Decimal liters, price, audited, gallons, perGallon;
    } cases[] = {{100, 45, 15, 26, 3}, {0, -45, 15, 7, 3}, {-5, 10, 15, 7, 10}, {2500, 45, 0, 661, 45}};
    for (const auto& [liters, price, audited, gallons, perGallon] : cases) {
        Record purchase = Store::create(
            "if_fuelp", {{"liters", liters}, {"pricepergallon", price}, {"nogalaud", audited}, {"nogallons", 7}});
        // The price is divided by the audited gallons, not by the gallons just converted: 45 / 15
        // is 3, although the first case converts to 26 gallons.
        convertLiters(purchase);
        spreadTotalPrice(purchase);
        EXPECT_EQ(purchase.number("nogallons"), gallons);
        EXPECT_EQ(purchase.number("pricepergallon"), perGallon);
    }
}

TEST_F(SurveyRules, APurchaseIsCheckedAgainstItsUnitsTrips) {
    const QDate day(2024, 2, 5);
    Record trip = add("if_mlsrv", {{"unitno", "a7"}, {"tripdate", day}, {"tripenddate", day.addDays(2)}});
    replaceTripRows(store, trip, {{"TX", 100}}, MilesSource::TripMap);
    // This trip has no end date, so a purchase matches it on no day, not even on its first.
    add("if_mlsrv", {{"unitno", "open"}, {"tripdate", day}});
    using enum TripMatch;
    // The unit matches in either case but must match whole, so "A" does not find "a7". The last
    // day of the trip counts, two days later, and the third does not. A trip that covers the day
    // without the jurisdiction gives NotInJurisdiction, and a purchase with no unit is not looked
    // up.
    const std::tuple<const char*, const char*, int, TripMatch> cases[] = {
        {"A7", "TX", 2, Found}, {"A7", "NM", 0, NotInJurisdiction}, {"A7", "TX", 3, NoTrip},
        {"A", "TX", 0, NoTrip}, {"open", "TX", 0, NoTrip},          {"", "TX", 0, Unchecked}};
    for (const auto& [unit, code, daysLater, match] : cases) {
        const Record purchase =
            add("if_fuelp", {{"unitno", unit}, {"jurisdict", code}, {"datepur", day.addDays(daysLater)}});
        EXPECT_EQ(checktrucks(store, purchase), match) << unit << code << daysLater;
    }
}

TEST_F(SurveyRules, TheMpgTransferGroupsFuelsInAnyCaseAndReplacesAllOrNothing) {
    const QDate quarter(2024, 3, 31);
    // Unit 1 has two trips to be summed to 1000 miles. Unit 5 has no miles and no fuel, and it
    // gets no row in the result.
    for (const auto& [unit, miles] : {std::pair{"1", 500}, {"1", 500}, {"2", 750}, {"3", 1000}, {"5", 0}})
        add("if_mlsrv", {{"unitno", unit}, {"fueltype", "Diesel"}, {"tripqtr", quarter}, {"milesaud", miles}});
    // The fuel type is written in capitals here and not on the trips, so miles and gallons meet
    // only if case is ignored. Unit 4 has fuel without trips and must still appear, with 0 miles
    // per gallon.
    for (const auto& [unit, gallons] : {std::pair{"1", 150}, {"2", 100}, {"3", 120}, {"4", 80}})
        add("if_fuelp", {{"unitno", unit}, {"fueltype", "DIESEL"}, {"retperiod", quarter}, {"nogalaud", gallons}});
    add("if_mpg", {{"unitno", "old"}});

    const QStringList before = everythingStored();
    // The transfer is made to fail while it writes its rows. The row of unit "old" must come back
    // with everything else, so removing old rows and adding new ones has to be one transaction.
    failWrites("if_mpg", 2);
    EXPECT_THROW(transferSample(store, context, {5, 7.5_d}), Error);
    EXPECT_EQ(everythingStored(), before);

    allowWrites();
    // The accepted range is 5 to 7.5 with its upper end included. 1000 / 150 = 6.67 and 750 / 100
    // = 7.5 are accepted, while 1000 / 120 = 8.33 and 0 are not. Unit "old" is gone.
    transferSample(store, context, {5, 7.5_d});
    EXPECT_THAT(shown(store.load(view("v_if_mpg", context)), {"unitno", "totmiles", "totfuel", "mpg", "accmpg"}),
                ElementsAre("1|1000|150|6.67|Yes", "2|750|100|7.5|Yes", "3|1000|120|8.33|No", "4|0|80|0|No"));
}

TEST_F(SurveyRules, IftaMilesAreSummedAndTheLastActualIrpRowOfThePeriodCounts) {
    context.gperiodbeg = {2023, 7, 1};
    context.gperiodend = {2024, 6, 30};
    // The September quarter ends after the period, so Texas sums to 100 + 100 = 200 and not 300.
    for (const auto& [code, month] : {std::pair{"TX", 6}, {"TX", 3}, {"TX", 9}, {"NM", 6}})
        add("if_qtrjr", {{"jurisdict", code}, {"retperiod", QDate(2024, month, 30)}, {"totmiles", 100}});
    const auto yearFrom = [&](QDate first) {
        return add("ir_yr", {{"recordyrbeg", first}, {"recordyrend", context.gperiodend}}).keyid();
    };
    // Both years end with the period, but the second begins one day too early. Its New Mexico row
    // is therefore not counted.
    const QString inside = yearFrom(context.gperiodbeg), earlier = yearFrom({2023, 6, 30});
    const std::tuple<QString, const char*, const char*, int> rows[] = {{inside, "TX", "A", 150},
                                                                       {inside, "TX", "A", 190},
                                                                       {inside, "AZ", "A", 40},
                                                                       {inside, "NM", "E", 9},
                                                                       {earlier, "NM", "A", 9}};
    for (const auto& [year, code, type, miles] : rows)
        add("ir_yrjr", {{"yr_keyid", year}, {"jur", code}, {"atype", type}, {"origmiles", miles}});

    // Texas shows 190, the last of its two actual rows, and not their sum of 340. New Mexico has
    // an estimated row and one from the wrong year, so its IRP miles are 0 and its year end is
    // blank. Arizona appears through its IRP row alone.
    EXPECT_THAT(shown(compareIrpWithIfta(store, context), {"jur", "iftamiles", "irpmiles", "recyearend"}),
                ElementsAre("NM|100|0|", "TX|200|190|06/30/2024", "AZ|0|40|06/30/2024"));
}

TEST_F(SurveyRules, AGpsFileReplacesTheLastOneOnlyIfItCanBeRead) {
    const QString path = home.filePath("track.dbf");
    const TablePtr shape = makeTable("track", {field::number("unitno"), field::dateTime("gpsdate"),
                                               field::text("city", 20), field::text("other", 2)});
    const Record point(shape,
                       {{"unitno", 12}, {"gpsdate", QDateTime(QDate(2024, 2, 5), QTime(14, 20))}, {"city", "Waco"}});
    dbf::Writer file(path, shape);
    file.add(point);
    file.add(point);
    file.finish();
    // This row stands for an earlier import and must be gone after the first good one.
    store.insert("gps", {{"city", "Old"}});
    context.gtripid = "trip";

    importGps(store, context, path);
    // Cutting ten bytes off the end leaves a file whose header promises more data than follows. It
    // must be refused as a whole, not imported up to the cut.
    QFile::resize(path, QFileInfo(path).size() - 10);
    EXPECT_THROW(importGps(store, context, path), Error);
    // A table that shares no column with the GPS rows is refused, although it is a readable file.
    dbf::Writer(path, makeTable("unrelated", {field::text("other", 2)})).finish();
    EXPECT_THROW(importGps(store, context, path), Error);
    const TablePtr typed = makeTable("typed", {field::text("odometer", 10)}); // a device that writes its figures
    dbf::Writer typedFile(path, typed);
    typedFile.add(Record(typed, {{"odometer", "1,2,3"}}));
    typedFile.finish();
    EXPECT_THAT([&] { importGps(store, context, path); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Row 1 of the file: \"1,2,3\" is not a number")));
    // The rows are still those of the first import after three refused files. Both identical
    // points are kept, and each carries the trip id from the context.
    EXPECT_THAT(shown(store.load(Query("gps")), {"unitno", "gpsdate", "city", "tripid"}),
                ElementsAre("12|02/05/2024|Waco|trip", "12|02/05/2024|Waco|trip"));
}

} // namespace
} // namespace ordavo::survey
