#pragma once

#include "cartavel/mapc/network/build_network.h"

namespace cartavel::mapc {

struct CompileReport {
    int nodeCount = 0;
    int roadCount = 0;
    int placeCount = 0;
    int truckStopCount = 0;
    int canadianPlacesWithCodes = 0;
    int postalCodeCount = 0;
    double miles = 0;
    std::vector<DroppedPiece> dropped;
    QStringList warnings;

    QStringList lines() const;
};

/// Compiles a data folder. `sourcesFolder` holds the open data and, in `starter`, the highway table, which is used
/// when no GeoJSON `roadsFile` is named. Without a `stationsFile` the folder's truck stops stay, and are linked to the
/// new roads. A `postalCodesFile` gives the Canadian places their postal codes. Throws `CompileError`; faulty input
/// has then not touched an existing folder.
CompileReport compileMap(const QString& sourcesFolder, const std::optional<QString>& roadsFile,
                         const QString& outFolder, const std::optional<QString>& stationsFile = {},
                         const std::optional<QString>& postalCodesFile = {});

} // namespace cartavel::mapc
