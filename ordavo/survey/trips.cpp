/*
 * Carries a unit's odometer from one trip to the next and works out the miles lost between them. A
 * gap is the trip's beginning reading less the previous trip's ending one, and what `exgaps` does
 * not explain of it is left in `unexgaps`. One trip can be measured against an unsorted list, or a
 * whole list in the order it has. The functions change only the records and the context handed to
 * them, so nothing is stored here.
 */
#include "ordavo/survey/trips.h"

#include "ordavo/core/dates.h"
#include "ordavo/survey/unit_order.h"

namespace ordavo::survey {
namespace {

/// A gap beyond these limits is a replaced or misread odometer rather than miles driven, and counts as none.
Decimal plausible(Decimal gap) {
    // The limits themselves still count: 99,999 is kept, 100,000 becomes 0.
    constexpr int lowest = -9'999, highest = 99'999;
    return gap < lowest || gap > highest ? Decimal() : gap;
}

void clearGap(Record& trip) {
    trip.set({{"totgaps", 0}, {"unexgaps", 0}});
}

/// How far the odometer moved between the two trips; 0 for trips of different units.
Decimal odometerGap(const Record* previous, const Record& trip) {
    // A null `previous`, as for the first trip of a list, also gives 0.
    const bool sameUnit = previous && previous->text("unitno").trimmed() == trip.text("unitno").trimmed();
    return sameUnit ? trip.number("begodom") - previous->number("endodom") : Decimal();
}

} // namespace

void chooseTrip(const Record& trip, Context& context) {
    context.gtripid = trip.keyid();
    context.gtripdate = trip.date("tripdate");
    context.gquarterid = trip.date("tripqtr");
    context.gunitno = trip.text("unitno");
    context.gfueltype = trip.text("fueltype");
    context.gtripno = trip.text("tripno");
    context.gelapsedmiles = trip.number("missm");
    context.gsp = trip.number("sampleperiod");
}

void continueFrom(Record& trip, const Record& previous) {
    for (const FieldName field : {"tripqtr", "unitno", "tripno", "sampleperiod"})
        trip.set(field, previous[field]);
    // A previous trip without an end date is taken to have ended on its `tripdate`.
    trip.set({{"fueltype", previous["fueltype"].isBlank() ? defaultFuelType : previous["fueltype"]},
              {"tripdate", previous[previous["tripenddate"].isBlank() ? "tripdate" : "tripenddate"]},
              {"deppoint", previous["arvpoint"]},
              {"begodom", previous["endodom"]}});
}

QString returnPeriodFault(QDate returnPeriod, const Record& taxpayer, QDate today) {
    const auto liesWithin = [&](FieldName first, FieldName last) {
        return taxpayer.date(first) <= returnPeriod && returnPeriod <= taxpayer.date(last);
    };
    if (!goodmonthend(returnPeriod) || !gooddate(returnPeriod, today))
        return "Return Period is invalid... Must be a quarter ending date.";
    // The date has to lie within one of the two periods, first and last day included; it need not
    // lie within both.
    if (!liesWithin("audbegpd", "audendpd") && !liesWithin("irp_begdate", "irp_enddate"))
        return outsideAuditPeriods;
    return {};
}

void measureElapsedMiles(Record& trip) {
    trip.set("missm", trip.number("endodom") - trip.number("begodom"));
}

// One pass finds the latest trip that sorts before this one, so `trips` may come in any order. The
// key check keeps out the stored row of the trip being typed, which may still hold older readings.
// If the trip found is of another unit, the gap is 0.
void measureGap(Record& trip, const Records& trips) {
    const RowOrder before = orderWithPaddedUnits(trip.table(), tripOrder::samplePeriod);
    const Record* previous = nullptr;
    for (const Record& other : trips) {
        if (before(other, trip) && other.keyid() != trip.keyid() && !(previous && before(other, *previous)))
            previous = &other;
    }
    if (const Decimal gap = odometerGap(previous, trip); gap.isZero())
        clearGap(trip);
    else
        trip.set({{"totgaps", gap}, {"unexgaps", gap - trip.number("exgaps")}});
}

void recalculateGaps(Records& trips) {
    const Record* previous = nullptr;
    for (Record& trip : trips) {
        if (const Decimal gap = odometerGap(previous, trip); gap.isZero()) {
            clearGap(trip);
        } else {
            // A gap other than 0 implies a previous trip, so the pointer is not null here. A gap
            // of 150 with 40 explained leaves 110 unexplained; one of 150,000 counts as 0 and
            // leaves -40.
            trip.set({{"priorodom", previous->number("endodom")},
                      {"totgaps", plausible(gap)},
                      {"unexgaps", plausible(plausible(gap) - trip.number("exgaps"))}});
        }
        previous = &trip;
    }
}

void appendRouteToNotes(Record& trip) {
    const QString notes = trip.text("tripdesc").trimmed();
    const QString route = trip.text("drivinst").trimmed();
    // Compared with runs of spaces and line breaks reduced to one space, so a route that was
    // merely wrapped differently is not added twice. An empty route counts as contained and adds
    // nothing.
    if (!notes.simplified().contains(route.simplified()))
        trip.set("tripdesc", notes + "\r\n" + route);
}

} // namespace ordavo::survey
