#pragma once

#include "cartavel/mapdata/codec/bytes.h"

#include <QString>

#include <array>

namespace cartavel {

/// Jurisdictions are numbered 1 to 63 in the order of their two-letter codes (1 AB, 2 AK ... 63 YT); 0 is none.
/// Hawaii and Nunavut have no code; Newfoundland is NF, Quebec PQ and all of Mexico MX.
inline constexpr int jurisdictionCount = 63;
inline constexpr int alaska = 2;
inline constexpr int mexico = 30;

/// The parts of the road network between which a trip crosses a national border.
inline constexpr int noRegion = -1;
inline constexpr int canadaAndAlaskaRegion = 0;
inline constexpr int contiguousStatesRegion = 1;
inline constexpr int mexicoRegion = 2;

constexpr bool isJurisdiction(int index) {
    return index >= 1 && index <= jurisdictionCount;
}
/// The index of a code in either case, with blanks around it; 0 for any other text.
int GetStateNo(QStringView code);
/// The code of an index; one blank for anything but 1 to 63.
QString GetStateAbbreviation(int index);
/// `noRegion` for anything but 1 to 63.
int JurisdictionRegion(int index);
bool isCanadian(int index);

/// Miles per hour by jurisdiction and road type. A road type is the routing class less one: 0 toll, 1 limited access,
/// 2 multi-lane, 3 primary, 4 secondary, 5 local, 6 ferry, 7 truck restricted.
class CJurisdictionTable {
public:
    static constexpr int roadTypeCount = 8;

    CJurisdictionTable() { SetDefaultRoadSpeeds(); }

    /// 0 when the jurisdiction or the road type is out of range.
    int GetRoadSpeed(int jurisdiction, int roadType) const;
    /// Keeps the low byte of the speed; false when the jurisdiction or the road type is out of range.
    bool SetRoadSpeed(int jurisdiction, int roadType, int milesPerHour);
    void SetDefaultRoadSpeeds();
    /// Takes the speeds of a `datawrds` file. One that is cut short changes nothing.
    void readRoadSpeeds(Bytes file);

private:
    std::array<std::uint8_t, roadTypeCount * jurisdictionCount> speeds_{};
};

} // namespace cartavel
