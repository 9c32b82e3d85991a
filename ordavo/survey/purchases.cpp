/*
 * Completes fuel purchase records and checks them against stored rows. The functions that take no
 * store change the record in memory and leave saving to the caller; those that take one just query
 * it, except learnName, which may insert a row. convertLiters sets the reported gallons while
 * spreadTotalPrice divides by the audited ones, so running the first does not give the second its
 * divisor.
 */
#include "ordavo/survey/purchases.h"

#include "ordavo/core/text.h"
#include "ordavo/store/views.h"
#include "ordavo/survey/trip_miles.h"

#include <algorithm>

namespace ordavo::survey {

void describeTrip(Record& purchase, const Record& trip) {
    constexpr int odometerWidth = 11;
    const auto reading = [&](FieldName field) {
        return trip.number(field).toGroupedString(0).rightJustified(odometerWidth);
    };
    const QStringList comments{"Trip # " + trip.text("tripno").leftJustified(trip.table().field("tripno").width),
                               "Beginning Odometer " + reading("begodom"), "Ending Odometer " + reading("endodom")};
    // The new text replaces the comments that the purchase had before.
    purchase.set({{"odomread", trip["begodom"]}, {"datepur", trip["tripdate"]}, {"fpcomments", comments.join("\r\n")}});
}

bool convertLiters(Record& purchase) {
    constexpr Decimal gallonsPerLiter = 0.2642_d;
    const Decimal liters = purchase.number("liters");
    // 100 liters make 26.42 gallons, stored as 26. At zero or less the reported gallons stay as
    // they were.
    if (liters > 0)
        purchase.set("nogallons", (liters * gallonsPerLiter).rounded());
    return liters > 0;
}

void spreadTotalPrice(Record& purchase) {
    constexpr Decimal highestPrice = 10;
    const Decimal price = purchase.number("pricepergallon");
    const Decimal gallons = purchase.number("nogalaud");
    // With 25 audited gallons, 85.00 or -85.00 becomes 3.40, while exactly 10.00 stays. Without
    // gallons the price is left alone, as there is nothing to divide by.
    if ((price > highestPrice || price < 0) && gallons > 0)
        purchase.set("pricepergallon", price.abs() / gallons);
}

void noteMissingDate(Record& purchase) {
    if (!purchase.date("datepur").isValid())
        purchase.set("fpcomments",
                     purchase.text("fpcomments").trimmed() + "   Per IFTA, fuel ticket or invoice must contain date.");
}

bool hasReportedLine(Store& store, const Context& context, const QString& jurisdiction, const QString& fuelType,
                     QDate returnPeriod) {
    Query lines = view("v_if_jrtax", context).where("retperiod", returnPeriod).whereSame("fueltype", fuelType);
    if (!jurisdiction.trimmed().isEmpty())
        lines.whereSame("jurisdict", jurisdiction);
    return store.count(lines) > 0;
}

std::optional<Record> findDuplicate(Store& store, const Record& purchase) {
    if (purchase["documentno"].isBlank())
        return std::nullopt;
    // Leaving out the purchase's own key keeps a stored record from being found as its own
    // duplicate.
    return store.first(ofAudit("if_fuelp", purchase.text("taxpayerid"))
                           .where("retperiod", purchase["retperiod"])
                           .whereSame("documentno", purchase.text("documentno"))
                           .where("keyid", Query::Test::NotEqual, purchase.keyid()));
}

TripMatch checktrucks(Store& store, const Record& purchase) {
    const Value& day = purchase["datepur"];
    if (day.isBlank() || purchase["jurisdict"].isBlank() || purchase["unitno"].isBlank())
        return TripMatch::Unchecked;
    const Records trips = store.load(ofAudit("if_mlsrv", purchase.text("taxpayerid"))
                                         .where("tripdate", Query::Test::AtMost, day)
                                         .where("tripenddate", Query::Test::AtLeast, day)
                                         .whereSame("unitno", purchase.text("unitno")));
    // The trip's whole span counts, not the purchase's day: a trip from day 3 to day 7 with a row
    // for the state on day 6 also covers a purchase there on day 4.
    const auto crossesJurisdiction = [&](const Record& trip) {
        return store.count(jurisdictionRowsOf(trip)
                               .whereBetween("jtripdate", trip["tripdate"], trip["tripenddate"])
                               .whereSame("jjurisdict", purchase.text("jurisdict"))) > 0;
    };
    if (trips.empty())
        return TripMatch::NoTrip;
    return std::ranges::any_of(trips, crossesJurisdiction) ? TripMatch::Found : TripMatch::NotInJurisdiction;
}

void learnName(Store& store, std::string_view table, FieldName field, const QString& name) {
    const QString typed = name.trimmed();
    const auto beginsSo = [&](const Record& row) {
        return row.text(field).trimmed().startsWith(typed, Qt::CaseInsensitive);
    };
    // The match runs one way: "Dal" adds nothing where "Dallas" is stored, but "Dallas" is added
    // where the table has just "Dal". The blank test matters for an empty table, where none_of is
    // true whatever the name.
    if (!typed.isEmpty() && std::ranges::none_of(store.load(Query(table)), beginsSo))
        store.insert(table, {{field, properCase(typed)}});
}

} // namespace ordavo::survey
