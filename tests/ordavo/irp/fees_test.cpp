/*
 * Checks the fee calculation for apportioned mileage, the rounding of audited miles, the vehicle
 * penalty and the captions of reporting periods. The fee tests describe each jurisdiction as one
 * table row holding both the input and the expected result. expectFees turns a table into records,
 * runs calcfees on them all at once, since shares depend on the totals of the whole set, and
 * compares the percentages and fees written back into those records.
 */
#include "ordavo/irp/fees.h"

#include "ordavo/irp/periods.h"
#include "ordavo/irp/vehicles.h"
#include "ordavo/store/store.h"

#include <gmock/gmock.h>

namespace ordavo::irp {
namespace {

// One jurisdiction's line: the reported and audited figures that go in, then the results. Unless a
// rule says otherwise, the expected fee is the reported fee times percent over reportedPercent, so
// 100 at 10 percent becomes 700 at 70.
struct Line {
    int supplement;
    const char* jur;
    const char* type;
    int reportedMiles;
    Decimal reportedPercent, reportedFee;
    int auditedMiles;
    Decimal percent, fee; ///< As expected.
};

/// Every line comes with an audited percentage of 7.
void expectFees(const char* what, const FeeRules& rules, const std::vector<Line>& cases) {
    Records lines;
    for (const Line& line : cases)
        lines.push_back(Store::create("ir_yrjr", {{"supplimentno", line.supplement},
                                                  {"jur", line.jur},
                                                  {"atype", line.type},
                                                  {"origmiles", line.reportedMiles},
                                                  {"origpercent", line.reportedPercent},
                                                  {"origfees", line.reportedFee},
                                                  {"aorigmiles", line.auditedMiles},
                                                  {"audpercent", 7}}));
    calcfees(lines, rules);
    // Results are matched to cases by position, so calcfees must keep the order and number of the
    // lines.
    for (size_t index = 0; index < lines.size(); ++index) {
        EXPECT_EQ(lines[index].number("audpercent"), cases[index].percent) << what << ", " << cases[index].jur;
        EXPECT_EQ(lines[index].number("audfees"), cases[index].fee) << what << ", " << cases[index].jur;
    }
}

// An expected 7 means that the line got no share and kept its preset percentage. Otherwise miles
// are divided by the total for the type: A has 700 of 1,000, or 70, and E2 has 300 of 2,000, or
// 15. In supplement 1 only the 500 miles of its E2 line enlarge the total, so those miles are 500
// of 2,500, or 20.
TEST(Fees, EachTypeOfMileageSharesItsOwnTotal) {
    // The base is 1,000 miles, with 1,000 over it; supplement 1 brings that to 2,500 and supplement 2 adds nothing.
    expectFees("types", {"QZ"},
               {{0, "QZ", "A", 1, 10, 100, 700, 70, 700},
                {0, "AL", "B", 1, 10, 100, 100, 10, 100},
                {0, "AR", "E1", 1, 10, 100, 200, 20, 200},
                {0, "AZ", "C", 1, 10, 100, 100, 5, 50},
                {0, "CA", "E2", 1, 10, 100, 300, 15, 150},
                {0, "CO", "D", 1, 10, 100, 400, 20, 200},
                {0, "CT", "N", 1, 10, 100, 120, 7, 70},
                {0, "DE", "E", 1, 10, 100, 50, 7, 70},
                {0, "FL", "", 1, 10, 100, 30, 7, 70},
                {1, "GA", "E2", 1, 10, 100, 500, 20, 200},
                {1, "IA", "E1", 1, 10, 100, 250, 10, 100},
                {1, "ID", "D", 1, 10, 100, 100, 4, 40},
                {1, "IL", "A", 1, 10, 100, 900, 7, 70},
                {2, "IN", "B", 1, 10, 100, 50, 2, 20},
                {2, "KS", "D", 1, 10, 100, 50, 7, 70}});
    // A supplement below 0 is none: its miles enlarge no total, and its line keeps its percentage.
    expectFees("supplement -1", {"QZ"},
               {{-1, "OK", "E2", 1, 10, 100, 1000, 7, 70},
                {0, "QZ", "A", 1, 10, 100, 600, 100, 1000},
                {0, "TX", "C", 1, 10, 100, 400, 40, 400},
                {1, "IA", "E1", 1, 10, 100, 500, 50, 500}});
}

TEST(Fees, RulesThatOverrideTheShares) {
    // Each share is 100 of 300 miles, rounded to 33.33333. Home gets 100 less the other two,
    // 33.33334, but its fee still comes from the rounded share: 33,333.33, not 33,333.34. TX was
    // reported at 0 percent, which cannot be divided by, so its reported fee of 55 stands.
    expectFees("home takes the rest but not its fee", {"QZ"},
               {{0, "OK", "A", 1, 1, 1000, 100, 33.33333_d, 33'333.33_d},
                {0, "QZ", "A", 1, 1, 1000, 100, 33.33334_d, 33'333.33_d},
                {0, "TX", "A", 1, 0, 55, 100, 33.33333_d, 55}});
    // Audited miles equal reported miles on both lines, so the reported 61 and 38 stay, although
    // the miles would give 60 and 40.
    expectFees("unchanged year", {"QZ"},
               {{0, "QZ", "A", 600, 61, 90, 600, 61, 90}, {0, "TX", "A", 400, 38, 70, 400, 38, 70}});
    // With a total of 0 there is no share to work out, so the preset 7 stays and the fee is 70 * 7
    // / 14 = 35.
    expectFees("no miles", {"QZ"}, {{0, "TX", "A", 400, 14, 70, 0, 7, 35}});
    // Home goes to 100 percent and the others to 0, yet their fees still follow their miles and
    // never drop below the reported fee. OK has a share of 10, which would give 200, so 400 stays;
    // TX rises from 30 to 40 and so from 900 to 1,200.
    expectFees("ror", {.homeJurisdiction = "QZ", .ror = true},
               {{0, "OK", "A", 200, 20, 400, 100, 0, 400},
                {0, "QZ", "A", 500, 50, 1000, 500, 100, 2000},
                {0, "TX", "A", 300, 30, 900, 400, 0, 1200},
                {1, "QZ", "A", 0, 0, 35, 0, 100, 35}});
    // Percentages follow the miles, but a fee does not fall: QZ would come to 800 and keeps 1,000,
    // while TX grows to 900 * 60 / 50 = 1,080.
    expectFees("sba", {.homeJurisdiction = "QZ", .sba = true},
               {{0, "QZ", "A", 500, 50, 1000, 400, 40, 1000}, {0, "TX", "A", 500, 50, 900, 600, 60, 1080}});
}

TEST(Fees, HalfAMileOfChangeRoundsAwayFromZero) {
    Record line = Store::create("ir_yrjr", {{"aorigmiles", 1005}, {"errorfactor", -0.1_d}, {"aisolatedmiles", 20}});
    computeAuditedMiles(line);
    // The change is 1005 * -0.1 = -100.5, which becomes -101. The 20 isolated miles are added
    // afterwards and are not scaled by the error factor.
    EXPECT_EQ(line.number("audmiles"), 1005 - 101 + 20);
}

TEST(Fees, VehiclePenalty) {
    // The part missing from 1 is charged by quarters of the amount: 0.58766 * 2/4 * 1200 =
    // 352.596, rounded to cents at the end.
    EXPECT_EQ(vehiclePenalty(0.41234_d, 2, 1200), 352.60_d);
    EXPECT_EQ(vehiclePenalty(1, 4, 1200), 0);
    // A quarter of 100.02 is 25.005, so half a cent rounds up.
    EXPECT_EQ(vehiclePenalty(0, 1, 100.02_d), 25.01_d);
}

TEST(Periods, CaptionsBeginWithTheFirstPeriod) {
    EXPECT_EQ(periodCaptions("Third Qtr").join(','), "Third Qtr,Fourth Qtr,First Qtr,Second Qtr");
    // The trailing space is ignored, and the months wrap round from December to January.
    EXPECT_EQ(periodCaptions("July ").mid(5, 2).join(','), "December,January");
    // A name that is neither a known quarter nor a month falls back to numbered captions, the last
    // being P12.
    EXPECT_EQ(periodCaptions("Q9").last(), "P12");
}

} // namespace
} // namespace ordavo::irp
