#include "benchmarks/measure.h"
#include "benchmarks/surveyed_trips.h"
#include "cartavel/routing/trip/trip.h"

#include <QCoreApplication>

using namespace cartavel;

namespace {

bool measureManyStops(DataSet& data) {
    const std::vector<Stop> stops = bench::scatteredStops(data, 500);
    CTrip trip(data);
    for (int slot = 0; const Stop& stop : stops)
        trip.SetStop(slot++, stop);

    constexpr int runs = 3;
    bool succeeded = true;
    const double searches = bench::medianMilliseconds(runs, [&] {
        for (const Stop& stop : stops)
            data.router.SearchFromStop(stop, {});
    });
    const double matrix = bench::medianMilliseconds(runs, [&] { succeeded &= trip.ComputeSquareMatrix().has_value(); });
    const double ordering = bench::milliseconds([&] { succeeded &= trip.OptimizeStopOrder(false); });
    bench::report("overlays.matrix", matrix / 1000, 1.2 * searches / 1000, "s");
    bench::report("overlays.ordering", ordering / 1000, 5, "s");
    return succeeded;
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    DataSet data;
    if (!bench::loadSurveyedMap(data))
        return 0;
    return measureManyStops(data) ? 0 : 1;
}
