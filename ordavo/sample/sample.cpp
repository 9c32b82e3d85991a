/*
 * Puts the sample audit together. makeCarrier settles the quarters, jurisdictions, fuels and fleet
 * size that all parts share; addSampleAudit then stores the taxpayer, makes it the current audit
 * and runs the parts in one transaction. Their order is fixed, since the assessment and the
 * registration read what earlier parts have stored.
 */
#include "ordavo/sample/sample.h"

#include "ordavo/core/dates.h"
#include "ordavo/sample/carrier.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::sample {
namespace {

const QDate lastDayAudited(2024, 12, 31);

/// The usual ones first, then as many more from the table as it takes.
QStringList firstOf(QStringList usual, const Records& table, FieldName field, int count) {
    for (const Record& row : table)
        usual << row.text(field);
    usual.removeDuplicates();
    return usual.mid(0, count);
}

Carrier makeCarrier(Store& store, const Context& context, Size size) {
    // The lists must not end up empty, because other steps take their first or last element.
    // Quarters run from oldest to newest: with eight, `back` starts at 7, and 21 months before
    // December 2024 gives March 31, 2023.
    Carrier carrier;
    for (int back = size.quarters - 1; back >= 0; --back)
        carrier.returnPeriods.push_back(endofmonth(lastDayAudited.addMonths(-3 * back)));
    carrier.jurisdictions =
        firstOf({context.gownerjur, "IL", "IA", "IN", "MO", "NE", "OH", "WI", "KY", "MN", "KS", "CO"},
                store.load(view("v_states", context)), "stcode", size.jurisdictions);
    carrier.fuels = firstOf({"Diesel", "Gasoline"}, store.load(view("v_fueltype", context)), "fueltype", size.fuels);
    carrier.vehicles = size.vehicles;
    return carrier;
}

Record addTaxpayer(Store& store, const Context& context, const Carrier& carrier) {
    // The period's first day is found by adding the day before going back three months: June 30
    // becomes July 1, then April 1. The other way round it would be March 31.
    return store.insert("taxpayer",
                        {{"name", "Prairie Lark Freight Lines, Inc."},
                         {"tradenam", "Prairie Lark Freight"},
                         {"address", "4180 Grain Elevator Road"},
                         {"city", "Sampleton"},
                         {"state", context.gownerjur},
                         {"zipcode", "00418"},
                         {"country", "USA"},
                         {"fedid", context.gownerjur + "004172635"},
                         {"otexplain", "2025-0417"},
                         {"accountid", "0041726"},
                         {"taxtype1", "IFTA/IRP"},
                         {"taxtypecode", "FR"},
                         {"audtype1", "Field"},
                         {"bustype", "For-hire carrier of grain and general freight"},
                         {"comptype", "Corporation"},
                         {"audbegpd", carrier.returnPeriods.front().addDays(1).addMonths(-3)},
                         {"audendpd", lastDayAudited},
                         {"audbegdt", QDate(2025, 3, 10)},
                         {"confirmdat", QDate(2025, 2, 24)},
                         {"ngage3pers", "09/30/2023, 03/31/2024, 09/30/2024"},
                         {"printdate", QDate(2025, 4, 18)},
                         {"interest_todate", QDate(2025, 6, 17)},
                         {"audrname", "Dana Whitlock"},
                         {"audrtitle", "Senior Auditor"},
                         {"audrphone", "(555) 555-0142"},
                         {"iftahours", 46.5_d},
                         {"penrate", 10},
                         {"abs", true},
                         {"ce", true},
                         {"stm", true},
                         {"comments", "A sample audit. The carrier, its figures and the tax rates are made up."}});
}

} // namespace

Record addSampleAudit(Store& store, Context& context, Size size) {
    const Carrier carrier = makeCarrier(store, context, size);
    // The parts work on a copy, so the caller's context is not switched to the new audit if the
    // transaction throws.
    Context working = context;
    store.transaction([&] {
        working.chooseAudit(addTaxpayer(store, working, carrier));
        addIftaReturns(store, working, carrier);
        addSurveys(store, working, carrier);
        assessIfta(store, working, carrier);
        addRegistration(store, working, carrier);
    });
    // Read again because addRegistration has updated the row since it was inserted; value() throws
    // if it is not found.
    Record taxpayer = store.first(view("v_taxpayer", working)).value();
    context.chooseAudit(taxpayer);
    return taxpayer;
}

} // namespace ordavo::sample
