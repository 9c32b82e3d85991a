#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QString>

#include <vector>

namespace cartavel {

struct DataSet;

struct SortStopEntry {
    int id = 0;
    MapPoint position;
    /// Days since 30 December 1899; 0 when the stop has no date.
    double date = 0;
};

/// Puts a driver's fuel stops in sequence among the other stops of a journey, by place and by date.
class CFuelStopSorter {
public:
    explicit CFuelStopSorter(DataSet& data) : data_(data) {}

    /// False for an id below 0, and when there are 500 stops of that kind already.
    bool SetSortStop(int id, bool isFuel, MapPoint position, const QString& dateText);
    void ClearSortStops();
    /// Routes the other stops in their order, as a trip of its own. False without stops of both kinds, or a route.
    bool SortStops();
    /// Each other stop, followed by the fuel stops on the way from there to the next.
    const std::vector<int>& sortedIds() const { return sortedIds_; }

private:
    DataSet& data_;
    std::vector<SortStopEntry> otherStops_;
    std::vector<SortStopEntry> fuelStops_;
    std::vector<int> sortedIds_;
};

} // namespace cartavel
