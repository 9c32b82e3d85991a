/*
 * Puts a container's stops in order through the one sorter held by the data set. Add stops with
 * SetSortStop, call SortStops, then read the ids by zero-based index; stops stay in the sorter
 * between calls until ClearSortStops.
 */
#include "cartavel/control/control_state.h"
#include "cartavel/control/positions.h"

namespace cartavel {
namespace {

// Coordinates that give no plane position return false, and the stop is not added.
bool SetSortStop(DataSet& data, int id, int isFuel, int latitude, int longitude, const QString& date) {
    const auto position = planePointOf(latitude, longitude);
    return position && data.fuelStopSorter.SetSortStop(id, isFuel != 0, position->truncated(), date);
}

void ClearSortStops(DataSet& data) {
    data.fuelStopSorter.ClearSortStops();
}

// Returns how many ids can be read, or 0 if sorting failed.
int SortStops(DataSet& data) {
    return data.fuelStopSorter.SortStops() ? int(data.fuelStopSorter.sortedIds().size()) : 0;
}

// The cast makes a negative index huge, so it yields -1 just like one past the end.
int GetSortStopID(DataSet& data, int index) {
    const std::vector<int>& ids = data.fuelStopSorter.sortedIds();
    return size_t(index) < ids.size() ? ids[index] : -1;
}

constexpr Member rows[] = {
    {"SetSortStop(ID, isFuel, Lat, Lon, date)", 154, method<SetSortStop>},
    {"ClearSortStops", 155, method<ClearSortStops>},
    {"SortStops", 156, method<SortStops>},
    {"GetSortStopID(ndx)", 157, method<GetSortStopID>},
};

} // namespace

MemberFamily sortStopMembers() {
    return {"Sorting fuel stops into a journey", rows};
}

} // namespace cartavel
