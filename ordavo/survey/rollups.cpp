/*
 * Turns trips, jurisdiction rows and fuel purchases into lines of one shape, then sorts and sums
 * them by the keys of a view. tripLines, jurisdictionLines and purchaseLines each read one source,
 * and rollUp takes the result of any of them with a view from rollupViews. The last two first load
 * the trips by key, to borrow fields that their own rows do not supply. The summed rows are built
 * in memory in the layout of rollupTable, and nothing is written to the store.
 */
#include "ordavo/survey/rollups.h"

#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

#include <QHash>

#include <algorithm>

namespace ordavo::survey {
namespace {

using enum RollupKey;

int compareDates(QDate left, QDate right) {
    // Two unset dates compare as equal, so lines without a date are not split by it.
    return left < right ? -1 : left > right;
}

int compareBy(RollupKey key, const RollupLine& left, const RollupLine& right) {
    switch (key) {
    // Case is ignored, so "Diesel" and "DIESEL" form one group. The plain comparison first spares
    // equal texts the slower one.
    case Fuel: return left.fuelType == right.fuelType ? 0 : left.fuelType.compare(right.fuelType, Qt::CaseInsensitive);
    case SamplePeriod: return left.samplePeriod - right.samplePeriod;
    case Unit: return left.unit.compare(right.unit);
    case TripDate: return compareDates(left.tripDate, right.tripDate);
    case TripNumber: return left.tripNumber.compare(right.tripNumber);
    case Jurisdiction: return left.jurisdiction.compare(right.jurisdiction);
    // This key is compared by the return after the switch, which also gives the function a value
    // on every path.
    case ReturnPeriod: break;
    }
    return compareDates(left.returnPeriod, right.returnPeriod);
}

Record rowOf(const RollupLine& line) {
    // The values go in by position, so their order must be that of the fields in rollupTable.
    return {rollupTable(),
            {line.fuelType, line.samplePeriod, line.unit, line.tripDate, line.tripNumber, line.jurisdiction,
             line.returnPeriod, line.reported, line.audited},
            0};
}

/// Some fields of each trip, by its key.
QHash<QString, RollupLine> tripsByKey(Store& store, const Context& context) {
    QHash<QString, RollupLine> trips;
    // RollupLine serves as a carrier here: three of its fields are filled, and the rest keep their
    // defaults and must not be relied on.
    store.forEach(view("v_if_mlsrv", context).only({"keyid", "sampleperiod", "tripno", "tripqtr"}),
                  [&](const Record& trip) {
                      trips.insert(trip.keyid(), {.samplePeriod = trip.integer("sampleperiod"),
                                                  .tripNumber = trip.text("tripno"),
                                                  .returnPeriod = trip.date("tripqtr")});
                  });
    return trips;
}

} // namespace

bool RollupView::has(RollupKey key) const {
    return std::ranges::find(keys, key) != keys.end();
}

std::span<const RollupView> rollupViews() {
    // The leading numbers skip 2, 7, 12 and 17, so they are not positions: the view numbered 8
    // stands at index 6. The order of the keys in a view is its sort order. The array is static
    // because the returned span refers to it.
    static const RollupView views[] = {
        {0, "", "Details", {Fuel, SamplePeriod, Unit, TripDate}},
        {1, "", "Fuel Type", {Fuel}},
        {3, "", "Sample Number", {SamplePeriod}},
        {4, "", "Unit Number", {Unit}},
        {5, "", "Trip Number", {TripNumber}},
        {6, "Jurs", "Fuel Type - Jurs", {Fuel, Jurisdiction}},
        {8, "Jurs", "Sample Number", {Fuel, SamplePeriod, Jurisdiction}},
        {9, "Jurs", "Unit Number", {Fuel, Unit, Jurisdiction}},
        {10, "Jurs", "Trip Number", {Fuel, TripNumber, Jurisdiction}},
        {11, "Data Month", "Fuel Type - Per.", {Fuel, ReturnPeriod}},
        {13, "Data Month", "Sample Number", {Fuel, SamplePeriod, ReturnPeriod}},
        {14, "Data Month", "Unit Number", {Fuel, Unit, ReturnPeriod}},
        {15, "Data Month", "Trip Number", {Fuel, TripNumber, ReturnPeriod}},
        {16, "Period & Jurs", "Fuel Type - P & J", {Fuel, ReturnPeriod, Jurisdiction}},
        {18, "Period & Jurs", "Sample Number", {Fuel, SamplePeriod, ReturnPeriod, Jurisdiction}},
        {19, "Period & Jurs", "Unit Number", {Fuel, Unit, ReturnPeriod, Jurisdiction}},
        {20, "Period & Jurs", "Trip Number", {Fuel, TripNumber, ReturnPeriod, Jurisdiction}},
    };
    return views;
}

RollupLines tripLines(Store& store, const Context& context) {
    Query trips = view("v_if_mlsrv", context);
    trips.only({"fueltype", "sampleperiod", "unitno", "tripenddate", "tripno", "milesrep", "milesaud"});
    RollupLines lines;
    store.forEach(trips, [&](const Record& trip) {
        // The date is that of the trip's end. Jurisdiction and return period stay unset, so those
        // keys cannot tell these lines apart.
        lines.push_back({.fuelType = trip.text("fueltype").trimmed(),
                         .samplePeriod = trip.integer("sampleperiod"),
                         .unit = trip.text("unitno"),
                         .tripDate = trip.date("tripenddate"),
                         .tripNumber = trip.text("tripno"),
                         .reported = trip.number("milesrep"),
                         .audited = trip.number("milesaud")});
    });
    return lines;
}

RollupLines jurisdictionLines(Store& store, const Context& context) {
    const QHash<QString, RollupLine> trips = tripsByKey(store, context);
    Query rows = ofAudit("if_missm", context.gauditid);
    rows.only({"tripkeyid", "jfueltype", "junitno", "jtripno", "jjurisdict", "jmilesrep", "jmilesaud"});
    RollupLines lines;
    store.forEach(rows, [&](const Record& row) {
        // A row whose trip was not loaded is dropped, because its sample period and return period
        // come from the trip.
        if (const auto trip = trips.find(row.text("tripkeyid")); trip != trips.end()) {
            lines.push_back({.fuelType = row.text("jfueltype").trimmed(),
                             .samplePeriod = trip->samplePeriod,
                             .unit = row.text("junitno"),
                             .tripNumber = row.text("jtripno"),
                             .jurisdiction = row.text("jjurisdict"),
                             .returnPeriod = trip->returnPeriod,
                             .reported = row.number("jmilesrep"),
                             .audited = row.number("jmilesaud")});
        }
    });
    return lines;
}

RollupLines purchaseLines(Store& store, const Context& context) {
    const QHash<QString, RollupLine> trips = tripsByKey(store, context);
    Query purchases = view("v_if_fuelp", context);
    purchases.only(
        {"tripkeyid", "fueltype", "sampleperiod", "unitno", "retperiod", "jurisdict", "nogallons", "nogalaud"});
    RollupLines lines;
    store.forEach(purchases, [&](const Record& purchase) {
        // A purchase whose trip was not loaded is kept with a blank trip number, since value()
        // then returns a default line. The trip date holds the return period, so the details view
        // orders purchases by that.
        lines.push_back({.fuelType = purchase.text("fueltype").trimmed(),
                         .samplePeriod = purchase.integer("sampleperiod"),
                         .unit = purchase.text("unitno"),
                         .tripDate = purchase.date("retperiod"),
                         .tripNumber = trips.value(purchase.text("tripkeyid")).tripNumber,
                         .jurisdiction = purchase.text("jurisdict"),
                         .returnPeriod = purchase.date("retperiod"),
                         .reported = purchase.number("nogallons"),
                         .audited = purchase.number("nogalaud")});
    });
    return lines;
}

const TablePtr& rollupTable() {
    // Built on the first call and shared from then on. The two amounts follow the key fields, so a
    // key added at the end needs its field ahead of them and its value at the same place in rowOf.
    static const TablePtr table =
        makeTable("v_tmp", {field::text("fueltype", 20), field::number("sp", 0, 4), field::text("unitno", 10),
                            field::date("tdate"), field::text("tripno", 20), field::text("jur", 2), field::date("ret"),
                            field::number("mrep", 2), field::number("maud", 2)});
    return table;
}

FieldName rollupField(RollupKey key) {
    return rollupTable()->fields()[int(key)].name; // The fields stand in the order of the keys.
}

Records rollUp(const RollupLines& lines, const RollupView& view) {
    // The first key that differs decides. Lines alike in all keys give false both ways round,
    // which the sort requires and the grouping below uses as its test for equality.
    const auto before = [&](const RollupLine* left, const RollupLine* right) {
        for (const RollupKey key : view.keys) {
            if (const int difference = compareBy(key, *left, *right))
                return difference < 0;
        }
        return false;
    };
    // Pointers are sorted in place of the lines, which leaves the caller's order alone and copies
    // no text.
    std::vector<const RollupLine*> sorted;
    for (const RollupLine& line : lines)
        sorted.push_back(&line);
    // A stable sort keeps equal lines in the order they were loaded, which settles the line that
    // opens each group.
    std::ranges::stable_sort(sorted, before);

    Records rows;
    for (auto next = sorted.begin(); next != sorted.end();) {
        // The group starts as a copy, so adding to it does not change the caller's line. Fields
        // outside the view's keys keep the first line's values: a row summed by fuel type still
        // shows one unit number.
        RollupLine group = **next;
        // After sorting, no later line comes before the group, so "not before" means equal keys.
        // By fuel type, Diesel lines of 100 and 50 and a Gasoline line of 30 give rows of 150 and
        // 30. In a details view the loop stops at once, and each line becomes its own row even
        // where keys are equal.
        for (++next; !view.isDetails() && next != sorted.end() && !before(&group, *next); ++next) {
            group.reported += (*next)->reported;
            group.audited += (*next)->audited;
        }
        rows.push_back(rowOf(group));
    }
    return rows;
}

} // namespace ordavo::survey
