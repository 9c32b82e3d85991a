/*
 * Times address searches and map pictures on a generated city, so it needs no outside data. The
 * city is encoded, installed in a temporary folder and loaded like any street data. The first
 * search has to come before the others, which would otherwise have read its cells already, and the
 * renders follow on a window of fixed size.
 */
#include "benchmarks/measure.h"
#include "cartavel/mapc/streets/street_folder.h"
#include "cartavel/mapdata/streets/geocoder.h"
#include "cartavel/mapwnd/map_window.h"
#include "cartavel/routing/map_engine.h"
#include "tests/cartavel/support/recording_listener.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace cartavel;

namespace {

/// A grid of 224 streets by 224 avenues has 99,904 links.
constexpr int gridSize = 224;
constexpr int blockMetres = 100;
constexpr MapPoint centre{0, 1'900'000};
constexpr QSize screenSize(1920, 1080);

mapc::StreetContent generatedCity() {
    // Corner 112, 112 lies on the centre. The others reach from 11'200 metres before it to 11'100
    // beyond it on each axis.
    const auto corner = [](int column, int row) {
        return MapPoint{centre.x + (column - gridSize / 2) * blockMetres,
                        centre.y + (row - gridSize / 2) * blockMetres};
    };
    mapc::StreetContent city;
    for (int line = 0; line < gridSize; ++line) {
        // Starts at 1 because each link joins a corner to the one before it.
        for (int block = 1; block < gridSize; ++block) {
            RoadLinkRecord link{.jurisdiction = GetStateNo(u"NE"),
                                .roadClass = line % 56 == 0  ? LimitedAccessClass
                                             : line % 8 == 0 ? PrimaryClass
                                                             : LocalClass,
                                .addressFrom = 100 * block,
                                .addressTo = 100 * block + 98};
            // ASH streets keep their column and OAK avenues their row, so each ASH crosses each
            // OAK at a corner.
            link.points = {corner(line, block - 1), corner(line, block)};
            city.streets.push_back({{QString("ASH%1 ST").arg(line)}, "GRIDLEY", link});
            link.points = {corner(block - 1, line), corner(block, line)};
            city.streets.push_back({{QString("OAK%1 AVE").arg(line)}, "GRIDLEY", link});
        }
    }
    return city;
}

bool timeGeocoding(const MapDataSet& data, const char* name, const QString& line) {
    constexpr int runs = 101;
    bool found = true;
    int run = 0;
    const double time = bench::medianMilliseconds(runs, [&] {
        // Each run asks for another street, ASH1 to ASH101, so no run repeats an earlier question.
        // All of them exist, as the grid goes up to 223.
        found &= !GeocodeAddress(data, {line.arg(++run), "Gridley", "NE"}).results.empty();
    });
    bench::report(name, time, 2, "ms");
    return found;
}

/// The first address of a city also reads and decodes its cells, as its first picture would: hence a picture's limit.
bool timeFirstUse(const MapDataSet& data) {
    bool found = false;
    const double time = bench::milliseconds([&] {
        // ASH0 is left out of the later runs, which begin at 1.
        found = !GeocodeAddress(data, {"5049 ASH0 ST", "Gridley", "NE"}).results.empty();
    });
    bench::report("streets.first_address", time, 100, "ms");
    return found;
}

/// The finest scale, the coarsest with all names, and the coarsest with all streets.
void timeRenders(CMapWnd& window) {
    constexpr int runs = 9;
    for (const int metresPerPixel : {5, 8, 13}) {
        const int half = metresPerPixel * screenSize.width() / 2;
        // The rectangle is only 10 metres high, so its width decides the scale: at 5 metres per
        // pixel it reaches 4800 metres to either side, which fills 1920 pixels.
        window.ZoomToRect({centre.x - half, centre.y + 5, centre.x + half, centre.y - 5}, RectUnits::planeMetres);
        const double time = bench::medianMilliseconds(runs, [&] {
            window.Refresh();
            QApplication::processEvents();
        });
        // The level is read after the zoom, so the figure's name follows the level that the window
        // chose.
        bench::report("streets.render_level_" + std::to_string(window.DisplayLevel()) + "_at_" +
                          std::to_string(metresPerPixel) + "m",
                      time, 100, "ms");
    }
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    const QTemporaryDir folder;
    mapc::installFiles(mapc::encodeStreetFiles(generatedCity(), plainStreets), folder.path());
    RecordingListener listener;
    CMapEngine engine(listener);
    // The path must be set before LoadStreetData, which takes no folder of its own.
    engine.data().StreetPathSetting = folder.path();
    if (!engine.data().map.streets.LoadStreetData() || !timeFirstUse(engine.data()) ||
        !timeGeocoding(engine.data(), "streets.address", "5049 ASH%1 ST") ||
        !timeGeocoding(engine.data(), "streets.intersection", "ASH%1 ST & OAK7 AVE"))
        return 1;

    CMapWnd window(engine);
    window.setFrameShape(QFrame::NoFrame);
    window.ShowScrollBars(false);
    // timeRenders works out its rectangles from this same size.
    window.resize(screenSize);
    window.show();
    // Deals with the events of the first showing now, so that they do not fall into the first
    // timed render.
    QApplication::processEvents();
    timeRenders(window);
}
