/*
 * Writes distance tables by running one road search from each place and reading off the distances
 * to the others. Both exports first write what identifies the places, then the matrix row by row
 * in the same order, so a row's number is the only link between a distance and its place. The
 * first failed write ends the loop and shows in the result. A Steps object reports progress
 * throughout.
 */
#include "cartavel/routing/queries/distance_files.h"

#include "cartavel/mapdata/codec/text.h"
#include "cartavel/routing/data_set.h"

#include <QFile>

namespace cartavel {
namespace {

constexpr auto calculating = "Calculating Hub Distances...";

/// Reports the steps of the work, and its end however it ends.
class Steps {
public:
    // An empty sink is replaced by one that does nothing, so report and the destructor can call it
    // without a test.
    explicit Steps(ProgressSink sink) : sink_(sink ? std::move(sink) : [](auto&&...) {}) {}
    ~Steps() { sink_(0, 0, -1, "Idle"); }

    void report(const char* work, int item, int count, int totalSteps) const {
        sink_(1, item, totalSteps, QString("%1 (%2 of %3)").arg(work).arg(item).arg(count));
    }

private:
    ProgressSink sink_;
};

bool create(QFile& file) {
    // Unbuffered, so that a failed write shows in the byte count that `write` compares, and not
    // later when the file closes.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool write(QFile& file, const ByteWriter& bytes) {
    return file.write(bytes.data()) == bytes.size();
}

std::vector<int> distancesFrom(CRouter& router, const RouteOptions& options, const LocationRecord& hub,
                               std::span<const LocationRecord> places) {
    // Starting from `unreached` keeps the row at full width even when no search can start from the
    // hub; a shorter row would shift all that follow it in the file.
    std::vector<int> distances(places.size(), HubSearch::unreached);
    if (const auto search = router.SearchFromStop(hub, options))
        std::ranges::transform(places, distances.begin(), std::bind_front(&HubSearch::GetDistanceToStop, &*search));
    return distances;
}

} // namespace

int SquareMatrixZips(DataSet& data, RouteOptions options, const QString& path, const ProgressSink& progress) {
    constexpr int formatVersion = 1;
    constexpr int nameLength = 34;
    constexpr int reportEvery = 4;
    QFile file(path);
    if (!create(file))
        return 0;
    const std::vector<LocationRecord> places = data.locations.LoadAllLocations(progress);
    const int count = int(places.size());
    if (count == 0)
        return 0;

    const Steps steps(progress);
    ByteWriter head;
    head.i32(formatVersion).i32(count);
    for (int i = 0; i < count; ++i) {
        if (i % reportEvery == 0)
            steps.report("Writing Location Information...", i + 1, count, count + 1);
        // With the closing zero, the zip and the jurisdiction, a 34-byte name makes a record of 40
        // bytes. Three places thus take 8 + 120 bytes, followed by three rows of 12.
        head.bytes(toNarrowField(places[i].name, nameLength)).u8(0).i32(places[i].zip).u8(places[i].jurisdiction);
    }
    bool written = write(file, head);
    for (int i = 0; written && i < count; ++i) {
        if (i % reportEvery == 0)
            steps.report(calculating, i + 1, count, count + 1);
        ByteWriter row;
        for (const int distance : distancesFrom(data.router, options, places[i], places))
            row.i32(distance);
        written = write(file, row);
    }
    return written ? count : 0;
}

bool SquareMatrixITS(DataSet& data, RouteOptions options, const QString& folder, const ProgressSink& progress) {
    constexpr int idTableSize = 200'000;
    constexpr int reportEvery = 100;
    QFile locationFile(dataFilePath(folder, "dataLocs.bin"));
    QFile distanceFile(dataFilePath(folder, "dataDists.bin"));
    // The router is tested first, so that without a loaded map neither file is created or emptied.
    if (!data.router.isLoaded() || !create(locationFile) || !create(distanceFile))
        return false;

    const Steps steps(progress);
    std::vector<LocationRecord> places;
    ByteWriter positions;
    positions.i32(0);
    // The table has room for ids 0 to 199,999, and places with higher ids are left out.
    const int lastId = std::min(data.locations.placeCount(), idTableSize - 1);
    for (int id = 1; id <= lastId; ++id) {
        if (id % reportEvery == 0)
            steps.report("Getting Location Data...", id, lastId, lastId);
        const auto place = data.locations.GetLocation(id, Attach::Yes);
        if (place)
            places.push_back(*place);
        // Positions count from 1, as the place has already been added; 0 marks an id without a
        // place.
        positions.i32(place ? std::ssize(places) : 0);
    }
    // Fills the table to its fixed size. With a last id of 50,000, the entry for id 0, the 50,000
    // read and 149,999 zeros make 200,000.
    positions.zeros((idTableSize - 1 - lastId) * qint64(sizeof(int32_t)));

    const int count = int(places.size());
    bool written = write(locationFile, positions) && write(distanceFile, ByteWriter().i32(count));
    for (int i = 0; written && i < count; ++i) {
        steps.report(calculating, i + 1, count, count + 1);
        ByteWriter row;
        // Row i covers only the places after i. Four places give rows of 3, 2, 1 and 0 distances,
        // six in all.
        for (const int distance : distancesFrom(data.router, options, places[i], std::span(places).subspan(i + 1)))
            row.u16(distance < 0 ? UINT16_MAX : std::min(distance, UINT16_MAX));
        written = write(distanceFile, row);
    }
    return written;
}

} // namespace cartavel
