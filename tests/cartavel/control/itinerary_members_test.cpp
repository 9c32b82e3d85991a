/*
 * Tests how an itinerary is built, edited and read, and how points are found along its route. The
 * control has an arrival date and time and a route from Alpha to Omega; building it adds fuel and
 * rest stops, and later edits shift distances and times. Changes are made through the itinerary's
 * objects or the control's members and are read back through FetchItineraryData. Positions on the
 * map's road are 60 at Alpha and 930 at Omega, so a trip distance of 310 lies at 370.
 */
#include "cartavel/control/control_state.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "tests/cartavel/control/station_fixture.h"

namespace cartavel {
namespace {

/// Every road is driven at 60 miles an hour, so that tenths of a mile are tenths of a minute.
class ItineraryTest : public StationTest {
protected:
    // The itinerary object is fetched last, after the route and the arrival are set. With the
    // origin flag on, the arrival of 8:00 is that at the start.
    void SetUp() override {
        StationTest::SetUp();
        for (const char* state : {"TX", "OK"})
            control.get("SetRoadSpeed", {state, 60, 60, 60, 60, 60, 60, 60});
        route({"Alpha", "Omega"});
        control.put("ItineraryArriveDate", "2024-03-09");
        control.put("ItineraryArriveTime", "8:00 AM");
        control.put("ItineraryArriveOriginFlag", true);
        itinerary = objectOf(control.get("GetItineraryObj"));
    }

    // The call to value() throws if the member gave no object, which fails the test there instead
    // of on a null pointer.
    static ObjectPointer objectOf(const QVariant& value) { return valueAs<ObjectPointer>(value).value(); }
    ObjectPointer stop(int index) { return objectOf(itinerary->get("Stops", {index})); }
    QVariantList line(int number) {
        return call(control, "FetchItineraryData", QVariantList{number} + QVariantList(9));
    }
    // Asks the engine at each use, so that a reference from before a new route is not kept.
    CTrip& trip() { return *ControlState::of(control).engine.GetTrip(); }

    /// "Fuel 400 09:40": each stop after the start, with its distance from the one before and its arrival.
    QString stops() {
        QStringList texts;
        // Lines count from 1 and the first is the start, so the stops begin at 2.
        for (int number = 2; number <= control.get("GetItineraryCount").toInt(); ++number) {
            const QVariantList data = line(number);
            texts << data[2].toString() + ' ' + data[6].toString() + data[3].toDateTime().toString(" HH:mm");
        }
        return texts.join(", ");
    }

    ObjectPointer itinerary;
};

TEST_F(ItineraryTest, StopsWhereFuelAndRestFallDue) {
    // The start takes an hour, a fuel stop 45 minutes and a rest 8 hours. In the second case fuel
    // falls due after 25 miles: 09:25, then 45 + 25 minutes to 10:35. When both fall due at 600
    // they share one stop of 8 hours 45 minutes, so the last 27 miles end at 19:12.
    const std::tuple<int, int, QString> cases[] = {
        {500, 600, "Stop 1 870 10:27"},
        {25, 600, "Fuel 250 09:25, Fuel 250 10:35, Fuel 250 11:45, Stop 1 120 12:42"},
        {70, 60, "Rest 600 10:00, Fuel 100 18:10, Stop 1 170 19:12"},
        {60, 60, "Fuel & Rest 600 10:00, Stop 1 270 19:12"},
        // Fuel is the more overdue at the end of the toll road, but the rest comes first.
        {31, 60, "Fuel 310 09:31, Rest 290 10:45, Fuel 20 18:47, Stop 1 250 19:57"},
    };
    for (const auto& [miles, minutes, expected] : cases) {
        control.put("ItineraryFuelDist", miles);
        control.put("ItineraryDriveTime", minutes);
        EXPECT_EQ(control.get("BuildItinerary"), 1);
        EXPECT_EQ(stops().toStdString(), expected.toStdString());
    }
    EXPECT_EQ(line(1)[8], "ALPHA, TX 75001");
    EXPECT_EQ(line(2)[8], "I-35");
    EXPECT_NEAR(line(2)[10].toInt(), latLon(map.along(370))[1].toInt(), 50);
    EXPECT_NEAR(line(5)[10].toInt(), latLon(map.along(930))[1].toInt(), 50);
    EXPECT_EQ(line(6)[0], 0);

    // The arrival now applies to the destination, and the unreadable date is ignored. The last
    // case took from 08:00 to 19:57, so the start moves back 11 hours 57 minutes, to 20:03 the day
    // before.
    control.put("ItineraryArriveOriginFlag", false);
    control.put("ItineraryArriveDate", "no date");
    EXPECT_EQ(line(5)[3].toDateTime().toString("yyyy-MM-dd HH:mm"), "2024-03-09 08:00");
    EXPECT_EQ(line(1)[3].toDateTime().toString("yyyy-MM-dd HH:mm"), "2024-03-08 20:03");

    // A refused list leaves no itinerary at all, not the former one.
    EXPECT_EQ(control.get("BuildItinFromFORes", {list(QVariantList(300, 10))}), 0);
    EXPECT_EQ(control.get("GetItineraryCount"), 0);
}

TEST_F(ItineraryTest, EditingAStopMovesTheOthers) {
    // The stops are given as distances from the start and come back as the distance from one to
    // the next: 200 and 500 become 200 and 300.
    EXPECT_EQ(call(control, "BuildItinFromFORes", {list({200, 500})}), (QVariantList{1, list({200, 300})}));
    EXPECT_EQ(stops(), "Fuel 200 09:20, Fuel 300 10:35, Stop 1 370 11:57");
    // A negative duration counts as 0, so the later stops come 45 minutes earlier.
    stop(1)->put("Duration", -5);
    EXPECT_EQ(stops(), "Fuel 200 09:20, Fuel 300 09:50, Stop 1 370 11:12");
    // Moving a stop keeps the next one in place: 100 less before it is 100 more after it. The
    // destination cannot be moved, so the second line changes nothing.
    stop(1)->put("LegDist", 100);
    stop(3)->put("LegDist", 100);
    EXPECT_EQ(stops(), "Fuel 100 09:10, Fuel 400 09:50, Stop 1 370 11:12");
    // A new arrival time moves the stop along the road: 50 minutes after 09:10 are 500. The
    // destination's leg shrinks to 270 and its arrival stays.
    stop(2)->put("ArriveTime", "2024-03-09T10:00:00");
    EXPECT_EQ(stops(), "Fuel 100 09:10, Fuel 500 10:00, Stop 1 270 11:12");
    EXPECT_EQ(line(4)[8], "OMEGA, OK 73001");
    itinerary->get("DeleteStop", {2});
    EXPECT_EQ(stops(), "Fuel 100 09:10, Stop 1 770 10:27");
    const QVariant zeros = list({0, 0, 0});
    // Durations are tenths of a minute. The 100 at the fuel stop is 10 minutes, so 09:10 plus 10
    // plus 17 gives 09:37, with no time spent at the start.
    EXPECT_EQ(control.get("UpdateItinerary", {zeros, list({0, 700, 170}), zeros, zeros, list({0, 100, 0}), true}),
              true);
    EXPECT_EQ(stops(), "Fuel 700 09:10, Stop 1 170 09:37");
}

TEST_F(ItineraryTest, StaleObjectsReadZero) {
    itinerary->get("Generate");
    const ObjectPointer last = stop(1);
    // A count of 1 is accepted and cuts off the stop held in last; -1 and 254 are refused and
    // leave it at 1.
    for (const int count : {1, -1, 254})
        itinerary->put("NumStops", count);
    last->put("Duration", 5);
    EXPECT_EQ(last->get("Duration"), 0);
    EXPECT_EQ(itinerary->get("NumStops"), 1);

    // The control is a temporary and is gone when this line ends, while its itinerary object lives
    // on.
    const ObjectPointer orphan = objectOf(CCartavel2().get("GetItineraryObj"));
    EXPECT_EQ(orphan->get("Generate"), false);
    EXPECT_FALSE(orphan->get("Options").isValid());
}

TEST_F(ItineraryTest, PointsFollowTheRouteAndTheClock) {
    const auto isAt = [&](MapPoint point, int tenths) { return distanceBetween(point, map.along(tenths)) < 200; };
    control.get("BuildItinFromFORes", {list({200})});
    // An hour at the start, 20 minutes of driving, then 45 at the pump.
    for (const auto& [time, tenths] : {std::pair{-5, 60}, {500, 60}, {700, 160}, {1000, 260}, {1350, 360}, {9999, 930}})
        EXPECT_TRUE(isAt(trip().GetPointAtTime(time)->position, tenths)) << time;

    const QVariantList points = call(control, "GetPtsAlongRoute", {400, 1, out, out});
    // A point each 400, and the destination as well although the last step is just 70.
    EXPECT_EQ(points[0], 4);
    for (int index = 0; const int tenths : {60, 460, 860, 930})
        EXPECT_NEAR(points[4].toList().value(index++).toInt(), latLon(map.along(tenths))[1].toInt(), 2000);

    // Runs backwards along the road, so the points fall from 980 by 30, and the end at 930 comes
    // after a shorter step of 20.
    route({"Omega Heights", "Omega"});
    const std::vector<MapPoint> sameRoad = trip().GetPointsAlongRoute(30, Spacing::Distance);
    EXPECT_TRUE(std::ranges::equal(sameRoad, std::array{980, 950, 930}, isAt));
}

} // namespace
} // namespace cartavel
