#include "benchmarks/measure.h"
#include "benchmarks/surveyed_trips.h"
#include "cartavel/mapwnd/map_window.h"
#include "cartavel/routing/map_engine.h"
#include "tests/cartavel/support/recording_listener.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>

#include <sys/resource.h>

using namespace cartavel;

namespace {

constexpr QSize screenSize(1920, 1080);
constexpr int runs = 9;

/// The coarsest scale of each level, over the crowded east. A screen this wide reaches level 9 only by the offset.
void timeRenders(CMapWnd& window) {
    window.SetScaleUnits(scaleMetres);
    int level = 9;
    for (const int metresPerPixel : {4166, 4166, 3600, 2800, 1800, 1100, 550, 300, 175}) {
        window.settings().LevelOfDetail = level-- == 9 ? 1 : 0;
        window.SetMapLatitude(39'900'000);
        window.SetMapLongitude(metresPerPixel > 2000 ? -92'000'000 : -83'000'000);
        window.SetScaleFactor(metresPerPixel * screenSize.width());
        const double time = bench::medianMilliseconds(runs, [&] {
            window.Refresh();
            QApplication::processEvents();
        });
        bench::report("mapwnd.render_level_" + std::to_string(window.DisplayLevel()), time, 50, "ms");
        if (const QString folder = qEnvironmentVariable("BENCH_SHOTS"); !folder.isEmpty())
            window.grab().save(folder + "/level" + QString::number(window.DisplayLevel()) + ".png");
    }
}

/// The largest overlay there is: a rubber band across the whole window.
void timeOverlay(CMapWnd& window) {
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, QPoint pixel) {
        QMouseEvent event(type, pixel, window.mapToGlobal(pixel), button, Qt::LeftButton, {});
        QApplication::sendEvent(window.viewport(), &event);
        QApplication::processEvents();
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, {30, 30});
    QPoint corner(screenSize.width() - 30, screenSize.height() - 30);
    const double time =
        bench::medianMilliseconds(5 * runs, [&] { send(QEvent::MouseMove, Qt::NoButton, corner -= QPoint(1, 1)); });
    bench::report("mapwnd.overlay_repaint", time, 8, "ms");
}

/// Forgets the process's peak memory, so that the next one is that of painting rather than of compiling the map. Where
/// the system cannot, the peak stays that of the whole run.
void forgetPeakMemory() {
    QFile peak("/proc/self/clear_refs");
    if (peak.open(QIODevice::WriteOnly))
        peak.write("5");
}

void reportPeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    bench::report("mapwnd.peak_memory", double(usage.ru_maxrss) / 1024, 512, "MiB");
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    RecordingListener listener;
    CMapEngine engine(listener);
    if (!bench::loadSurveyedMap(engine.data()))
        return 0;
    if (!engine.SetTripLocText(1, "Denver, CO") || !engine.SetTripLocText(2, "Columbus, OH") ||
        !engine.SetTripLocText(3, "Boston, MA") || !engine.GenerateTrip())
        return 1;

    CMapWnd window(engine);
    window.setFrameShape(QFrame::NoFrame);
    window.ShowScrollBars(false);
    window.resize(screenSize);
    window.show();
    QApplication::processEvents();
    forgetPeakMemory();
    timeRenders(window);
    timeOverlay(window);
    reportPeakMemory();
}
