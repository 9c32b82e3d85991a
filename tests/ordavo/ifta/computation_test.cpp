/*
 * Checks the arithmetic of an audit, from a line's audited miles and gallons through miles per
 * gallon, tax and surcharge to interest, penalty and the total. Most tests store a few returns and
 * lines, run the whole computation and read the figures back; the rest call a single rule with
 * values in memory. The computation writes its results to the rows it reads, so several tests run
 * it again or make a write fail to show that the stored figures stay consistent.
 */
#include "ordavo/ifta/computation.h"

#include "ordavo/core/error.h"
#include "ordavo/ifta/audited_line.h"
#include "ordavo/ifta/interest.h"
#include "ordavo/ifta/reported.h"
#include "tests/ordavo/ifta/returns.h"

namespace ordavo::ifta {
namespace {

using testing::ElementsAre;

class Computation : public WithReturns<StoreTest> {
protected:
    // The date is passed in because interest runs up to it when the audit names no date of its
    // own. A fixed day keeps the expected amounts from changing with the calendar.
    Omissions compute(QDate today = QDate(2024, 12, 15)) { return computation(store, context, today); }

    /// A line that comes out with this much tax due.
    void addDue(const Record& quarter, Decimal amount) { addLine(quarter, "IL", {{"tottaxpaid", -amount}}); }
};

// For IL while adjusting, (1000 + 100) * 0.1234 gives 136 miles, and 5% of 1100 + 136 + 5 = 1241
// gives 62 missing miles, so 1303 are taxable; the total is 1200 + 100 + 136 + 5 + 62 + 30 = 1533.
// Fuel is 309 * 0.012 = 3.71. The taxing rule leaves out the missing miles and rounds that fuel to
// 4. It also taxes OR on its total miles and OT on none, while the adjusting rule treats both like
// IL.
TEST_F(Computation, TheTwoLineRulesDifferInRoundingMissingMilesAndSpecialCodes) {
    const struct {
        const char* code;
        const char* whileAdjusting;
        const char* asTaxed;
    } cases[] = {
        {"IL", "136 62 1303 1533 3.71 313.71 13.71", "136 0 1241 1471 4 314 314"},
        {"OR", "136 62 1303 1533 3.71 313.71 13.71", "136 0 1471 1471 4 314 314"},
        {"OT", "136 62 1303 1533 3.71 313.71 13.71", "136 0 0 1471 4 314 314"},
        {"zz", "0 65 0 1400 0 0 10", "0 0 0 1335 0 0 310"},
    };
    const std::vector<FieldName> results{"audmiles", "mmileadj",  "ataxmiles", "atotmiles",
                                         "audfuel",  "apaidgals", "atotgals"};
    for (const auto& [code, whileAdjusting, asTaxed] : cases) {
        Record adjusted = Store::create("if_qtrjr", {{"jurisdict", code},
                                                     {"totmiles", 1200},
                                                     {"taxmiles", 1000},
                                                     {"misobefore", 100},
                                                     {"milesadj", 0.1234_d},
                                                     {"audaddmile", 5},
                                                     {"mmileperc", 0.05_d},
                                                     {"totmile2", 30},
                                                     {"paidgals", 300},
                                                     {"taxfreegals", 40},
                                                     {"fisobefore", 9},
                                                     {"fueladj", 0.012_d},
                                                     {"audaddfuel", 1}});
        // Copied before either rule runs, so that both start from the same row.
        Record taxed = adjusted;
        compute_aud_miles_fuel(adjusted);
        computeTaxedMilesAndGallons(taxed);
        EXPECT_EQ(shown(adjusted, results), whileAdjusting) << code;
        EXPECT_EQ(shown(taxed, results), asTaxed) << code;
    }
}

// The first line takes the rate of IL although its code is in small letters: 1000 / 5.5 = 182
// taxable gallons, less 150 paid is 32, times 0.24 is 7.68. The surcharge is on the taxable
// gallons, 182 * 0.05 = 9.10, and 10 is already paid. The second line keeps its own rate: -100 *
// 0.27 = -27.
TEST_F(Computation, ReportedLinesTakeMissingRatesAndKeepTheirOwn) {
    addAudit();
    addRate(q1, "IL", 0.24_d, 0.05_d);
    const Record quarter = addReturn(q1, "Diesel", {{"qavempg", 5.5_d}});
    Records lines{addLine(quarter, "il", {{"taxmiles", 1000}, {"paidgals", 150}, {"paidamount", 10}}),
                  addLine(quarter, "IL", {{"paidgals", 100}, {"taxrate", 0.27_d}})};
    // The calculation is handed the context and not the return, so the return has to be chosen
    // first.
    chooseReturn(quarter, context);
    RateTable rates(store);
    reportedoneqtrjrcalc(lines, context, rates);

    const std::vector<FieldName> results{"taxgals", "netgals", "tottaxpaid", "surtaxpaid", "txorcred", "tottaxdu"};
    EXPECT_EQ(shown(lines[0], results), "182 32 7.68 9.1 16.78 6.78");
    EXPECT_EQ(shown(lines[1], results), "0 -100 -27 0 -27 -27");
}

// The line works with the unrounded MPG and the return shows two decimals: 10,000 / 1500 is
// 6.666667 on the line and 6.67 on the return. An override goes before the totals, so 4002 / 4 =
// 1000.5 gives 1001 gallons, while the return still shows 4002 / 1600 = 2.5 as its audited MPG.
// Zero miles or zero gallons give 0, not a division by zero.
TEST_F(Computation, ChoosesEachReturnsMilesPerGallon) {
    const struct {
        const char* name;
        QDate period;
        Decimal miles, gallons, override;
        const char* expected; // The line's MPG and taxable gallons, the return's audited MPG and override.
    } cases[] = {
        {"from the totals, to six decimals", q1, 10'000, 1500, 0, "6.666667 1500 6.67 0"},
        {"the override, halves rounded up", q1, 4002, 1600, 4, "4 1001 2.5 4"},
        {"no miles drop the override", q1, 0, 1600, 5, "0 0 0 0"},
        {"no gallons give none", q1, 10'000, 0, 0, "0 0 0 0"},
        {"outside the period nothing is totalled", q3, 10'000, 1600, 0, "0 0 0 0"},
    };
    for (const auto& [name, period, miles, gallons, override, expected] : cases) {
        // A new audit for each case keeps the returns of the earlier ones out of its totals.
        addAudit();
        const Record quarter = addReturn(period, "Diesel", {{"revmpg", override}});
        const Record line = addLine(quarter, "IL", {{"totmiles", miles}, {"taxmiles", miles}, {"paidgals", gallons}});
        compute();
        EXPECT_EQ(shown(stored(line), {"revmpg", "ataxgals"}) + ' ' + shown(stored(quarter), {"aqavempg", "revmpg"}),
                  expected)
            << name;
    }
}

// At 4 miles per gallon the line has 500 taxable gallons against 1000 paid, which would make the
// tax -80 and the surcharge 55. With otex set the audit pays nothing back, so the reported -32 and
// 88 stand and nothing is due.
TEST_F(Computation, DeniesRefundsForIncompleteRecords) {
    addAudit({{"otex", true}});
    addRate(q1, "IN", 0.16_d, 0.11_d);
    addLine(addReturn(q1), "IN",
            {{"totmiles", 4000}, {"taxmiles", 2000}, {"paidgals", 1000}, {"tottaxpaid", -32}, {"surtaxpaid", 88}});
    compute();
    EXPECT_THAT(listed("v_if_jrtax", {"atottaxpaid", "auddue", "audsurtax", "totintrs"}), ElementsAre("-32 0 88 0"));
}

// With its factor IL has 600 miles and IN 400. The odometer shows 1200, so the missing 200 are
// shared out in proportion, 120 and 80, and replace the percentage entered. The second quarter has
// no odometer total: it is named in the result, and its earlier 33 missing miles are cleared.
TEST_F(Computation, ALockedAuditIsScaledToItsOdometerTotals) {
    addAudit({{"locked", true}});
    const Record quarter = addReturn(q1, "Diesel", {{"qaudmiles", 1200}});
    addLine(quarter, "IL", {{"totmiles", 500}, {"milesadj", 0.2_d}, {"taxmiles", 500}, {"mmileperc", 0.5_d}});
    addLine(quarter, "IN", {{"totmiles", 400}});
    addLine(addReturn(q2), "KY", {{"totmiles", 400}, {"mmileadj", 33}});

    EXPECT_THAT(compute().odometerTotals, ElementsAre("06/30/2024  Diesel"));
    EXPECT_THAT(listed("v_if_jrtax", {"mmileadj", "mmileperc", "atotmiles"}),
                ElementsAre("120 0 720", "80 0 480", "0 0 400"));
}

// At 1% a month, the 100 due bears 3 for each of the first two quarters. The credit of 50 halves
// the balance, which bears 1.50 in the third quarter and, over the five full months to 15 June,
// 2.50 in the last. Missing lines and the missing fourth return are added to carry the interest,
// and the fuel written in capitals belongs to the same balance.
TEST_F(Computation, InterestRunsOnTheBalanceThroughQuartersWithoutALine) {
    const Record audit = addAudit({{"audendpd", q4}, {"interest_todate", QDate(2025, 6, 15)}, {"apayment", 15}});
    addDue(addReturn(q1), 100);
    addReturn(q2);
    addDue(addReturn(q3, "DIESEL"), -50);
    compute();
    const QStringList afterFirstRun = listed("v_if_jrtax", {"keyid", "ainterest"});
    compute();

    EXPECT_THAT(listed("v_if_jrtax", {"retperiod", "ainterest"}),
                ElementsAre("03/31/2024 3", "06/30/2024 3", "09/30/2024 1.5", "12/31/2024 2.5"));
    // The keys are compared too: a second run must find the rows the first one added, not add them
    // again.
    EXPECT_EQ(listed("v_if_jrtax", {"keyid", "ainterest"}), afterFirstRun);
    EXPECT_EQ(store.count(view("v_if_qtr", context)), 4);
    // 50 tax and 10 interest make 60, less the payment of 15.
    EXPECT_EQ(shown(stored(audit), {"ainterest", "apenalty", "atotal", "abaldue"}), "10 0 60 45");
    EXPECT_THAT(listed("v_taxdue", {"ifroadtax", "totaltaxassessed", "totalbalancedue"}), ElementsAre("50 60 45"));
}

// The first quarter's 100 bears three months' interest, then five from the end of June to 15
// December. A date before the last quarter's end counts as no months, not as negative ones. A
// quarter belongs to the period only if the period begins before its last day.
TEST_F(Computation, InterestFollowsTheAuditsDatesAndTheHomeJurisdictionsRule) {
    const struct {
        const char* name;
        QDate begin, today;
        Decimal homeRate, interest;
    } cases[] = {
        {"three months, then five", {2024, 1, 1}, {2024, 12, 15}, 12, 8},
        {"an early date never pays interest out", {2024, 1, 1}, {2024, 5, 15}, 12, 3},
        {"the last day of a quarter leaves that quarter out", q1, {2024, 12, 15}, 12, 0},
        {"no audit period", {}, {2024, 12, 15}, 12, 0},
        {"no interest at home", {2024, 1, 1}, {2024, 12, 15}, 0, 0},
    };
    for (const auto& [name, begin, today, homeRate, interest] : cases) {
        store.update(Query("stateinfo"), {{"iftainterestrate", homeRate}});
        const Record audit = addAudit({{"audbegpd", begin}});
        addDue(addReturn(q1), 100);
        EXPECT_EQ(compute(today).auditDates, !begin.isValid()) << name;
        EXPECT_EQ(stored(audit).number("ainterest"), interest) << name;
    }
    // The balance runs on from quarter to quarter. A credit of 80 bears nothing but still lowers
    // the next balance to 20, which over five months gives 1.
    EXPECT_THAT(calc_interest({-80, 100}, 5), ElementsAre(0, 1));
    // 0.495, then 0.1651: each in cents, a half away from zero.
    EXPECT_THAT(calc_interest({16.5_d, 0.01_d}, 1), ElementsAre(0.5_d, 0.17_d));
}

// Up to 25 due there is no penalty; above that it is the percentage, but at least 50, so 2% of
// 2000 gives 50 and not 40. A credit has none.
TEST_F(Computation, PenaltiesHaveAThresholdAndAMinimum) {
    const Decimal cases[][3] = {{25, 10, 0}, {25.01_d, 10, 50}, {1000, 10, 100}, {2000, 2, 50}, {-900, 10, 0}};
    for (const auto& [due, rate, penalty] : cases)
        EXPECT_EQ(quarterPenalty(due, rate), penalty) << due;

    // Rate 0 leaves the 7 already on the return as it is but counts nothing in the audit's total.
    // The return of q3 lies outside the period, so its 9 is neither changed nor counted.
    for (const auto& [rate, inPeriod, total] : {std::tuple(10, "100", 100), std::tuple(0, "7", 0)}) {
        const Record audit = addAudit({{"penrate", rate}});
        addDue(addReturn(q2, "Diesel", {{"aqpenalty", 7}}), 1000);
        addDue(addReturn(q3, "Diesel", {{"aqpenalty", 9}}), 1000);
        compute();
        EXPECT_THAT(listed("v_if_qtr", {"aqpenalty"}), ElementsAre(inPeriod, "9"));
        EXPECT_EQ(stored(audit).number("apenalty"), total);
    }
}

TEST_F(Computation, AFailedWriteLeavesEverythingAsItWasAndNeverFinishes) {
    addAudit({{"penrate", 10}});
    addDue(addReturn(q1), 100);
    const QStringList before = everythingStored();
    // The number is how many writes to the table go through before one fails. The first case
    // breaks off between two lines, the second at the totals, when the lines are already written;
    // both times the earlier writes must be undone.
    for (const auto& [table, allowed] : {std::pair("if_qtrjr", 1), std::pair("taxdue", 0)}) {
        failWrites(table, allowed);
        QStringList said;
        EXPECT_THROW(computation(store, context, q4, [&](const QString& text) { said << text; }), Error);
        // Writes are allowed again at once, so that the next case starts with a working store.
        allowWrites();
        EXPECT_FALSE(said.contains("Finished"));
        EXPECT_EQ(everythingStored(), before);
    }
}

} // namespace
} // namespace ordavo::ifta
