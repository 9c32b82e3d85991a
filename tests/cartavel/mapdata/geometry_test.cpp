/*
 * Checks the plane geometry under the map: the Albers projection and its tile grid, reprojection
 * between two coordinate systems, and the tests for crossing segments, points in polygons and
 * distance to a polyline. The projection is compared with PROJ and with its own inverse, the rest
 * with small figures that can be worked out by hand.
 */
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/tiles/tile_grid.h"

namespace cartavel {
namespace {

TEST(Albers, ProjectsOntoTheTileGrid) {
    const CAlbersProjection albers;
    // The sign of the longitude is ignored: 100 and -100 both mean 100 degrees west, which is left
    // of the central meridian at 96 and gives a negative x.
    for (const double longitude : {-100.0, 100.0}) {
        const PlanePoint point = albers.Forward({40, longitude}).value();
        EXPECT_NEAR(point.x, -338'399.6, 0.05);
        EXPECT_NEAR(point.y, 1'894'038.0, 0.05);
        // This is row 44 and column 143, numbered as 44 * 81 + 143.
        EXPECT_EQ(tileOf(point.truncated()), 3707);
    }
    // Points beyond the grid are held to its border tiles, so tileOf gives a tile even for
    // INT32_MAX.
    EXPECT_EQ(tileOf({-4'800'000, -1'700'000}), tileNumber(78, 100));
    EXPECT_EQ(tileOf({INT32_MAX, INT32_MAX}), tileNumber(0, 180));
    EXPECT_EQ(tileCorner(44, 143), (MapPoint{-400'000, 1'800'000}));
    // Latitudes past the pole, and plane points that no latitude reaches, give no value instead of
    // a wrong one.
    EXPECT_FALSE(albers.Forward({90.5, -96}));
    EXPECT_FALSE(albers.Inverse(PlanePoint{0, 9e6}));
}

TEST(Albers, AgreesWithProjAndWithItsInverse) {
    const CAlbersProjection albers;
    const CProjection proj("", "+proj=aea +ellps=clrk66 +lon_0=96w +lat_0=23 +lat_1=29.5 +lat_2=45.5");
    for (double latitude = 10; latitude <= 80; latitude += 5) {
        for (double longitude = -175; longitude <= -50; longitude += 5) {
            const PlanePoint ours = albers.Forward({latitude, longitude}).value();
            const PlanePoint theirs = proj.Forward({latitude, longitude}).value();
            // The tolerance is in map units going forward and in degrees coming back.
            ASSERT_LT(std::hypot(ours.x - theirs.x, ours.y - theirs.y), 0.05) << latitude << ' ' << longitude;
            const LatLon back = albers.Inverse(ours).value();
            ASSERT_LT(std::hypot(back.latitude - latitude, back.longitude - longitude), 1e-6);
        }
    }
}

TEST(CoordinateSystem, ReprojectsThroughValidProjectionsOnly) {
    const PlanePoint point{-338'399.6, 1'894'038.0};
    CCoordinateSystem system("map");
    system.SetSourceProjection(albers96Definition);
    // Without a target there is nothing to reproject to, however good the source is.
    EXPECT_FALSE(system.Reproject(point));
    for (const char* rejected : {"+proj=nonsense", "", "WGS 84"}) {
        system.SetTargetProjection(rejected);
        EXPECT_FALSE(system.Reproject(point)) << rejected;
    }
    system.SetTargetProjection(albers120Definition);
    // With exactly this definition as target, the point comes back as it went in.
    EXPECT_NEAR(system.Reproject(point)->x, point.x, 0.01);
    // One more space means the same to PROJ but is a different text, and now the point really
    // moves. The special case rests on the text itself, so tidying up a definition can change the
    // result.
    system.SetTargetProjection(QString(albers120Definition) + " ");
    EXPECT_GT(system.Reproject(point)->x, 1'600'000);
    EXPECT_NEAR(system.target()->Inverse(*system.Reproject(point))->longitude, -100, 1e-6);
}

TEST(Plane, SegmentsMeet) {
    // The result is -1 for segments that meet and 0 for those that do not. Touching ends count as
    // meeting, even on one vertical line, whereas parallel lines and collinear segments with a gap
    // do not.
    const struct {
        MapPoint a1, a2, b1, b2;
        int meet;
    } cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, -1}, {{0, 0}, {4, 4}, {0, 10}, {10, 0}, 0},
        {{5, 0}, {5, 5}, {5, 5}, {5, 9}, -1},     {{0, 5}, {4, 5}, {6, 5}, {9, 5}, 0},
        {{0, 0}, {9, 9}, {0, 1}, {9, 10}, 0},     {{0, 0}, {7, 3}, {0, 1}, {9, 1}, -1},
    };
    for (const auto& [a1, a2, b1, b2, meet] : cases)
        EXPECT_EQ(IntersectSegments(a1, a2, b1, b2), meet) << a2.x << ' ' << a2.y;
    PlanePoint crossing;
    // At x = 2 the second segment is halfway from y = 1 to y = 2, so the crossing keeps its
    // fraction.
    IntersectSegments({2, 0}, {2, 9}, {0, 1}, {4, 2}, &crossing);
    EXPECT_EQ(std::pair(crossing.x, crossing.y), std::pair(2.0, 1.5));
}

TEST(Plane, WindingNumberFollowsTheOrientation) {
    // The ring repeats its first point at the end. It runs counterclockwise and counts as 1, and
    // reversed as -1, so a test for being inside must compare with 0 and not look for a positive
    // number.
    std::vector<MapPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    EXPECT_EQ(PointInPolygon({5, 5}, square), 1);
    EXPECT_EQ(PointInPolygon({-5, 5}, square), 0);
    std::ranges::reverse(square);
    EXPECT_EQ(PointInPolygon({5, 5}, square), -1);
}

TEST(Plane, DistanceToAPolyline) {
    // An empty line is infinitely far, shown as INT32_MAX. The root of 8, about 2.83, becomes 2
    // for a single point but 3 for a segment of no length. Where two segments are equally near, as
    // from (5, 5), the first one wins.
    const struct {
        std::vector<MapPoint> line;
        MapPoint point;
        PolylineHit hit;
    } cases[] = {
        {{}, {}, {INT32_MAX}},
        {{{2, 2}}, {}, {2, {2, 2}}},
        {{{2, 2}, {2, 2}}, {}, {3, {2, 2}}},
        {{{0, 0}, {10, 0}}, {4, 3}, {3, {4, 0}}},
        {{{10, 0}, {0, 0}}, {12, 0}, {2, {10, 0}}},
        {{{0, 0}, {10, 10}}, {0, 10}, {7, {5, 5}}},
        {{{0, 0}, {10, 10}}, {-3, -4}, {5, {0, 0}}},
        {{{0, 0}, {10, 0}, {10, 10}}, {5, 5}, {5, {5, 0}, 0}},
        {{{0, 0}, {10, 0}, {10, 10}}, {6, 5}, {4, {10, 5}, 1}},
    };
    for (const auto& [line, point, expected] : cases) {
        const PolylineHit hit = DistanceToPolyline(point, line);
        EXPECT_EQ(std::tie(hit.distance, hit.nearest, hit.segment),
                  std::tie(expected.distance, expected.nearest, expected.segment));
    }
}

} // namespace
} // namespace cartavel
