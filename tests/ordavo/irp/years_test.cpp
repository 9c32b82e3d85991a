/*
 * Checks the calculations behind the forms without opening a window: importing quarterly miles,
 * transferring error factors, posting and clearing adjustments, and building a bill. The import,
 * the transfer and the billing work on the store and are checked mainly by reading it back.
 * Posting and clearing change only the records handed to them, so those tests look at the records
 * in memory.
 */
#include "ordavo/irp/adjustments.h"
#include "ordavo/irp/billing.h"
#include "ordavo/irp/factor_transfer.h"
#include "ordavo/irp/ifta_miles.h"
#include "tests/ordavo/irp/registration.h"

namespace ordavo::irp {
namespace {

using testing::ElementsAre;

TEST_F(Registration, ImportsTheFourQuartersOfTheRecordYear) {
    Record year = addYear(2005);
    addLine(year, "OK", {{"p1", 5}, {"ptotal", 5}});
    addLine(year, "TX", {{"p7", 9}});
    addLine(year, "TX", {{"supplimentno", 1}});
    // There are no quarterly rows at all yet, which is reported differently from rows that all
    // miss the record year.
    EXPECT_EQ(importIftaMiles(store, year), Import::NoIftaLines);

    const auto drove = [&](const char* jurisdiction, const char* fuel, QDate period, int miles) {
        add("if_qtrjr", {{"jurisdict", jurisdiction}, {"fueltype", fuel}, {"retperiod", period}, {"atotmiles", miles}});
    };
    // The record year ends on June 30, 2004, so its quarters end in September and December 2003
    // and in March and June 2004. The fuels of one quarter are added up: 1000 + 1000 = 2000 in p1.
    drove("TX", "Diesel", {2003, 9, 30}, 1000);
    drove("TX", "Gasoline", {2003, 9, 30}, 1000);
    drove("TX", "Diesel", {2004, 3, 31}, 700);
    // This quarter comes after the record year, and the KS row below has no period. Neither is
    // counted, and KS gets no line.
    drove("TX", "Diesel", {2004, 9, 30}, 900);
    drove("NM", "Diesel", {2004, 6, 30}, 40);
    drove("KS", "Diesel", {}, 60);

    // A copy, so that year keeps its date for the import that must succeed.
    Record undated = year;
    undated.set("recordyrend", QDate());
    EXPECT_EQ(importIftaMiles(store, undated), Import::NoneInRecordYear);

    EXPECT_EQ(importIftaMiles(store, year), Import::Done);
    EXPECT_THAT(lineValues(year, "jur"), ElementsAre("NM", "OK", "TX", "TX"));
    // NM had miles but no line, so the import creates one with the audited type E.
    EXPECT_THAT(lineValues(year, "atype"), ElementsAre("E", "A", "A", "A"));
    // OK has no quarterly miles and keeps its own 5. Both TX lines, the supplement included,
    // receive the same figures.
    EXPECT_THAT(lineValues(year, "p1"), ElementsAre("0", "5", "2000", "2000"));
    EXPECT_THAT(lineValues(year, "p3"), ElementsAre("0", "0", "700", "700"));
    // The 9 that one TX line held in p7 is gone, as 2000 + 700 = 2700 shows.
    EXPECT_THAT(lineValues(year, "ptotal"), ElementsAre("40", "5", "2700", "2700"));
}

TEST_F(Registration, FactorsReachTheFlaggedYearsOfTheirOwnFleet) {
    // The two years that end together both count as the first, which makes 2006 the third and leaves 2007 no flag.
    for (const Record& year : {addYear(2005), addYear(2005, "10"), addYear(2006), addYear(2007)})
        addLine(year, "TX", {{"aorigmiles", 1000}, {"aisolatedmiles", 5}, {"errorfactor", 0.9_d}, {"audpercent", 30}});
    const auto lines = [&](FieldName field) { return valuesOf(store.load(Query("ir_yrjr")), field); };
    EXPECT_EQ(transferFactors(store, context), Transfer::NothingMarked);

    const auto addFactor = [&](const char* fleet, FieldName flag, int audited) {
        add("trip_error_fact", {{"jjurisdict", "TX"},
                                {"jmilesrep", 100},
                                {"jmilesaud", audited},
                                {"postthis", true},
                                {flag, true},
                                {"irpaccntfleet", fleet}});
    };
    // Fleet 10 starts with the same digit as fleet 1, so matching by the beginning of the text
    // would hand factors to the wrong fleet.
    addFactor("555-10", "year1", 110);
    addFactor("555-1", "year2", 120);
    addFactor("555-1", "year3", 130);

    const QStringList before = everythingStored();
    // An error while the lines are written must undo the whole transfer, including anything
    // written before it.
    failWrites("ir_yrjr", 2);
    EXPECT_ANY_THROW(transferFactors(store, context));
    allowWrites();
    EXPECT_EQ(everythingStored(), before);

    EXPECT_EQ(transferFactors(store, context), Transfer::Done);
    // Fleet 10 gets 1000 * 1.1 + 5 = 1105, and 2006 gets 1000 * 1.3 + 5 = 1305. The year2 factor
    // reaches no line, because the tie for first place leaves no second year. Lines without a
    // factor lose their old 0.9 and come to 1000 + 5.
    EXPECT_THAT(lines("audmiles"), ElementsAre("1005", "1105", "1305", "1005"));
    // The transfer changes miles and leaves the percentages as they were.
    EXPECT_THAT(lines("audpercent"), testing::Each("30"));

    resetFactors(store, context);
    EXPECT_THAT(lines("audmiles"), testing::Each("1005"));
    // Three factors were added above. The other three rows come from the functions under test.
    EXPECT_EQ(store.count(Query("trip_error_fact")), 6);

    // Without the end of the audit period there is nothing to count the years by, and the transfer
    // says so.
    store.update(Query("taxpayer"), {{"irp_enddate", QDate()}});
    EXPECT_EQ(transferFactors(store, context), Transfer::NoAuditPeriod);
}

TEST_F(Registration, AdjustmentsArePostedOnceAndOnlyToTheirOwnYear) {
    const Record first = addYear(2005), second = addYear(2006);
    for (const Record& year : {first, second}) {
        addLine(year, "TX");
        addLine(year, "TX", {{"supplimentno", 1}});
    }
    Records adjustments;
    // The amounts are powers of two, so a sum shows exactly which adjustments went into it: 5 can
    // only be 1 + 4.
    const auto adjust = [&](const char* jurisdiction, const char* year, int supplement, int miles, bool post = true) {
        adjustments.push_back(Store::create("audtrackirp", {{"jur", jurisdiction},
                                                            {"licenseyear", year},
                                                            {"supp", supplement},
                                                            {"adjamount", miles},
                                                            {"post", post}}));
    };
    adjust("tx", "2005", 0, 1);
    adjust("TX", "2005", 1, 2);
    // With no year given it would fit both years. The one that is posted first takes it, and the
    // second must then leave it alone.
    adjust("TX", "", 0, 4);
    adjust("TX", "2006", 0, 8);
    adjust("", "2005", 0, 16);
    adjust("OK", "2005", 0, 32);
    adjust("TX", "2005", 0, 64, false);

    Records firstLines = store.load(linesOf(first)), secondLines = store.load(linesOf(second));
    postAdjustments(first, firstLines, adjustments);
    postAdjustments(second, secondLines, adjustments);
    // Frees the 8 miles of the second year, but not what the first year holds.
    clearAdjustments(second, {first, second}, secondLines, adjustments);
    EXPECT_THAT(valuesOf(adjustments, "posted"), ElementsAre("Yes", "Yes", "Yes", "No", "No", "No", "No"));
    // Adjustments still marked as posted are passed over, so the first line stays at 5 instead of
    // doubling, while the freed 8 goes back in.
    postAdjustments(first, firstLines, adjustments);
    postAdjustments(second, secondLines, adjustments);
    EXPECT_THAT(valuesOf(firstLines, "aisolatedmiles"), ElementsAre("5", "2"));
    EXPECT_THAT(valuesOf(secondLines, "aisolatedmiles"), ElementsAre("8", "0"));
}

TEST_F(Registration, ClearingFreesOnlyTheAdjustmentsThatNoOtherYearHolds) {
    const Record fleet = addYear(2005), otherFleet = addYear(2005, "2");
    addLine(fleet, "TX");
    struct Case {
        const char* what;
        // Key of the year that holds the adjustment, which decides as long as that year is among
        // those given. If it is empty, the adjustment is freed when the line here has exception
        // miles or when no other year fits.
        QString postedTo;
        int supplement, exceptionMiles;
        Records years;
        bool freed;
    };
    for (const Case& test :
         std::vector<Case>{{"the other fleet's", otherFleet.keyid(), 0, 30, {fleet, otherFleet}, false},
                           {"its own, though the line has moved", fleet.keyid(), 1, 30, {fleet, otherFleet}, true},
                           {"a deleted year's", otherFleet.keyid(), 0, 0, {fleet}, true},
                           {"restored, with miles here", "", 0, 30, {fleet, otherFleet}, true},
                           {"restored, without miles here", "", 0, 0, {fleet, otherFleet}, false},
                           {"restored, and no other year fits", "", 0, 0, {fleet}, true}}) {
        // Loaded anew for each case, since the miles set on the line are kept only in memory.
        Records lines = store.load(linesOf(fleet));
        lines[0].set("aisolatedmiles", test.exceptionMiles);
        Records adjustments{Store::create("audtrackirp", {{"jur", "TX"},
                                                          {"licenseyear", "2005"},
                                                          {"supp", test.supplement},
                                                          {"posted", true},
                                                          {"postedto", test.postedTo}})};
        clearAdjustments(fleet, test.years, lines, adjustments);
        EXPECT_EQ(adjustments[0].flag("posted"), !test.freed) << test.what;
    }
}

TEST_F(Registration, BillsVehiclesAndTheYearsOfTheBasePeriod) {
    // With no quarters, fee or penalty, this vehicle brings no line on the bill.
    add("trucks", {{"unit_no", "6"}});
    add("trucks", {{"unit_no", "7"}, {"audquarters", 2}, {"audfullfee", 1200}, {"audpenalty", 150}});
    const Record owing = addYear(2005), refunded = addYear(2006), outside = addYear(2007);
    addLine(owing, "QZ", {{"origfees", 1000}, {"audfees", 1200}});
    addLine(owing, "TX", {{"origfees", 900}, {"audfees", 1000}});
    // The supplement counts toward the total for all states, 200 + 100 + 50 = 350, but not toward
    // the 200 of the host state.
    addLine(owing, "QZ", {{"supplimentno", 1}, {"audfees", 50}});
    addLine(refunded, "QZ", {{"origfees", 30}});
    // Cancels the -30 of QZ, so 2006 has no line for all states. The negative amount of the host
    // draws no penalty.
    addLine(refunded, "TX", {{"audfees", 30}});
    addLine(outside, "QZ", {{"audfees", 99}});
    context.gperiodbeg = {2005, 1, 1};
    context.gperiodend = {2006, 12, 31};
    // Ten percent of the host's net fees of 200 makes the penalty of 20.
    context.girppenaltyrate = 10;

    const Records bill = createbilling(store, context);
    const QString gap = "\r\n\r\n\r\n\r\n";
    EXPECT_THAT(valuesOf(bill, "item"),
                ElementsAre("Assessment of vehicle unit no. 7, No. Quarters 2 (Full Fee =   1200.00) Penalty = ",
                            "Net Fees Registration Year Beginning  01/01/2005      All States ",
                            "Norvania Net Fees Reg. Yr. 01/01/2005     200.00",
                            "Norvania Penalty For The Year Beginning 01/01/2005", "   " + gap, gap,
                            "Norvania Net Fees Reg. Yr. 01/01/2006     -30.00", "   " + gap, gap));
    // The 200.00 and -30.00 of the host stand only in the text and carry no cost, as the 350
    // already contains the 200.
    EXPECT_EQ(valuesOf(bill, "cost").join(' '), "150 350 0 20 0 0 0 0 0");
    EXPECT_EQ(valuesOf(bill, "lineno").join(' '), "1 0 0 0 0 0 0 0 0");
    // 2007 lies outside the base period, so its 99 is neither billed nor written to the year.
    EXPECT_THAT(stored("v_ir_yr", "atotalfees"), ElementsAre("350", "0", "0"));
    EXPECT_THAT(stored("v_ir_yr", "penalty"), ElementsAre("200", "-30", "0"));
    EXPECT_THAT(stored("v_ir_yr", "apenalty"), ElementsAre("20", "0", "0"));
}

} // namespace
} // namespace ordavo::irp
