/*
 * Times compiling the surveyed roads into map data, loading the result and looking up places and
 * roads in it. The compiler runs as a process of its own and has to finish first, since it fills
 * the folder that the loads read. Without the surveyed roads the program ends with 0; a failed
 * compilation or load ends it with 1.
 */
#include "benchmarks/measure.h"
#include "cartavel/mapdata/map_data_set.h"
#include "tests/support/locations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

using namespace cartavel;

namespace {

bool measureCompiling(const QString& roads, const QString& folder) {
    QProcess compiler;
    compiler.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bool finished = false;
    const double time = bench::milliseconds([&] {
        compiler.start(locations::built("bin/cartavel-mapc"), {"--roads", roads, folder});
        // With -1 the wait has no time limit.
        finished = compiler.waitForFinished(-1);
    });
    if (!finished || compiler.exitStatus() != QProcess::NormalExit || compiler.exitCode() != 0)
        return false;
    rusage usage{};
    // Counts only children that have ended and been waited for, so it comes after the wait. Linux
    // gives the peak in KiB.
    getrusage(RUSAGE_CHILDREN, &usage);
    bench::report("mapdata.compile", time / 1000, 30, "s");
    bench::report("mapdata.compile_memory", double(usage.ru_maxrss) / 1024, 1024, "MiB");
    return true;
}

/// Each figure is the mean over places from all over the continent.
void measureLookups(MapDataSet& data) {
    constexpr int everyNthPlace = 23;
    std::vector<LocationRecord> places;
    for (int id = 1; id <= data.locations.placeCount(); id += everyNthPlace)
        places.push_back(data.locations.GetLocation(id, Attach::No).value());

    const auto report = [&](const char* name, auto lookUp) {
        // A run looks up all the places, and its time is then shared among them: 200 ms for 1,000
        // places is 0.2 ms each.
        const double time = bench::medianMilliseconds(5, [&] { std::ranges::for_each(places, lookUp); });
        bench::report(name, time / double(places.size()), 0.3, "ms");
    };
    report("mapdata.place_search", [&](const LocationRecord& place) {
        data.search.SearchText(place.name + ", " + GetStateAbbreviation(place.jurisdiction));
    });
    report("mapdata.nearest_road", [&](const LocationRecord& place) {
        data.map.FindNearestRoad(place.position, JurisdictionRegion(place.jurisdiction));
    });
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QString roads = locations::geodata("roads.geojson.gz");
    if (roads.isEmpty()) {
        std::fputs("mapdata: skipped, the surveyed network is not on this machine\n", stderr);
        return 0;
    }
    const QTemporaryDir folder;
    MapDataSet data;
    if (!measureCompiling(roads, folder.path()) || !data.load(folder.path()))
        return 1;
    // Each run loads into a new data set, so that none starts from one already filled.
    bench::report("mapdata.load", bench::medianMilliseconds(5, [&] { MapDataSet().load(folder.path()); }), 200, "ms");
    measureLookups(data);
}
