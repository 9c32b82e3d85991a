#pragma once

#include <QStringView>

// Searching the sorted tables of the data files, whose entries are known only by their numbers. An `order` function
// takes an entry's number and is negative for an entry before those wanted, 0 for one of them, and positive after.

namespace cartavel {

/// The first of the entries `first` to `end` - 1 that is not before those wanted; `end` when all are.
template <class Order>
int firstNotBefore(int first, int end, const Order& order) {
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (order(middle) < 0)
            first = middle + 1;
        else
            end = middle;
    }
    return first;
}

/// Visits the wanted entries among `first` to `end` - 1, in order.
template <class Order, class Visit>
void forEachWanted(int first, int end, const Order& order, const Visit& visit) {
    for (int entry = firstNotBefore(first, end, order); entry < end && order(entry) == 0; ++entry)
        visit(entry);
}

/// The order of a value when those from `first` to `last` are wanted.
constexpr int orderInRange(int value, int first, int last) {
    return value < first ? -1 : value > last;
}

/// The order of a place, in a table sorted by jurisdiction and name, when the names with this beginning are wanted.
/// With `wantedJurisdiction` 0 the table is sorted by name alone.
inline int orderOfPlace(int jurisdiction, QStringView name, int wantedJurisdiction, QStringView beginning) {
    if (wantedJurisdiction != 0 && jurisdiction != wantedJurisdiction)
        return jurisdiction < wantedJurisdiction ? -1 : 1;
    return name.left(beginning.size()).compare(beginning);
}

} // namespace cartavel
