#pragma once

#include "cartavel/mapc/output/station_files.h"
#include "tests/cartavel/control/control_fixture.h"

#include <QFile>

namespace cartavel {

/// The 87 miles from Alpha to Omega, and truck stops that pay 50 cents of tax on a gallon:
///
///     1  2 miles behind Alpha, $2          2  on the road at mile 14, $4, with facility 40
///     3  500 m off it at mile 54, $3       4  3 km off it at mile 64, $1        7  2 miles beyond Omega, $2
class StationTest : public InitializedControlTest {
protected:
    void SetUp() override {
        mapc::StationList list;
        const std::tuple<int, MapPoint, float> stations[] = {{1, map.along(40), 2},
                                                             {2, map.along(200), 4},
                                                             {3, map.along(600, 500), 3},
                                                             {4, map.along(700, 3000), 1},
                                                             {7, map.along(950), 2}};
        for (const auto& [id, position, price] : stations) {
            TruckStopRecord stop{{.Facilities = std::uint64_t(id == 2) << 40, .TSID = id, .position = position}};
            stop.Name = QString("Stop %1").arg(id);
            stop.Location = "Exit 1";
            stop.city = "Alpha";
            stop.State = "TX";
            list.truckStops.push_back(stop);
            list.prices[id] = {price, 0.5F};
        }
        folder = map.folder();
        mapc::writeDataFolder(map.content, folder, mapc::encodeStationFiles(list));
        ASSERT_EQ(mapc::linkTruckStops(folder), 5);
        control.SetDataPath(folder);
        ASSERT_TRUE(control.Initialize());
        route({"Alpha", "Omega"});
    }

    void route(const QStringList& cities) {
        control.get("ClearTrip");
        setStops(cities);
        ASSERT_EQ(control.GenerateTrip(), 1);
    }

    /// Millionths of a degree.
    static QVariantList latLon(MapPoint point) {
        const LatLon position = CAlbersProjection().Inverse(point).value();
        return {qRound(position.latitude * 1e6), qRound(position.longitude * 1e6)};
    }

    static QVariant list(const QVariantList& elements) { return elements; }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString folder;
};

} // namespace cartavel
