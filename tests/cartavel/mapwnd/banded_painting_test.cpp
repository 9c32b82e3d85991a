#include "cartavel/mapwnd/layers/road_batch.h"
#include "cartavel/mapwnd/map_window.h"
#include "cartavel/mapwnd/render/banded_painting.h"
#include "cartavel/routing/data_set.h"
#include "cartavel/routing/map_engine.h"
#include "tests/cartavel/support/recording_listener.h"
#include "tests/cartavel/support/surveyed_map.h"

#include <QApplication>
#include <QTest>

namespace cartavel {
namespace {

/// Renders views of a whole map, at every level and in both of the ground's finishes, painted in bands and in one go.
class BandedPaintingTest : public testing::Test {
protected:
    void TearDown() override { setMostPaintingBands(8); }

    /// Every view's picture, painted with at most `bands` bands.
    std::vector<QImage> renders(const QString& folder, int bands) {
        RecordingListener listener;
        CMapEngine engine(listener, std::make_shared<DataSet>());
        engine.SetDataPath(folder);
        EXPECT_FALSE(engine.Initialize());
        EXPECT_TRUE(engine.SetTripLocText(1, "Denver, CO") && engine.SetTripLocText(2, "Columbus, OH") &&
                    engine.SetTripLocText(3, "Boston, MA") && engine.GenerateTrip());

        CMapWnd window(engine);
        window.setFrameShape(QFrame::NoFrame);
        window.ShowScrollBars(false);
        window.resize(1200, 800);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.SetScaleUnits(scaleMetres);

        setMostPaintingBands(bands);
        std::vector<QImage> pictures;
        for (const bool textured : {false, true}) {
            window.settings().UseTexturedBrush = textured;
            for (const int metresPerPixel : {6000, 4166, 3600, 2800, 1800, 1100, 550, 300, 175, 90}) {
                window.SetMapLatitude(39'900'000);
                window.SetMapLongitude(metresPerPixel > 2000 ? -92'000'000 : -83'000'000);
                window.SetScaleFactor(metresPerPixel * window.viewport()->width());
                window.Refresh();
                QApplication::processEvents();
                pictures.push_back(window.grab().toImage());
            }
        }
        return pictures;
    }

    void expectAlike(const QString& folder) {
        const std::vector<QImage> inOneGo = renders(folder, 1);
        const std::vector<QImage> inBands = renders(folder, 8);
        ASSERT_EQ(inOneGo.size(), inBands.size());
        for (size_t view = 0; view < inOneGo.size(); ++view)
            EXPECT_TRUE(inOneGo[view] == inBands[view]) << "view " << view;
    }
};

TEST_F(BandedPaintingTest, PaintsTheStarterMapToTheSamePixels) {
    expectAlike(locations::built("map"));
}

TEST_F(BandedPaintingTest, PaintsTheSurveyedNetworkToTheSamePixels) {
    const SurveyedMap surveyed;
    if (!surveyed.exists())
        GTEST_SKIP() << "The surveyed network is not on this machine.";
    expectAlike(surveyed.folder());
}

TEST_F(BandedPaintingTest, PaintsTheRoadsOfAMovedPainterWhereItsOwnBandsLie) {
    RoadBatch roads;
    for (int y = 0; y < 400; y += 25)
        roads.add(QPolygonF({QPointF(10, y), QPointF(390, y + 7)}));
    const auto paint = [&](int bands) {
        setMostPaintingBands(bands);
        QImage image(400, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(0, 150);
        paintInUnclippedBands(painter,
                              [&](QPainter& band, PaintingBand rows) { roads.draw(band, QPen(Qt::red, 2), rows); });
        return image;
    };
    EXPECT_TRUE(paint(1) == paint(8));
}

} // namespace
} // namespace cartavel
