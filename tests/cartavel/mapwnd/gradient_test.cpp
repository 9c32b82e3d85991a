/*
 * Checks the gradient over the map, where a pixel takes the value of its nearest site. One test
 * compares the filled grid, pixel by pixel, with a plain search through the sites, on layouts with
 * many ties and straight rows. Another reads colours back from the drawn window, first with sharp
 * borders and then smoothed. The last runs the smoother alone on a small grid whose result can be
 * worked out by hand.
 */
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapwnd/gradient/gradient_map.h"
#include "cartavel/mapwnd/render/drawing_resources.h"
#include "tests/cartavel/mapwnd/window_fixture.h"

#include <numbers>
#include <random>

namespace cartavel {
namespace {

class GradientTest : public MapWindowTest {
protected:
    /// Whole values from 1 to 32, so that each has a class of its own among 32.
    static std::vector<GradientSite> sitesAt(int count, const std::function<MapPoint(int)>& position) {
        std::vector<GradientSite> sites;
        // The remainder is taken before the sum, so i = 0, 1, 2 gives 1, 32, 31. Values repeat
        // after 32 sites, which wrongPixels has to allow for.
        for (int i = 0; i < count; ++i)
            sites.push_back({position(i), 1.0 + i * 31 % 32});
        return sites;
    }

    /// How many pixels do not have the value of a site that is nearest, give or take the metres.
    int wrongPixels(const std::vector<GradientSite>& given, const std::vector<GradientSite>& merged, double slack) {
        // The sweep gets the raw list, while the search below uses the merged one, so the two may
        // differ in sites that should be dropped or joined.
        CVoronoiSweep sweep;
        sweep.SetSites(given);
        const CViewTransform transform = window.transform();
        const ValueGrid grid = CGradientMap(sweep, transform, window.size()).fillCells(32, false);
        int wrong = 0;
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                const MapPoint point = transform.ClientToMap({x, y});
                // A pixel whose value belongs to no merged site leaves nearestOfValue infinite and
                // so counts as wrong.
                double nearest = HUGE_VAL, nearestOfValue = HUGE_VAL;
                for (const GradientSite& site : merged) {
                    const double distance = distanceBetween(point, site.position);
                    nearest = std::min(nearest, distance);
                    if (site.value == grid.values[grid.indexOf(x, y)])
                        nearestOfValue = std::min(nearestOfValue, distance);
                }
                // Several sites can share a value, and a pixel on a border may fall to either
                // side. It is enough that some site of the pixel's value is at most slack farther
                // than the nearest.
                wrong += nearestOfValue > nearest + slack;
            }
        }
        return wrong;
    }
};

TEST_F(GradientTest, EveryPixelHasItsNearestSitesValue) {
    window.resize(200, 150);
    QApplication::processEvents();
    look(500);
    std::mt19937 random;
    // Gives whole numbers from -reach to reach. The generator keeps its default seed, so the
    // layouts are the same in every run.
    const auto any = [&](int reach) { return int(random() % (2 * reach + 1)) - reach; };
    const auto onCircle = [](int i) {
        return km(30 * std::cos(i * std::numbers::pi / 12), 30 * std::sin(i * std::numbers::pi / 12));
    };
    // Sites in one line have parallel borders that never meet, while the lattice and the circle
    // have points equally far from four or more sites. The last layout is off a straight row by a
    // thousandth at most.
    const std::pair<const char*, std::vector<GradientSite>> layouts[] = {
        {"one", sitesAt(1, [](int) { return km(5, 5); })},
        {"two", sitesAt(2, [](int i) { return km(20 * i, -7 * i); })},
        {"row", sitesAt(9, [](int i) { return km(10 * i - 40, 3); })},
        {"column", sitesAt(9, [](int i) { return km(3, 8 * i - 32); })},
        {"diagonal", sitesAt(9, [](int i) { return km(10 * i - 40, 30 - 7 * i); })},
        {"lattice", sitesAt(63, [](int i) { return km(i % 9 * 10 - 40, int(i / 9) * 10 - 30); })},
        {"staggered", sitesAt(63, [](int i) { return km(i % 9 * 10 - 40 + int(i / 9) % 2 * 5, int(i / 9) * 5 - 30); })},
        {"circle", sitesAt(24, onCircle)},
        {"scattered", sitesAt(200, [&](int) { return km(any(48'000) / 1000.0, any(36'000) / 1000.0); })},
        {"nearly a row", sitesAt(40, [&](int i) { return km(2 * i - 40, any(1) / 1000.0); })},
    };
    for (const auto& [name, sites] : layouts) {
        std::vector<GradientSite> given = sites;
        // No merged site has the value 0, so every pixel this site won would count as wrong.
        given.push_back({km(1, 2), 0});
        // Two more sites at the last position, a quarter above and below, leave the mean as it
        // was: 1, 1.25 and 0.75 average 1. The grid must still show exactly that value.
        given.push_back({sites.back().position, sites.back().value + 0.25});
        given.push_back({sites.back().position, sites.back().value - 0.25});
        EXPECT_EQ(wrongPixels(given, sites, 3), 0) << name;
    }
    settings.Reproject = true;
    look(500);
    // Index 8 is the scattered layout, so a new entry before it would change what is tested here.
    // The slack grows from 3 to 50 for the reprojected view.
    EXPECT_EQ(wrongPixels(layouts[8].second, layouts[8].second, 50), 0);
}

TEST_F(GradientTest, ColoursTheLandAloneFromTheLowestValueToTheHighest) {
    // The border runs halfway between the sites, at -10 east, so the points at -11 and -9 fall on
    // different sides of it.
    window.userGradient().SetSites({{km(-30, 15), 1}, {km(10, 15), 3}});
    settings.ShowUserGradientMap = true;
    settings.SmoothGradient = false;
    look(200);
    const std::vector<QRgb> colours = fuelMapColours(32);
    EXPECT_EQ(colourAt(km(-11, 20)), colours.front());
    EXPECT_EQ(colourAt(km(-9, 20)), colours.back());
    EXPECT_EQ(colourAt(km(60, -15)), colours.back());
    EXPECT_EQ(colourAt(km(70, 5)), water);
    EXPECT_EQ(colourAt(km(-25, -20)), water);
    EXPECT_EQ(window.extensions().values->valueAt(pixelOf(km(-9, 20))), 3);

    settings.SmoothGradient = true;
    redraw();
    std::vector<std::ptrdiff_t> classes;
    for (const int east : {-30, -20, -10, -3, 10})
        classes.push_back(std::ranges::find(colours, colourAt(km(east, 15))) - colours.begin());
    // Finding no neighbour that is greater or equal means the classes rise strictly from west to
    // east.
    EXPECT_EQ(std::ranges::adjacent_find(classes, std::greater_equal()), classes.end());
    EXPECT_NEAR(classes[2], 16, 1);
    // A colour missing from the list would give the index 32. As the classes rise, this check on
    // the last one covers the others too.
    EXPECT_LT(classes.back(), 32);
}

TEST(GradientSmoother, SpreadsAPeakByARaisedCosineAndKeepsALevel) {
    ValueGrid grid({9, 7}, 2);
    EXPECT_EQ(CGradientSmoother(31).Smooth(grid).values, grid.values);
    // The five weights below add up to 5, so their products over both axes add up to 25. A peak of
    // that height therefore needs no further factor in the expected values.
    grid.values[grid.indexOf(4, 3)] += 25;
    EXPECT_EQ(CGradientSmoother(1).Smooth(grid).values, grid.values);

    // The weights for 0 to 4 are about 0, 0.69, 1.81, 1.81 and 0.69. An even width of 4 has no
    // middle cell, so the peak at (4, 3) spreads over x from 2 to 5 and y from 1 to 4, and its own
    // cell becomes 2 + 1.81 * 1.81, about 5.27.
    const auto weight = [](int i) { return i >= 0 && i < 5 ? 1 - std::cos(2 * std::numbers::pi * i / 5) : 0; };
    const ValueGrid smooth = CGradientSmoother(4).Smooth(grid);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x)
            EXPECT_NEAR(smooth.values[grid.indexOf(x, y)], 2 + weight(6 - x) * weight(5 - y), 1e-5) << x << ' ' << y;
    }
}

} // namespace
} // namespace cartavel
