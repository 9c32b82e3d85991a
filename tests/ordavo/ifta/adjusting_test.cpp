/*
 * Checks how audit adjustments and sampled error factors reach the lines of the returns. Surveyed
 * trips and fuel receipts are summed into factor rows, a test marks the rows and the quarters they
 * are meant for, and the transfer writes the factors to the lines of those quarters and recomputes
 * the audited figures. Single adjustments are posted straight to a line instead. Results are read
 * back from the store as text, one string per row, so the order of the fields listed matters.
 */
#include "ordavo/ifta/adjustments.h"
#include "ordavo/ifta/error_factors.h"
#include "ordavo/ifta/factor_posting.h"
#include "tests/ordavo/ifta/returns.h"

namespace ordavo::ifta {
namespace {

using testing::ElementsAre;

// The constructor adds an audit, since the helpers and the queries go by the audit in context.
class Adjusting : public WithReturns<StoreTest> {
protected:
    Adjusting() { addAudit(); }

    // Stores one Diesel receipt total for a sample period, with the gallons reported and the
    // gallons the audit accepts.
    void addPurchase(int samplePeriod, QDate period, const QString& jurisdiction, Decimal reported, Decimal audited) {
        store.insert("if_fuelp", {{"taxpayerid", context.gauditid},
                                  {"sampleperiod", samplePeriod},
                                  {"retperiod", period},
                                  {"fueltype", "Diesel"},
                                  {"jurisdict", jurisdiction},
                                  {"nogallons", reported},
                                  {"nogalaud", audited}});
    }
};

// An adjustment of 250 goes to the isolated column of its type: misobefore or audaddmile for
// miles, fisobefore or audaddfuel for fuel, by whether postbefore, post or both are set.
// Jurisdiction, type and fuel match in any case of letters. It stays unposted if neither flag is
// set, if the type is another one, or if the return has no line for the jurisdiction.
TEST_F(Adjusting, PostsEachAdjustmentOnceAndOnlyWhereItCan) {
    const struct {
        const char* jur;
        const char* type;
        bool before, after;
        const char* expected;
    } cases[] = {
        {"IL", "Miles", true, false, "Yes 250 0 0 0"},  {"il", "FUEL", false, true, "Yes 0 0 0 250"},
        {"IL", "Miles", true, true, "Yes 250 250 0 0"}, {"IL", "Fuel", true, false, "Yes 0 0 250 0"},
        {"IL", "Miles", false, false, "No 0 0 0 0"},    {"IL", "Road Purchase", true, false, "No 0 0 0 0"},
        {"IN", "Miles", true, false, "No 0 0 0 0"},     {"", "Miles", true, false, "No 0 0 0 0"},
    };
    // Fixes the order of the four numbers in expected, after the posted flag.
    const std::vector<FieldName> isolated{"misobefore", "audaddmile", "fisobefore", "audaddfuel"};
    for (const auto& [jur, type, before, after, expected] : cases) {
        addAudit();
        const Record quarter = addReturn(q1);
        const Record line = addLine(quarter, "IL");
        // A line without a jurisdiction is there to tempt the case whose adjustment has none; that
        // one must stay unposted all the same.
        addLine(quarter, "");
        const Record adjustment = store.insert("audtrack", {{"taxpayerid", context.gauditid},
                                                            {"jur", jur},
                                                            {"retperiod", q1},
                                                            {"fueltype", "DIESEL"},
                                                            {"adjtype", type},
                                                            {"adjamount", 250},
                                                            {"postbefore", before},
                                                            {"post", after}});
        const auto outcome = [&] {
            return shown(stored(adjustment), {"posted"}) + ' ' + shown(stored(line), isolated);
        };
        postAdjustments(store, context);
        // Posting again must skip what is already posted, or the 250 would become 500.
        postAdjustments(store, context);
        EXPECT_EQ(outcome(), expected) << jur << type;
        clearPostedAdjustments(store, context);
        EXPECT_EQ(outcome(), "No 0 0 0 0");
    }
}

// Sample 1 has 600 + 400 miles reported and 650 + 400 audited, so its factor is 50 / 1000 = 0.05;
// the trip marked jvalid is left out. Sample 2 counts the 10 gap miles as audited: (480 + 10 -
// 500) / 500 = -0.02. Sample 3 reports no miles and gets 0 instead of a division by zero.
TEST_F(Adjusting, MarkedSamplesPoolByTheirFlags) {
    addTrip(1, "IL", 600, 650);
    addTrip(1, "IL", 400, 400, {{"jfueltype", "DIESEL"}});
    addTrip(1, "IL", 100, 900, {{"jvalid", true}});
    addTrip(2, "IL", 500, 480, {{"jexgaps", 10}});
    addTrip(3, "IL", 0, 70);
    const std::vector<FieldName> fields{"sampleperiod", "jmilesrep", "errorfactor"};
    update_error(store, context);
    const Query marked = view("v_trip_error_factor", context).whereBetween("sampleperiod", 1, 2);
    store.update(marked, {{"postthis", true}, {"q2", true}});
    // The marked samples are pooled in a row numbered 1000, by their miles and not by averaging
    // the factors: (1050 + 490 - 1500) / 1500 = 0.0267.
    create_wted_sp_trips(store, context);
    EXPECT_THAT(listed("v_trip_error_factor", fields),
                ElementsAre("1 1000 0.05", "2 500 -0.02", "3 0 0", "1000 1500 0.0267"));

    // Sample 1 is now ticked for q1 and q2 and sample 2 for q2 alone. Rows pool only with rows of
    // the same flags, so two pooled rows replace the earlier one.
    store.update(Query(marked).where("sampleperiod", 1), {{"q1", true}});
    create_wted_sp_trips(store, context);
    EXPECT_THAT(listed("v_trip_error_factor", fields).mid(3), ElementsAre("1000 500 -0.02", "1000 1000 0.05"));
}

// Unlike the fuel tax factors, these count the trip marked jvalid. Diesel and Gasoline keep a
// factor each, 0.05 and -0.02, but the pooled row takes both: 1540 audited against 1500 reported
// miles.
TEST_F(Adjusting, RegistrationFactorsCountPermitsAndPoolTheFuels) {
    addTrip(1, "IL", 1000, 1050, {{"jvalid", true}});
    addTrip(1, "IL", 500, 490, {{"jfueltype", "Gasoline"}});
    const auto addYear = [&] {
        store.insert("ir_yr", {{"taxpayerid", context.gauditid}, {"irpaccnt", "555"}, {"fleet_no", "001"}});
        update_error_irp(store, context);
    };
    addYear();
    store.update(view("v_trip_error_fact", context), {{"postthis", true}, {"year2", true}});
    create_wted_sp_trips_irp(store, context);
    EXPECT_THAT(listed("v_trip_error_fact", {"sampleperiod", "errorfactor", "irpaccntfleet", "year2"}),
                ElementsAre("1 0.05 555-001 Yes", "1 -0.02 555-001 Yes", "1000 0.0267 555-001 Yes"));
    // With a second ir_yr row there is no longer one account to name, so the refreshed rows leave
    // it blank, even though both years carry the same number. The refresh also drops the pooled
    // row.
    addYear();
    EXPECT_THAT(listed("v_trip_error_fact", {"irpaccntfleet"}), ElementsAre("", ""));
}

// In a sample the receipts are set against themselves: IL has 500 gallons reported and 450
// accepted, which is -0.1. In a full audit the reported side comes from the returns: IL becomes
// 450 against 900, and IN, with no receipt at all, loses its 900 gallons. OT and the quarter
// without receipts give no row.
TEST_F(Adjusting, AFullFuelAuditSetsReceiptsAgainstTheReturns) {
    const Record quarter = addReturn(q1);
    for (const char* code : {"IL", "IN", "OT"})
        addLine(quarter, code, {{"paidgals", 900}});
    addLine(addReturn(q2), "KY", {{"paidgals", 900}});
    addPurchase(1, q1, "IL", 300, 250);
    addPurchase(1, q1, "IL", 200, 200);
    const std::vector<FieldName> fields{"jjurisdict", "jfuelrep", "jfuelaud", "errorfactor"};

    update_fuel_error(store, context);
    EXPECT_THAT(listed("v_fuel_error_factor", fields), ElementsAre("IL 500 450 -0.1"));
    context.gfuel100aud = true;
    update_fuel_error(store, context);
    EXPECT_THAT(listed("v_fuel_error_factor", fields), ElementsAre("IL 900 450 -0.5", "IN 900 0 -1"));
}

// The flag q1 means the first quarter of the audit period, not the first return stored, so the
// line of 2023 is passed over. The factors are 0.07 for Diesel and 0.02 for Gasoline, and each
// goes to lines of its own fuel.
TEST_F(Adjusting, AFlagStandsForTheQuarterThatHeadsItsColumn) {
    const Assignments miles = {{"taxmiles", 1000}, {"milesadj", 0.5_d}};
    for (const QDate period : {QDate(2023, 12, 31), q1, q2})
        addLine(addReturn(period), "IL", miles);
    addTrip(1, "IL", 1000, 1070);
    addTrip(1, "IL", 1000, 1020, {{"jfueltype", "Gasoline"}});
    const auto transfer = [&](FieldName flag) {
        // Rebuilding the factor rows clears the ticks of the transfer before; otherwise q2 would
        // still be ticked in the last call.
        update_error(store, context);
        store.update(view("v_trip_error_factor", context), {{"postthis", true}, {flag, true}});
        EXPECT_EQ(transferFactors(store, context, milesSide), Transfer::Done);
        return listed("v_if_jrtax", {"ataxmiles"});
    };
    EXPECT_THAT(transfer("q1"), ElementsAre("1000", "1070", "1000"));

    addLine(addReturn(q2, "Gasoline"), "IL", miles);
    EXPECT_THAT(transfer("q2"), ElementsAre("1000", "1000", "1070", "1020"));
    // Going back to q1 takes the factors out of the q2 lines again, which return from 1070 and
    // 1020 to 1000.
    EXPECT_THAT(transfer("q1"), ElementsAre("1000", "1070", "1000", "1000"));
}

// Each reason to stop is found before anything is written, which the snapshot around the call
// proves. The steps build on each other: the factor must be marked before the missing audit period
// can be the reason, and a period must be set before the lack of quarters can.
TEST_F(Adjusting, ATransferThatStopsChangesNothing) {
    addLine(addReturn(q1), "IL", {{"paidgals", 1000}, {"fueladj", 0.5_d}});
    addPurchase(1, q1, "IL", 500, 450);
    update_fuel_error(store, context);
    const auto expectStop = [&](Transfer reason) {
        const QStringList before = everythingStored();
        EXPECT_EQ(transferFactors(store, context, fuelSide), reason);
        EXPECT_EQ(everythingStored(), before);
    };
    expectStop(Transfer::NothingMarked);
    store.update(view("v_fuel_error_factor", context), {{"postthis", true}, {"q1", true}});
    store.update(view("v_taxpayer", context), {{"audbegpd", QDate()}});
    expectStop(Transfer::NoAuditPeriod);
    // The period now begins after the one return stored, that of the first quarter.
    store.update(view("v_taxpayer", context), {{"audbegpd", QDate(2024, 4, 1)}});
    expectStop(Transfer::NoQuarters);

    store.update(view("v_taxpayer", context), {{"audbegpd", QDate(2024, 1, 1)}});
    transferFactors(store, context, fuelSide);
    // The factor replaces the 0.5 the line had and is not added to it: 450 against 500 gallons is
    // -0.1, and 1000 gallons become 900. The reset below takes it back to 0 and 1000.
    EXPECT_THAT(listed("v_if_jrtax", {"fueladj", "apaidgals"}), ElementsAre("-0.1 900"));
    resetFactors(store, context, fuelSide);
    EXPECT_THAT(listed("v_if_jrtax", {"fueladj", "apaidgals"}), ElementsAre("0 1000"));
}

} // namespace
} // namespace ordavo::ifta
