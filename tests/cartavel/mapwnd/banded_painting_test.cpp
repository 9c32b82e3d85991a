#include "cartavel/mapwnd/labels/label_painters.h"
#include "cartavel/mapwnd/layers/repeated_roads.h"
#include "cartavel/mapwnd/layers/road_batch.h"
#include "cartavel/mapwnd/map_window.h"
#include "cartavel/mapwnd/objects/hidden_pixels.h"
#include "cartavel/mapwnd/objects/object_layer.h"
#include "cartavel/mapwnd/objects/object_painter.h"
#include "cartavel/mapwnd/objects/symbols.h"
#include "cartavel/mapwnd/render/banded_painting.h"
#include "cartavel/mapwnd/render/painting_team.h"
#include "cartavel/routing/data_set.h"
#include "cartavel/routing/map_engine.h"
#include "tests/cartavel/support/recording_listener.h"
#include "tests/cartavel/support/surveyed_map.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>

namespace cartavel {
namespace {

/// Renders views of a whole map, at every level and in both of the ground's finishes: painted in bands, passing over
/// the objects' pictures that others paint over and with the texts' layouts reused, and in one go with neither.
class BandedPaintingTest : public testing::Test {
protected:
    void TearDown() override {
        setPassingOverPaintedOver(true);
        setReusingTextLayouts(true);
    }

    /// Enough labelled symbols and marks that their letters are stamped, and one object of every other kind, over the
    /// middle of the country.
    static void placeObjects(CMapWnd& window) {
        constexpr Visibility always{2, 9};
        constexpr int crowd = 600;
        CUserObjectLayer& objects = window.userObjects();
        const auto at = [](int index) {
            return MapPoint{600'000 + (index % 40 - 20) * 40'000, 1'900'000 + (index / 40 - 7) * 40'000};
        };
        for (int id = 1; id <= crowd; ++id) {
            const MarksLook marks{{markCircle, 6, 0xFFFFFFFF}, {short(id % 4), 14, 0xFFD02020}, 0xFF000000, 1};
            if (id % 2 == 0)
                objects.PlaceSymbol(id, 1 + id % symbolCount, at(id), always, QString("Unit %1").arg(id));
            else
                objects.Place(id, {at(id), marks, always, QString("Yard %1").arg(id)});
        }
        const Lettering lettering{"Bold Italic", 18, 0xFF2040C0};
        objects.Place(crowd + 1, {at(3), CircleLook{30, false, lettering, 0x8020C020, 0xFF000000}, always, "Depot"});
        objects.Place(crowd + 2, {at(5), TextLook{lettering, 2, 0xFFFFFFFF}, always, "Free text"});
        objects.Place(
            crowd + 3,
            {CMapShapeObject::polygon, {at(0), at(45), at(90)}, {0xFF8000FF, dashDashed, 3}, always, true, 0x404080FF});
        objects.HighlightObject(7, true);
    }

    /// Every view's picture, painted with at most `bands` bands, and the fastest way when `fastest`.
    std::vector<QImage> renders(const QString& folder, int bands, bool fastest) {
        RecordingListener listener;
        CMapEngine engine(listener, std::make_shared<DataSet>());
        engine.SetDataPath(folder);
        EXPECT_FALSE(engine.Initialize());
        EXPECT_TRUE(engine.SetTripLocText(1, "Denver, CO") && engine.SetTripLocText(2, "Columbus, OH") &&
                    engine.SetTripLocText(3, "Boston, MA") && engine.GenerateTrip());

        CMapWnd window(engine, PaintingLimits{.threads = bands});
        window.setFrameShape(QFrame::NoFrame);
        window.ShowScrollBars(false);
        window.resize(1200, 800);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.SetScaleUnits(scaleMetres);
        placeObjects(window);

        setPassingOverPaintedOver(fastest);
        setReusingTextLayouts(fastest);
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
        const std::vector<QImage> inOneGo = renders(folder, 1, false);
        const std::vector<QImage> inBands = renders(folder, 4, true);
        ASSERT_EQ(inOneGo.size(), inBands.size());
        for (size_t view = 0; view < inOneGo.size(); ++view)
            EXPECT_TRUE(inOneGo[view] == inBands[view]) << "view " << view;
    }
};

/// What is kept from one render to the next, the objects' stamps and the threads' layouts of texts, follows each change
/// that alters what it holds: a warm map's next render is the picture of a map that renders the changed state first.
TEST_F(BandedPaintingTest, PaintsAfterEachChangeWhatAFreshMapPaints) {
    RecordingListener listener;
    CMapEngine engine(listener, std::make_shared<DataSet>());
    engine.SetDataPath(locations::built("map"));
    ASSERT_FALSE(engine.Initialize());
    const auto open = [&](PaintingLimits limits) {
        auto window = std::make_unique<CMapWnd>(engine, limits);
        window->setFrameShape(QFrame::NoFrame);
        window->ShowScrollBars(false);
        window->resize(1000, 700);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->SetMapLatitude(39'900'000);
        window->SetMapLongitude(-92'000'000);
        window->SetScaleFactor(2800 * window->viewport()->width());
        placeObjects(*window);
        return window;
    };
    const auto render = [](CMapWnd& window) {
        window.Refresh();
        QApplication::processEvents();
        return window.grab().toImage();
    };
    const auto edit = [](CMapWnd& window) {
        CMapPointObject* object = window.userObjects().FindObject(3);
        object->Description = "Renamed yard";
        std::get<MarksLook>(object->look).outer.colour = 0xFF20D020;
        window.userObjects().DeleteObject(4);
    };
    const std::vector<std::pair<const char*, std::function<void(CMapWnd&)>>> changes{
        {"label size", [](CMapWnd& window) { window.userObjects().UserObjectTextSize = 15; }},
        {"shadowed text", [](CMapWnd& window) { window.settings().UseShadowText = false; }},
        {"label colour", [](CMapWnd& window) { window.settings().LocationColor = 0xFF4060A0; }},
        {"place name size", [](CMapWnd& window) { window.settings().setCityFontSize(19); }},
        {"scale", [](CMapWnd& window) { window.SetScaleFactor(1800 * window.viewport()->width()); }},
        {"objects edited and removed", edit},
    };
    for (const auto& [name, change] : changes) {
        const std::unique_ptr<CMapWnd> warm = open({});
        render(*warm);
        // Another map of the same process, painted in between with other settings and gone before the next paint.
        {
            const std::unique_ptr<CMapWnd> other = open({});
            change(*other);
            render(*other);
        }
        change(*warm);
        const QImage changed = render(*warm);

        const std::unique_ptr<CMapWnd> fresh = open({.threads = 1});
        change(*fresh);
        setReusingTextLayouts(false);
        const QImage expected = render(*fresh);
        TearDown();
        EXPECT_TRUE(changed == expected) << name;
    }
}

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
        PaintingTeam team({.threads = bands});
        QImage image(400, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(0, 150);
        paintInUnclippedBands(team, painter,
                              [&](QPainter& band, PaintingBand rows) { roads.draw(band, QPen(Qt::red, 2), rows); });
        return image;
    };
    EXPECT_TRUE(paint(1) == paint(4));
}

/// A band that cannot be painted, as for want of memory, is told in the status bar rather than thrown out of the paint,
/// and the next paint draws the map.
TEST_F(BandedPaintingTest, AMapWhoseBandFailsSaysSoAndIsDrawnAtTheNextPaint) {
    RecordingListener listener;
    CMapEngine engine(listener, std::make_shared<DataSet>());
    engine.SetDataPath(locations::built("map"));
    EXPECT_FALSE(engine.Initialize());
    CMapWnd window(engine, PaintingLimits{.failingItems = 1});
    QStringList activity;
    QObject::connect(&window, &CMapWnd::statusChanged, [&](StatusPane pane, const QString& text) {
        if (pane == StatusPane::activity)
            activity << text;
    });
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Refresh();
    window.viewport()->repaint();
    ASSERT_FALSE(activity.isEmpty());
    EXPECT_TRUE(activity.contains("The map could not be drawn: std::bad_alloc")) << activity.join(", ").toStdString();

    window.viewport()->repaint();
    EXPECT_TRUE(activity.last().startsWith("Idle.")) << activity.last().toStdString();
}

/// Where memory runs short, the unclipped bands are as many as the copies of the picture that can be had, and with
/// fewer than two the picture is painted in one go: the pixels are the same.
TEST_F(BandedPaintingTest, PaintsInAsManyUnclippedBandsAsThePictureCanBeCopiedFor) {
    std::vector<QPolygonF> lines;
    for (int x = 0; x < 400; x += 30)
        lines.push_back(QPolygonF({QPointF(x, 0), QPointF(400 - x, 300), QPointF(x / 2, 600)}));
    const QPen pen(QColor(0x20, 0x40, 0xC0, 0xA0), 3);
    const auto paint = [&](PaintingLimits limits, int& bands) {
        PaintingTeam team(limits);
        QImage image(400, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        std::atomic<int> painted{0};
        paintInUnclippedBands(team, painter, [&](QPainter& band, PaintingBand rows) {
            ++painted;
            band.setPen(ownPen(pen));
            for (const QPolygonF& line : lines)
                drawPolylineInBand(band, line, rows);
        });
        bands = painted;
        return image;
    };
    int bands = 0;
    const QImage inOneGo = paint({.threads = 1}, bands);
    for (const auto& [copies, expected] : {std::pair(4, 4), {3, 3}, {2, 2}, {1, 1}, {0, 1}}) {
        EXPECT_TRUE(paint({.threads = 4, .pictureCopies = copies}, bands) == inOneGo) << copies << " copies";
        EXPECT_EQ(bands, expected) << copies << " copies";
    }
}

/// Broad lines that wind in and out of the bands, turn sharply, stop in place and come back over themselves: each band
/// strokes only their parts that reach it, with the joins they have whole, and the pixels are those of one go.
TEST_F(BandedPaintingTest, StrokesOfEachBandOnlyTheLinesPartsThatReachItAsTheWholeLinesStrokes) {
    std::mt19937 random(11);
    std::vector<QPolygonF> lines(6);
    for (QPolygonF& line : lines) {
        QPointF at(double(random() % 500), double(random() % 600));
        for (int step = 0; step < 120; ++step) {
            line.append(at);
            if (random() % 9 == 0)
                line.append(at);
            at = QPointF(std::clamp(at.x() + double(int(random() % 81) - 40), 0.0, 500.0),
                         std::clamp(at.y() + double(int(random() % 161) - 80) / 3, 0.0, 600.0));
        }
    }
    lines[1].append(lines[1].front());
    // And one drawn a pixel at a time where it is not smoothed, as the borders' halo is.
    const std::vector<std::pair<QPen, bool>> pens{
        {QPen(QColor(0xFF, 0x80, 0, 0xC0), 9, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin), true},
        {QPen(Qt::darkBlue, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin), true},
        {QPen(QColor(0x20, 0xA0, 0x20, 0x80), 16, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin), true},
        {QPen(QColor(0xD2, 0xD2, 0, 0x40), 5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin), false},
        {QPen(Qt::darkBlue, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin), true},
        {QPen(Qt::darkBlue, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin), false},
        {QPen(Qt::black, 1, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin), true},
        {QPen(Qt::black, 1, Qt::DashDotLine, Qt::FlatCap, Qt::RoundJoin), false},
        {QPen(QColor(0x80, 0, 0x80, 0xA0), 6, Qt::DashLine, Qt::SquareCap, Qt::MiterJoin), true},
    };
    for (const auto& [pen, smooth] : pens) {
        const auto paint = [&](int bands) {
            PaintingTeam team({.threads = bands});
            QImage image(500, 600, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, smooth);
            paintInBands(team, painter, [&](QPainter& band, PaintingBand rows) {
                band.setPen(ownPen(pen));
                for (const QPolygonF& line : lines)
                    drawPolylineInBand(band, line, rows);
            });
            return image;
        };
        EXPECT_TRUE(paint(1) == paint(4)) << pen.widthF() << (smooth ? " smoothed" : "");
    }
}

/// Pictures wider than a word of bits, at odd columns and partly out of the band, some of them opaque, some see-through
/// and some with holes: painting only the rows of each that the later ones leave in sight gives the same pixels.
TEST(HiddenPixels, LeaveInSightTheRowsThatLaterPicturesDoNotCover) {
    std::mt19937 random(7);
    std::vector<QImage> looks;
    for (const QSize size : {QSize(9, 13), QSize(70, 5), QSize(130, 40), QSize(1, 1)}) {
        for (const int alphas : {1, 2, 3}) {
            QImage look(size, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    const int alpha = std::array{255, 0, 90}[random() % alphas];
                    look.setPixel(x, y, qPremultiply(qRgba(int(random() % 256), 40, 200, alpha)));
                }
            }
            looks.push_back(look);
        }
    }
    std::vector<std::pair<QPoint, const QImage*>> pictures;
    for (int count = 0; count < 400; ++count)
        pictures.emplace_back(QPoint(int(random() % 330) - 60, int(random() % 230) - 50),
                              &looks[random() % looks.size()]);

    const QRect band(0, 20, 250, 110);
    QImage whole(260, 150, QImage::Format_RGB32);
    whole.fill(Qt::darkGreen);
    QImage shownOnly = whole;
    {
        QPainter painter(&whole);
        painter.setClipRect(band);
        for (const auto& [at, picture] : pictures)
            painter.drawImage(at, *picture);
    }
    std::vector<std::pair<int, int>> shown(pictures.size());
    HiddenPixels hidden;
    hidden.reset(band);
    std::vector<PictureMask> masks(looks.begin(), looks.end());
    for (std::size_t index = pictures.size(); index-- > 0;) {
        const auto& [at, picture] = pictures[index];
        // Those of the first kind are taken as figures, which hide nothing.
        const std::size_t look = std::size_t(picture - looks.data());
        shown[index] = look % 3 == 0 ? hidden.shownRows(at, picture->size()) : hidden.paint(at, masks[look]);
    }
    int passedOver = 0;
    {
        QPainter painter(&shownOnly);
        painter.setClipRect(band);
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const auto [first, last] = shown[index];
            const auto& [at, picture] = pictures[index];
            passedOver += picture->height() - std::max(last - first + 1, 0);
            if (first <= last)
                painter.drawImage(at + QPoint(0, first), *picture, QRect(0, first, picture->width(), last - first + 1));
        }
    }
    EXPECT_TRUE(shownOnly == whole);
    EXPECT_GT(passedOver, 1000);
}

/// Pieces of work one after another, some smaller than the team and some with more takers than it has, some with items
/// that take a while: each item runs once, and `run` returns only when all of them have, even where a helper comes to a
/// piece late and finds nothing left; so many takers are always the same threads, and each taker always the same.
TEST(PaintingTeam, RunsEachItemOnceAndReturnsWhenAllHaveRunAndPaintsOnTheSameThreadsForSoMany) {
    PaintingTeam team({.threads = 4});
    std::mt19937 random(5);
    std::map<int, std::set<std::thread::id>> paintersOfSoMany;
    std::map<int, std::set<std::thread::id>> threadsOfTaker;
    std::mutex painters;
    for (int piece = 0; piece < 2000; ++piece) {
        const int count = int(random() % 40);
        const int takers = 1 + int(random() % 6);
        const bool slow = random() % 50 == 0;
        std::vector<std::atomic<int>> runs(count);
        // Some pieces come after the helpers have gone to sleep, some as they were woken ahead of them.
        if (random() % 40 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (random() % 3 == 0)
            team.expect(1 + int(random() % 6));
        team.run(count, takers, [&](int item, int taker) {
            if (slow)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            ++runs[item];
            const std::lock_guard lock(painters);
            paintersOfSoMany[takers].insert(std::this_thread::get_id());
            threadsOfTaker[taker < takers ? taker : -1].insert(std::this_thread::get_id());
        });
        for (int item = 0; item < count; ++item)
            ASSERT_EQ(runs[item].load(), 1) << "piece " << piece << " item " << item;
    }
    for (const auto& [takers, threads] : paintersOfSoMany)
        EXPECT_LE(threads.size(), size_t(takers)) << takers << " takers";
    EXPECT_EQ(threadsOfTaker.size(), 4U);
    for (const auto& [taker, threads] : threadsOfTaker)
        EXPECT_EQ(threads.size(), 1U) << "taker " << taker;
    EXPECT_EQ(threadsOfTaker[0], std::set{std::this_thread::get_id()});
}

/// A band that throws, on the calling thread or on a helper: the throw reaches the caller once no thread runs the work
/// any more, for it may end what the work refers to, and the team paints the next picture.
TEST(PaintingTeam, CarriesAThrowToTheCallerOnceNoThreadStillRunsTheWork) {
    PaintingTeam team({.threads = 4});
    const std::thread::id caller = std::this_thread::get_id();
    for (const bool onCaller : {true, false}) {
        std::atomic<int> running{0};
        std::atomic<bool> thrown{false};
        const auto band = [&](int, int) {
            ++running;
            if ((std::this_thread::get_id() == caller) == onCaller && !thrown.exchange(true)) {
                --running;
                throw std::runtime_error("band");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --running;
        };
        try {
            team.run(40, 4, band);
            ADD_FAILURE() << "no throw, on the caller: " << onCaller;
        } catch (const std::runtime_error&) {
            EXPECT_EQ(running.load(), 0) << "on the caller: " << onCaller;
        }
        std::atomic<int> ran{0};
        team.run(8, 4, [&](int, int) { ++ran; });
        EXPECT_EQ(ran.load(), 8);
    }
}

/// Work that an item asks for, on the calling thread or on a helper, runs on the item's thread, for the helpers it
/// would go to are busy with the work that asks for it.
TEST(PaintingTeam, RunsTheWorkThatAnItemAsksForOnTheItemsThread) {
    PaintingTeam team({.threads = 4});
    std::array<std::atomic<int>, 8 * 5> runs{};
    std::atomic<int> elsewhere{0};
    team.run(8, 4, [&](int item, int) {
        const std::thread::id asking = std::this_thread::get_id();
        team.run(5, 4, [&](int inner, int taker) {
            ++runs[std::size_t(item * 5 + inner)];
            if (std::this_thread::get_id() != asking || taker != 0)
                ++elsewhere;
        });
    });
    EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& ran) { return ran == 1; }));
    EXPECT_EQ(elsewhere.load(), 0);
}

/// Two threads that ask the team for work at once, as two maps that paint on threads of their own: each item of both
/// runs once, and neither waits for ever on a helper that the other has handed its own work meanwhile.
TEST(PaintingTeam, RunsTheWorkOfTwoThreadsThatAskAtOnce) {
    struct Asking {
        PaintingTeam team{{.threads = 4}};
        std::atomic<int> finished{0};
        std::atomic<int> wrong{0};
    };
    // Left to the threads where one hangs, for they still hold it.
    auto asking = std::make_unique<Asking>();
    const auto ask = [&asking = *asking] {
        for (int piece = 0; piece < 2000; ++piece) {
            std::array<std::atomic<int>, 8> runs{};
            if (piece % 5 == 0)
                asking.team.expect(4);
            asking.team.run(int(runs.size()), 4, [&](int item, int) { ++runs[item]; });
            asking.wrong += int(std::ranges::count_if(runs, [](const std::atomic<int>& ran) { return ran != 1; }));
        }
        ++asking.finished;
    };
    std::array threads{std::thread(ask), std::thread(ask)};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (asking->finished < 2 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (asking->finished < 2) {
        for (std::thread& thread : threads)
            thread.detach();
        (void)asking.release();
        FAIL() << "a thread still waits for its work";
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(asking->wrong.load(), 0) << "items not run once";
}

/// However the helpers waited for a piece, asleep or looking after a call ahead, every taker it asks for comes to it:
/// seven helpers, all of them needed, none missing the call.
TEST(PaintingTeam, BringsEveryTakerToAPieceHoweverTheHelpersWaited) {
    constexpr int takers = 8;
    PaintingTeam team({.threads = takers});
    const struct {
        const char* waited;
        bool wokenAhead;
        int pause;
    } cases[] = {{"asleep", false, 5}, {"woken ahead", true, 0}, {"asleep again after a wake ahead", true, 5}};
    for (const auto& [waited, wokenAhead, pause] : cases) {
        if (wokenAhead)
            team.expect(takers);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        std::set<std::thread::id> came;
        std::mutex coming;
        const auto cameSoFar = [&] {
            const std::lock_guard lock(coming);
            return came.size();
        };
        // Each item waits for all the takers, so that each thread takes one and one that never comes shows.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        team.run(takers, takers, [&](int, int) {
            {
                const std::lock_guard lock(coming);
                came.insert(std::this_thread::get_id());
            }
            while (cameSoFar() < size_t(takers) && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        });
        EXPECT_EQ(cameSoFar(), size_t(takers)) << waited;
    }
}

/// Between pictures the helpers sleep, also when they were woken ahead of work that did not come and have looked for it
/// a while: they take no time of the machine's.
TEST(PaintingTeam, LeavesTheMachineAloneBetweenPictures) {
    PaintingTeam team({.threads = 5});
    std::atomic<int> ran{0};
    const auto usedIn40Ms = [] {
        const std::clock_t start = std::clock();
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    };
    team.run(8, 5, [&](int, int) { ++ran; });
    EXPECT_LT(usedIn40Ms(), 4) << "milliseconds of the processors' time after work";
    EXPECT_EQ(ran.load(), 8);

    // Those woken ahead look for the work a while, four threads for half a millisecond each, before they sleep. They
    // look for so long by the clock on the wall, so a busy machine that takes them off their processors can leave one
    // call's look all but unseen: at least one of a few calls must show.
    double mostUsed = 0;
    for (int call = 0; call < 3 && mostUsed <= 0.5; ++call) {
        team.expect(5);
        const double used = usedIn40Ms();
        EXPECT_LT(used, 4) << "milliseconds of the processors' time after a call ahead";
        mostUsed = std::max(mostUsed, used);
    }
    EXPECT_GT(mostUsed, 0.5) << "milliseconds of the processors' time, the helpers were not woken ahead";
}

TEST(RepeatedRoads, AreThePiecesThatAnEarlierTileOrAnEarlierPlaceInTheSameTileHolds) {
    std::mt19937 random(7);
    std::vector<TilePieces> tiles(9);
    for (TilePieces& tile : tiles) {
        for (int piece = 0; piece < 3000; ++piece) {
            // Few ids and ends, so that many pieces are met again, some with the same id and other ends.
            const int id = int(random() % 2000);
            const int end = int(random() % 3);
            tile.add({id, {end, -end}, {id, end}});
        }
    }
    std::vector<const TilePieces*> held;
    for (const TilePieces& tile : tiles)
        held.push_back(&tile);
    PaintingTeam team({.threads = 4});
    const RepeatedRoads repeated(held, team);
    std::set<std::tuple<int, int, int>> seen;
    for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
        std::vector<bool> expected;
        for (const RoadPiece& piece : tiles[tile].pieces)
            expected.push_back(!seen.insert({piece.roadId, piece.first.x, piece.last.y}).second);
        EXPECT_EQ(repeated.ofTile(tile), expected) << tile;
    }
    const TilePieces* alone = held.front();
    EXPECT_EQ(RepeatedRoads(std::span(&alone, 1), team).ofTile(0), std::vector<bool>(3000));
}

} // namespace
} // namespace cartavel
