#pragma once

#include "cartavel/mapdata/codec/bytes.h"

#include <QString>

namespace cartavel {

/// Truck stops have the ids 1 to this.
inline constexpr int highestTSID = INT16_MAX;
inline constexpr int truckStopRecordBytes = 449;

/// What filters and searches need of a truck stop.
struct TruckStopHead {
    /// Bit n stands for entry n of `facilityNames`, and of `fuelCardNames`.
    std::uint64_t Facilities = 0;
    std::uint32_t FuelCards = 0;
    /// Bit n: it also belongs to the chain `affiliatedChains[n]`.
    std::uint16_t AffiliationFlags = 0;
    std::uint32_t ExtraMask = 0;
    std::uint8_t StatusFlags = 0;
    int TSID = 0;
    MapPoint position;
    /// An entry of `chainNames`; any other number means none.
    short Chain = 0;
    short Chain2 = 0;

    bool isClosed() const { return StatusFlags & 1; }
    /// Whether it has every one of these facilities.
    bool MatchesMasks(std::uint64_t facilities) const { return (Facilities & facilities) == facilities; }
    bool operator==(const TruckStopHead&) const = default;
};

/// `Chain2`, `ExtraMask`, `Extra` and the `Ext` fields mean something only to the container.
struct TruckStopRecord : TruckStopHead {
    QString State;
    QString Extra;
    QString city;
    QString Name;
    QString Location;
    QString Phone;
    short ExtA = 0;
    short ExtB = 0;
    short ExtC = 0;
    short ExtD = 0;
    int ExtE = 0;
    QString ExtText;
    int ExtF = 0;
    int ExtG = 0;

    bool operator==(const TruckStopRecord&) const = default;
};

/// From the unscrambled bytes of one record.
TruckStopRecord decodeTruckStop(const QByteArray& bytes);
/// Texts are cut to their fields. The bytes that no field claims are those of `stored`, the record that is replaced.
QByteArray encodeTruckStop(const TruckStopRecord& record,
                           const QByteArray& stored = QByteArray(truckStopRecordBytes, '\0'));

} // namespace cartavel
