/*
 * Builds the registration part of the sample audit: profile, contacts, trucks, one adjustment and
 * two registration years with a line for each jurisdiction. addRegistration first stores both
 * years as the carrier reported them, then brings in fuel-tax miles for the later year and error
 * factors for the earlier one, and only then assesses and bills. The reported miles derive from
 * the stored fuel-tax lines, so the returns must exist beforehand. Later steps reload lines from
 * the store instead of passing them along, which makes each save a precondition of the next step.
 */
#include "ordavo/ifta/error_factors.h"
#include "ordavo/irp/adjustments.h"
#include "ordavo/irp/billing.h"
#include "ordavo/irp/factor_transfer.h"
#include "ordavo/irp/fees.h"
#include "ordavo/irp/ifta_miles.h"
#include "ordavo/irp/periods.h"
#include "ordavo/irp/vehicles.h"
#include "ordavo/irp/years.h"
#include "ordavo/sample/carrier.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::sample {
namespace {

// The record year of 2024 runs from July 2022 to June 2023, so it starts before the eight default
// quarters do.
constexpr int firstYear = 2024;
constexpr int lastYear = 2025; ///< Its record year lies within the IFTA period.
// The default 14 vehicles are units 101 to 114, which include the units whose trips are surveyed:
// 101, 104, 107 and 112.
constexpr int firstUnit = 101;
constexpr auto account = "41726";
constexpr auto fleet = "001";

void addProfile(Store& store, const Context& context) {
    store.update(view("v_taxpayer", context),
                 {{"irp_begdate", QDate(firstYear, 1, 1)}, {"irp_enddate", QDate(lastYear, 12, 31)}, {"irphours", 18}});
    // The profile uses the audit's id as its own key, where the other tables here hold it in
    // `taxpayerid`.
    Record profile = Store::create("taxpayer_irp", {{"keyid", context.gauditid},
                                                    {"irpaccnt", account},
                                                    {"firstperiod", "Third Qtr"},
                                                    {"fhwa_icc_cert_no", "0041726"}});
    for (const FieldName flag : {"lcommoncarrier", "lforhire", "lpropertycarrier", "lgrain", "lqtrsummfleet",
                                 "sddrivrtrpshts", "sddrvrlgs", "sdiroutes", "sditrporigdest", "sditotalmiles",
                                 "sdivhcluntnbr", "sdidateoftrip", "sdimilebydur", "sodometerrdg", "soevalaccept"})
        profile.set(flag, true);
    store.save(profile);
}

void addContacts(Store& store, const Context& context) {
    const auto add = [&](const char* name, const char* title, const char* phone, bool isMain) {
        store.insert("contacts", {{"taxpayerid", context.gauditid},
                                  {"cname", name},
                                  {"ctitle", title},
                                  {"caddress", "4180 Grain Elevator Road"},
                                  {"ccity", "Sampleton"},
                                  {"cstate", context.gownerjur},
                                  {"czip", "00418"},
                                  {"areacode", "555"},
                                  {"phonenumber", phone},
                                  {"maincontact", isMain}});
    };
    add("Marian Oakhurst", "Controller", "5550118", true);
    add("Teo Brandvold", "Fleet Manager", "5550163", false);
}

/// One tractor ran for half a year before it was added to the fleet.
void addVehicles(Store& store, const Context& context, const Carrier& carrier, Dice& dice) {
    constexpr const char* makes[] = {"Ridgeline", "Overland", "Tallgrass"};
    // This unit exists only if the carrier has at least seven vehicles; a smaller fleet has no
    // late tractor.
    constexpr int lateUnit = 107;
    for (int unit = firstUnit; unit < firstUnit + carrier.vehicles; ++unit) {
        // Draws inside a braced list are made from left to right, so reordering these fields
        // changes the figures. The nine-digit range of the vin draw matters too: with the eight
        // characters before it, it gives the usual 17.
        Record vehicle =
            Store::create("trucks", {{"taxpayerid", context.gauditid},
                                     {"fleet_no", fleet},
                                     {"unit_no", QString::number(unit)},
                                     {"vehicle_year", QString::number(dice.between(2016, 2022))},
                                     {"vehicle_make", makes[unit % std::size(makes)]},
                                     {"vin", QString("0PLFL40X%1").arg(dice.between(100'000'000, 999'999'999))},
                                     {"type", "TT"},
                                     {"axels", 3},
                                     {"taxcounty", "Central"},
                                     {"unladenwt", dice.between(160, 190) * 100},
                                     {"decgrosswt", 80'000},
                                     {"deccombgw", 80'000},
                                     {"fueltype", carrier.fuels.first()},
                                     {"dateadded", QDate(2022, dice.between(1, 12), 1)},
                                     {"vehicleowner", context.gtaxpayername},
                                     {"irptruck", true},
                                     {"apportionedlicno", QString("AP%1").arg(48'000 + unit)},
                                     {"last_sry", QString::number(lastYear)}});
        for (int quarter = 0; quarter < irp::quartersInYear; ++quarter)
            vehicle.set(irp::periodField(quarter), dice.between(22'000, 33'000));
        // Totals the quarters just filled in, so it has to follow the loop and come before the
        // vehicle is assessed or saved.
        irp::totalPeriods(vehicle);
        if (unit == lateUnit) {
            // assessVehicle receives nothing but the vehicle, so its percentage, quarters and full
            // fee are set first.
            vehicle.set({{"audpercent", 0.76412_d},
                         {"audquarters", 2},
                         {"audfullfee", 1'640},
                         {"comments", "Ran for two quarters without apportioned plates."}});
            irp::assessVehicle(vehicle);
        }
        store.save(vehicle);
    }
}

// Year 2025 is registered from January to December 2025 but rests on the miles of July 2023 to
// June 2024.
Record makeYear(const Context& context, const Carrier& carrier, int year) {
    return Store::create("ir_yr", {{"taxpayerid", context.gauditid},
                                   {"irpaccnt", account},
                                   {"fleet_no", fleet},
                                   {"sry", QString::number(year)},
                                   {"regyearbeg", QDate(year, 1, 1)},
                                   {"regyearend", QDate(year, 12, 31)},
                                   {"recordyrbeg", QDate(year - 2, 7, 1)},
                                   {"recordyrend", QDate(year - 1, 6, 30)},
                                   {"nopowerinfleet", carrier.vehicles},
                                   {"totalvehiclesinfleet", carrier.vehicles},
                                   {"anopowerinfleet", carrier.vehicles},
                                   {"atotalvehiclesinfleet", carrier.vehicles}});
}

/// The miles of the fuel-tax returns of the last record year.
Decimal yearlyMiles(Store& store, const Context& context, const QString& jurisdiction) {
    // A floor for when no return falls in the window. With one or two quarters, the returns end in
    // September and December 2024, after the window, so every jurisdiction gets 1,000 miles. It
    // also keeps the total that makeLines divides by above zero.
    constexpr Decimal leastMiles = 1000;
    // The window is fixed to the last year's record year, so both registration years start from
    // the same miles: those of the four quarters ending September 2023 to June 2024, for all fuels
    // together.
    const Records lines =
        store.load(view("v_if_jrtax", context)
                       .where("jurisdict", jurisdiction)
                       .whereBetween("retperiod", QDate(lastYear - 2, 7, 1), QDate(lastYear - 1, 6, 30))
                       .only({"totmiles", "fueltype", "jurisdict", "retperiod"}));
    return std::max(sum(lines, "totmiles"), leastMiles);
}

/// The carrier left some of its miles at home out of the application. The quarters are those of its own summary.
Records makeLines(Store& store, const Context& context, const Record& year, const Carrier& carrier, Dice& dice) {
    Records lines;
    for (const QString& jurisdiction : carrier.jurisdictions) {
        const Decimal miles = yearlyMiles(store, context, jurisdiction);
        // The list is empty only for the first jurisdiction, home, so only its miles are cut
        // markedly.
        const Decimal reported = miles * (lines.empty() ? dice.percent(88, 93) : dice.percent(97, 101));
        // The reference points into `lines` and is used only until the next emplace_back, which
        // may move the elements.
        Record& line = lines.emplace_back(
            Store::create("ir_yrjr", {{"jur", jurisdiction}, {"type", "A"}, {"atype", "A"}, {"origmiles", reported}}));
        irp::attachToYear(line, year);
        // The quarters are spread from the full miles, not from the reported ones. With 200,000
        // miles at home and 90 percent reported, origmiles is 180,000 while the quarters add up to
        // 188,000 to 212,000; assessYear takes that total as verified.
        for (int quarter = 0; quarter < irp::quartersInYear; ++quarter)
            line.set(irp::periodField(quarter), miles / irp::quartersInYear * dice.percent(94, 106));
        irp::totalPeriods(line);
    }
    // The shares need the total of all jurisdictions, hence a second loop. With 14 vehicles and a
    // draw of 200 the full fees are 28,000, and a line with 25 percent of the miles bears 7,000.
    const Decimal allMiles = sum(lines, "origmiles");
    for (Record& line : lines) {
        const Decimal fullFees = carrier.vehicles * dice.between(130, 290) * 10;
        line.set("origpercent", line.number("origmiles") * 100 / allMiles);
        line.set("origfees", fullFees * line.number("origpercent") / 100);
    }
    return lines;
}

void addAdjustment(Store& store, const Context& context) {
    store.insert("audtrackirp", {{"taxpayerid", context.gauditid},
                                 {"jur", context.gownerjur},
                                 {"jurname", "Home Jurisdiction"},
                                 {"licenseyear", QString::number(firstYear)},
                                 {"type", "Clerical"},
                                 {"adjtype", "Miles"},
                                 {"adjamount", 6'400},
                                 {"adjnbr", 1},
                                 {"post", true},
                                 {"comments", "Local deliveries at harvest were left out of the summary."}});
}

/// Only the earlier year gets the factors: the later one rests on audited fuel-tax miles, which already hold them.
void applyFactors(Store& store, const Context& context, const Record& year) {
    ifta::update_error_irp(store, context);
    // The flags are written to the store between the two calls because transferFactors is given no
    // records, only the store and the context.
    store.update(view("v_trip_error_fact", context),
                 {{"postthis", true}, {"year1", true}, {"irpaccntfleet", ifta::accountAndFleet(year)}});
    irp::transferFactors(store, context);
}

void assessYear(Store& store, const Context& context, Record& year) {
    // Loaded afresh, so that whatever importing the miles and transferring the factors have stored
    // is taken in.
    Records lines = store.load(irp::linesOf(year));
    Records adjustments = store.load(view("v_audtrackirp", context));
    // The carrier's quarterly total becomes the starting point of the audited miles, and must be
    // in place before adjustments are posted on top.
    for (Record& line : lines)
        line.set({{"verifiedmiles", line["ptotal"]}, {"aorigmiles", line["ptotal"]}});
    irp::postAdjustments(year, lines, adjustments);
    irp::calcfees(lines, {context.gownerjur});
    irp::totalAudited(year, lines);
    store.save(lines);
    // Saved along with the lines because the next year's assessment loads the same adjustments
    // again.
    store.save(adjustments);
    store.save(year);
}

// Takes the context by value: the billing period, which spans both registration years, and the
// penalty rate stay in this copy and do not reach the caller.
void bill(Store& store, Context context) {
    context.gperiodbeg = QDate(firstYear, 1, 1);
    context.gperiodend = QDate(lastYear, 12, 31);
    context.girppenaltyrate = 10;
    irp::createbilling(store, context);
}

} // namespace

void addRegistration(Store& store, const Context& context, const Carrier& carrier) {
    // A Dice of its own, so draws added here leave the figures of the returns and surveys alone.
    Dice dice(3);
    addProfile(store, context);
    addContacts(store, context);
    addVehicles(store, context, carrier, dice);
    addAdjustment(store, context);

    Records years;
    for (const int number : {firstYear, lastYear}) {
        Record& year = years.emplace_back(makeYear(context, carrier, number));
        Records lines = makeLines(store, context, year, carrier, dice);
        // Totals the lines into the year, so it comes before the year is saved.
        irp::totalReported(year, lines);
        store.save(year);
        store.save(lines);
    }
    irp::importIftaMiles(store, years.back());
    applyFactors(store, context, years.front());
    // Starts only after both years are stored and the imported miles and factors are in, since
    // assessYear reads the lines from the store.
    for (Record& year : years)
        assessYear(store, context, year);
    bill(store, context);
}

} // namespace ordavo::sample
