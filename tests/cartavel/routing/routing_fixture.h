#pragma once

#include "cartavel/routing/map_engine.h"
#include "tests/cartavel/support/recording_listener.h"
#include "tests/cartavel/support/test_map.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cartavel {

/// An engine with a data set of its own, on a map that the test lays out.
class RoutingTest : public testing::Test {
protected:
    /// Nodes 1 to `count`, far enough apart that no two stops are at one place.
    void addNodes(int count) {
        for (int i = 0; i < count; ++i)
            map.node({10'000 + 20'000 * (i % 50), 1'010'000 + 20'000 * (i / 50)});
    }

    /// Two ways from Texas into Oklahoma, of which the faster is a toll road there.
    ///
    ///     1 --US-1-- 2 --I-35-- 3 --I-35, toll-- 4 --SH-9-- 5
    ///                 `--US-81-- 6 ----US-81----'
    void layOutRedRiver() {
        addNodes(5);
        map.node({50'000, 1'040'000});
        map.road(1, 2, 100, "TX", "US-1", PrimaryClass);
        map.road(2, 3, 500, "TX", "I-35", LimitedAccessClass);
        map.road(3, 4, 300, "OK", "I-35", TollClass);
        map.road(2, 6, 450, "TX", "US-81", PrimaryClass);
        map.road(6, 4, 300, "OK", "US-81", PrimaryClass);
        map.road(4, 5, 100, "OK", "SH-9", SecondaryClass);
    }

    void start(const QString& folder) {
        engine.SetDataPath(folder);
        ASSERT_FALSE(engine.Initialize());
    }
    void start() { start(map.folder()); }

    /// A stop so many tenths of a mile from the road's low node, and so many metres beside it.
    Stop stopOn(int roadId, int along, int offRoad = 0) {
        const RoadRecord& road = map.roadById(roadId).record;
        const int off = int(std::floor(offRoad * tenthsOfMilePerMetre + 0.5));
        Stop stop;
        stop.jurisdiction = road.StateNo;
        stop.position = {roadId * 100'000 + along * 161, offRoad};
        stop.attachment = {RoadKey::national(roadId), road.LoNode, road.HiNode, along + off,
                           road.Length - along + off, offRoad};
        return stop;
    }

    void setStops(const std::vector<Stop>& stops) {
        trip().Clear();
        for (int slot = 0; const Stop& stop : stops)
            trip().SetStop(slot++, stop);
    }

    /// The trip's tenths of a mile, -1 when it fails.
    int route(const std::vector<Stop>& stops) {
        setStops(stops);
        return engine.GenerateTrip() != 0 ? engine.GetTripMiles() : -1;
    }

    /// "OK 30+300 TX 540": the non-toll and any toll miles of every jurisdiction that has some.
    QString milesByState() {
        QStringList parts;
        for (int state = 1; state <= jurisdictionCount; ++state) {
            const FuelTaxMiles miles = engine.GetTotalFuelTaxMiles(state).value();
            if (miles != FuelTaxMiles{})
                parts << GetStateAbbreviation(state) + ' ' + QString::number(miles.nonToll) +
                             (miles.toll != 0 ? '+' + QString::number(miles.toll) : "");
        }
        return parts.join(' ');
    }

    int milesInAllStates() {
        int sum = 0;
        for (int column = 0; column < jurisdictionCount; ++column)
            sum += trip().GetFuelTaxMiles(column).total;
        return sum;
    }

    CTrip& trip() { return *engine.GetTrip(); }
    RouteOptions& options() { return trip().routeOptions; }
    CRouter& router() { return engine.data().router; }

    TestMap map;
    RecordingListener listener;
    CMapEngine engine{listener, std::make_shared<DataSet>()};
};

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace cartavel
