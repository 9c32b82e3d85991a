/*
 * Rebuilds the links between roads and truck stops, and reads them from a link file for one road,
 * one station or the whole route. The rebuild is long and processes events as it goes, so it
 * guards against what those events may do to the control. The two readers accept paths with either
 * kind of slash.
 */
#include "cartavel/control/cartavel.h"
#include "cartavel/control/columns.h"
#include "cartavel/control/control_state.h"
#include "cartavel/routing/fuel/route_stations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace cartavel {
namespace {

/// While it lives, the user can close no window.
class CloseBlocker : public QObject {
public:
    // Installed on the application, the filter sees the events of its windows. Qt removes it when
    // this object is destroyed.
    CloseBlocker() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    // A spontaneous close comes from the window system, as when the user clicks the close button.
    // It is ignored and swallowed, so the window stays open, while a close made by the program
    // passes through.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close || !event->spontaneous())
            return false;
        event->ignore();
        return true;
    }
};

/// Keeps the container's windows alive meanwhile, so the container may call back, or even destroy the control.
short HTSFromTSDat(ControlState& state) {
    constexpr int statusInterval = 8;
    constexpr int eventInterval = 32;
    // Events processed below may destroy the control. This share keeps the data set alive until
    // the relink is done, and the QPointer turns null so that showStatus no longer touches state.
    const std::shared_ptr<DataSet> data = state.engine.sharedData();
    const QPointer<CCartavel2> control(&state.control);
    const auto showStatus = [&](const QString& text) {
        if (control)
            state.showStatus(text);
    };
    const CloseBlocker blocker;
    // Status is shown at every 8th stop and events run at every 32nd, so the first text appears
    // when done is 7.
    const bool linked = data->fuel.relinkTruckStops([&](int done, int count) {
        if ((done + 1) % statusInterval == 0)
            showStatus(QString::asprintf("Generating... %d of %d (%.1f%%)", done, count, done * 100.0 / count));
        if ((done + 1) % eventInterval == 0)
            QCoreApplication::processEvents();
    });
    showStatus("Idle");
    return linked;
}

// A nonzero idIsStation looks up the roads of a station, at most 500 of them; zero takes id as a
// road and lists its stations. If the file does not open, the result is 0 and the array is left
// alone.
int GetHTSData(DataSet& data, int id, OutArray<int> array, short idIsStation, QString path) {
    constexpr int mostRoads = 500;
    CStationLinkFile links(data);
    if (!links.openForReading(path.replace('\\', '/')))
        return 0;
    const std::vector<int> ids =
        idIsStation ? links.FindRoadsOfStation(id, mostRoads) : column(links.ReadSlots(id), &StationSlot::stationId);
    array = ids;
    return int(ids.size());
}

int GetLocsAlongRouteHTS(CMapEngine& engine, QString path, int largestOffset, OutArray<int> tsids,
                         OutArray<int> distances, OutArray<int> offsets) {
    // Cleared before the checks, so a return without a route leaves three empty arrays.
    for (const OutArray<int>& array : {tsids, distances, offsets})
        array.clear();
    const CTrip* trip = engine.GetTrip();
    if (!trip || trip->legCount() == 0)
        return 0;
    CStationLinkFile links(engine.data());
    links.openForReading(path.replace('\\', '/'));
    const auto stations = CollectRouteStations(*trip, engine.data().roads, largestOffset,
                                               [&](int road) { return links.ReadSlots(road); });
    // The arrays run in parallel by index. Offsets are in metres here, unlike the tenths of a mile
    // that GetListofTSOnRoute gives.
    tsids = column(stations, &RouteStationEntry::stationId);
    distances = column(stations, &RouteStationEntry::distance);
    offsets = column(stations, &RouteStationEntry::offRouteMetres);
    return int(stations.size());
}

constexpr Member rows[] = {
    {"HTSFromTSDat", 196, method<HTSFromTSDat>, Member::hidden},
    {"GetHTSData(ID, IDs, bIsTSID, LinkPath)", 235, method<GetHTSData>, Member::hidden},
    {"GetLocsAlongRouteHTS(LinkPath, MaxOffset, TSIDs, Distances, Offsets)", 221, method<GetLocsAlongRouteHTS>,
     Member::hidden},
};

} // namespace

MemberFamily stationLinkMembers() {
    return {"Links from roads to truck stops", rows};
}

} // namespace cartavel
