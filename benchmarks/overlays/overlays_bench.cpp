/*
 * Times the layers drawn over the map and the trip work behind them: placed objects without and
 * with labels, the fuel map, then the matrix and stop order of a 500-stop trip. One engine and one
 * window serve the drawing figures in turn, and the trip figures use the same data without the
 * window. Each step has to leave the window fit for the next, so objects are deleted after their
 * figure is taken. The exit code tells whether the steps succeeded, not whether a limit was kept.
 */
#include "benchmarks/measure.h"
#include "benchmarks/surveyed_trips.h"
#include "cartavel/mapwnd/objects/object_layer.h"
#include "cartavel/mapwnd/objects/symbols.h"
#include "cartavel/routing/map_engine.h"
#include "tests/cartavel/support/made_up_stations.h"
#include "tests/cartavel/support/recording_listener.h"

#include <QApplication>

using namespace cartavel;

namespace {

/// All of the contiguous states on one screen.
void showCountry(CMapWnd& window) {
    window.setFrameShape(QFrame::NoFrame);
    window.ShowScrollBars(false);
    window.resize(1920, 1080);
    window.show();
    window.SetMapLatitude(38'500'000);
    window.SetScaleFactor(3300);
}

// An odd number, so that the median is a true middle: of nine sorted times it is times[4], and up
// to four slow renders cannot raise it above the normal ones.
constexpr int runs = 9;

double renderTime(CMapWnd& window) {
    return bench::medianMilliseconds(runs, [&] {
        window.Refresh();
        // Handling events before the clock stops counts a repaint that Refresh left in the queue.
        QApplication::processEvents();
    });
}

/// The window's objects, with the time that drawing them takes within a render: their own cost, labels and all, which
/// the rest of the render can neither add to nor take from.
class TimedObjects final : public PlacedObjects {
public:
    // Keeps a reference only, so the wrapped objects must outlive this one.
    explicit TimedObjects(PlacedObjects& objects) : objects_(objects) {}

    // The sum since it was last set to zero, which objectsTime does before each render.
    double milliseconds = 0;

    // Adds to the sum instead of replacing it, as a render may come here once for each layer.
    void draw(RenderFrame& frame, int layer) override {
        milliseconds += bench::milliseconds([&] { objects_.draw(frame, layer); });
    }
    // This and the remaining calls pass straight through, so the window finds, hits and moves the
    // same objects as without the timer.
    std::optional<ObjectHit> hitTest(MapPoint point, float metersPerPixel) override {
        return objects_.hitTest(point, metersPerPixel);
    }
    std::optional<QString> tipAt(MapPoint point, float metersPerPixel) override {
        return objects_.tipAt(point, metersPerPixel);
    }
    std::optional<ObjectHit> find(int id) override { return objects_.find(id); }
    void move(int id, MapPoint position) override { objects_.move(id, position); }

private:
    PlacedObjects& objects_;
};

/// The median time of drawing the objects in a render.
double objectsTime(CMapWnd& window) {
    PlacedObjects* const objects = window.extensions().objects;
    TimedObjects timed(*objects);
    // The window now points at a local object, so the old pointer has to be back in place before
    // this function returns.
    window.extensions().objects = &timed;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        timed.milliseconds = 0;
        window.Refresh();
        QApplication::processEvents();
        // medianMilliseconds would time the whole render, so the median is taken here from the
        // sums that the wrapper gathered.
        times.push_back(timed.milliseconds);
    }
    window.extensions().objects = objects;
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// Half of them symbols and half marks, all in sight.
void measureObjects(CMapWnd& window, const std::vector<Stop>& places, bool labelled) {
    constexpr int count = 10'000;
    constexpr Visibility always{2, 9};
    // Odd ids are symbols and the even ids after them are marks. The last pair is 9999 and 10'000,
    // whose place is 9999 / 2 = 4999, so the list must hold at least 5000 places.
    for (int id = 1; id <= count; id += 2) {
        const MapPoint position = places[id / 2].position;
        const MarksLook marks{{markCircle, 6, 0xFFFFFFFF}, {short(id / 2 % 4), 14, 0xFFD02020}, 0xFF000000, 1};
        const auto label = [&](int number) { return labelled ? QString("Unit %1").arg(number) : QString(); };
        // The symbol number runs from 1 to symbolCount and begins again: id 1 gives 1 + 0, id 3
        // gives 1 + 1.
        window.userObjects().PlaceSymbol(id, 1 + id / 2 % symbolCount, position, always, label(id));
        // Moved aside along x, so that the mark and the symbol of a pair do not share one point.
        window.userObjects().Place(id + 1, {{position.x + 20'000, position.y}, marks, always, label(id + 1)});
    }
    bench::report(labelled ? "overlays.labelled_objects" : "overlays.objects", objectsTime(window), 50, "ms");
    // Otherwise the labelled round and the fuel map would be drawn with these objects too.
    window.userObjects().DeleteAll();
}

/// The whole render, with the cells computed anew because a price has changed.
bool measureFuelMap(CMapWnd& window, DataSet& data, const std::vector<Stop>& places) {
    const QTemporaryDir folder;
    // Seeded by default, so every run gets the same prices, from 3.000 to 3.999.
    std::mt19937 random;
    std::vector<MadeUpStation> stations;
    for (const Stop& place : places)
        stations.push_back({{.position = place.position}, {3 + float(random() % 1000) / 1000}});
    writeMadeUpStations(folder.path(), stations);
    if (!data.truckStops.Open(folder.path()) || !data.fuel.Initialize(folder.path()))
        return false;

    window.settings().fuelMapEnabled = true;
    // The lambda keeps its own price between calls, so the first sets 3.01, the next 3.02, and no
    // two renders in a row see the same one.
    const auto changeAPrice = [&, price = 3.0F]() mutable { data.fuel.SetStationPrice(1, price += 0.01F); };
    const auto connection = QObject::connect(&window, &CMapWnd::MapRedraw, changeAPrice);
    bench::report("overlays.fuel_map", renderTime(window), 300, "ms");
    // False if the connection was never made, in which case the cells may not have been computed
    // anew and the figure does not count.
    return QObject::disconnect(connection);
}

bool measureManyStops(DataSet& data) {
    const std::vector<Stop> stops = bench::scatteredStops(data, 500);
    CTrip trip(data);
    for (int slot = 0; const Stop& stop : stops)
        trip.SetStop(slot++, stop);

    constexpr int runs = 3;
    bool succeeded = true;
    // Plain searches from the same stops set the matrix's limit, which therefore moves with the
    // speed of the machine: 2000 ms of searching allows the matrix 2.4 s.
    const double searches = bench::medianMilliseconds(runs, [&] {
        for (const Stop& stop : stops)
            data.router.SearchFromStop(stop, {});
    });
    // One failed run leaves this false, whatever the later ones return.
    const double matrix = bench::medianMilliseconds(runs, [&] { succeeded &= trip.ComputeSquareMatrix().has_value(); });
    const double ordering = bench::milliseconds([&] { succeeded &= trip.OptimizeStopOrder(false); });
    bench::report("overlays.matrix", matrix / 1000, 1.2 * searches / 1000, "s");
    bench::report("overlays.ordering", ordering / 1000, 5, "s");
    return succeeded;
}

} // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    RecordingListener listener;
    CMapEngine engine(listener);
    DataSet& data = engine.data();
    // Without the map there is nothing to measure, which counts as skipped and not as failed.
    if (!bench::loadSurveyedMap(data))
        return 0;
    const std::vector<Stop> places = bench::scatteredStops(data, 5000);
    CMapWnd window(engine);
    showCountry(window);
    for (const bool labelled : {false, true})
        measureObjects(window, places, labelled);
    return measureFuelMap(window, data, places) && measureManyStops(data) ? 0 : 1;
}
