#pragma once

#include "cartavel/mapdata/codec/bytes.h"

#include <QStringList>

#include <vector>

namespace cartavel {

/// The facility's `programIndex` decides which of the two is charged.
struct TollPrice {
    int first = 0;
    int second = 0;
};

struct TollPlaza {
    int plazaId = 0;
    /// One for each price column of the table.
    std::vector<TollPrice> prices;
};

struct TollFacility {
    int facilityId = 0;
    int programIndex = 0;
    /// 0 to 3: how the price column is chosen.
    int columnRule = 0;
    /// By ascending id.
    std::vector<TollPlaza> plazas;

    /// Null when there is none.
    const TollPlaza* findPlaza(int plazaId) const;
};

/// The prices of the toll roads; empty until a data folder has `datawtoll.bin`.
struct TollTable {
    int header = 0;
    int columnCount = 0;
    /// Up to 20 characters each.
    QStringList groupNames;
    /// By ascending id.
    std::vector<TollFacility> facilities;

    /// Replaces the table with the folder's. A missing or damaged file leaves it as it was and gives false.
    bool Load(const QString& folder);
    /// Null when there is none.
    const TollFacility* findFacility(int facilityId) const;
    QByteArray encode() const;
};

} // namespace cartavel
