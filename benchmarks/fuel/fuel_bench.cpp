/*
 * Times planning the fuel purchases of a trip from Los Angeles to New York together with building
 * its itinerary. Made-up stations are written as station files into a temporary folder and opened
 * from there, after the map has loaded, because they are placed on its roads. With no surveyed map
 * the program ends with 0; stations that do not open, or a plan that fails, end it with 1.
 */
#include "benchmarks/measure.h"
#include "benchmarks/surveyed_trips.h"
#include "cartavel/mapc/output/station_files.h"
#include "cartavel/routing/fuel/terminals.h"
#include "cartavel/routing/itinerary/itinerary_builder.h"
#include "cartavel/routing/trip/trip.h"

#include <QCoreApplication>
#include <QFile>

using namespace cartavel;

namespace {

/// At the ends of random Interstate roads, where truck stops mostly are.
mapc::StationList scatteredStations(const DataSet& data, int count) {
    // The default seed is fixed, so each run draws the same sequence.
    std::mt19937 random;
    mapc::StationList list;
    while (std::ssize(list.truckStops) < count) {
        const auto road = data.roads.ReadRoad(RoadKey::national(1 + int(random() % data.roads.recordCount())));
        // Draws that fail are repeated until the count is reached, so the map has to hold a road
        // that passes.
        if (!road || road->Type > LimitedAccessClass)
            continue;
        const int id = int(list.truckStops.size()) + 1;
        list.truckStops.push_back({{.TSID = id, .position = data.map.GetNodeXY(road->LoNode.id)}});
        list.prices[id] = {3 + float(random() % 1000) / 1000, 0.5F};
    }
    return list;
}

bool openStations(DataSet& data, const QTemporaryDir& folder) {
    for (const auto& [name, bytes] : mapc::encodeStationFiles(scatteredStations(data, 5000))) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return data.truckStops.Open(folder.path()) && data.fuel.Initialize(folder.path()) &&
           data.fuel.relinkTruckStops([](int, int) {});
}

bool planWithItinerary(DataSet& data, CTrip& trip) {
    QString message;
    if (!trip.Calculate() || !data.fuel.OptimizeTripFuel(trip, {}, message)) {
        std::fprintf(stderr, "no plan: %s\n", qPrintable(message));
        return false;
    }
    std::vector<int> distances;
    // Turns distances from the start into distances from the purchase before: 400, 900 and 1,500
    // become 400, 500 and 600.
    for (int before = 0; const FuelStationEntry& purchase : trip.fuelPlan.purchases)
        distances.push_back(purchase.distance - std::exchange(before, purchase.distance));
    return CItineraryBuilder(data, trip).BuildFromFuelResults(distances);
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    DataSet data;
    if (!bench::loadSurveyedMap(data))
        return 0;
    if (!openStations(data, folder))
        return 1;

    CTrip trip(data);
    for (int slot = 0; const char* place : {"Los Angeles, CA", "New York, NY"}) {
        data.search.SearchText(place);
        trip.SetStop(slot++, {data.search.NextSearchResult().value()});
    }
    bool planned = true;
    // One failed run out of the 21 is enough for the exit code 1, though the time is still
    // reported.
    const double time = bench::medianMilliseconds(21, [&] { planned &= planWithItinerary(data, trip); });
    bench::report("fuel.plan", time, 50, "ms");
    return planned ? 0 : 1;
}
