/*
 * Reads the toll prices into a TollTable, finds facilities and plazas by id, and writes the table
 * back in the same layout. Both finders use a binary search and so need ascending ids; neither
 * Load nor encode sorts or checks them. The pointers they return lead into the table's vectors and
 * end with them when Load replaces the table.
 */
#include "cartavel/mapdata/roads/toll_table.h"

#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/codec/text.h"

#include <algorithm>

namespace cartavel {
namespace {

constexpr int groupNameBytes = 20;
// An id of 4 bytes, a program index of 2, a column rule of 1 and a plaza count of 2.
constexpr int facilityHeadBytes = 9;
constexpr int plazaIdBytes = 4;
constexpr int priceBytes = 8;

template <class Item>
const Item* findById(const std::vector<Item>& items, int id, int Item::*idOf) {
    const auto found = std::ranges::lower_bound(items, id, {}, idOf);
    return found != items.end() && (*found).*idOf == id ? &*found : nullptr;
}

TollFacility ReadTollFacility(ByteReader& in, int columnCount) {
    TollFacility facility{in.i32(), in.i16(), in.u8()};
    const int plazaCount = in.i16();
    // The count is checked before memory is taken for it. With 3 price columns a plaza needs 4 + 3
    // * 8 = 28 bytes.
    facility.plazas.resize(in.expect(plazaCount, plazaIdBytes + columnCount * priceBytes) ? plazaCount : 0);
    for (TollPlaza& plaza : facility.plazas) {
        plaza.plazaId = in.i32();
        for (int column = 0; column < columnCount; ++column)
            plaza.prices.push_back({in.i32(), in.i32()});
    }
    return facility;
}

} // namespace

const TollPlaza* TollFacility::findPlaza(int plazaId) const {
    return findById(plazas, plazaId, &TollPlaza::plazaId);
}

const TollFacility* TollTable::findFacility(int facilityId) const {
    return findById(facilities, facilityId, &TollFacility::facilityId);
}

bool TollTable::Load(const QString& folder) {
    const QByteArray file = readDataFile(folder, "datawtoll.bin").value_or(QByteArray());
    ByteReader in(file);
    TollTable table{in.i32(), in.i16()};
    for (int names = in.u8(); names > 0; --names)
        table.groupNames += ToWideText(in.bytes(groupNameBytes));
    const int facilityCount = in.i32();
    if (table.columnCount < 0 || !in.expect(facilityCount, facilityHeadBytes))
        return false;
    for (int i = 0; i < facilityCount; ++i)
        table.facilities.push_back(ReadTollFacility(in, table.columnCount));
    if (in.ok())
        *this = std::move(table);
    return in.ok();
}

QByteArray TollTable::encode() const {
    ByteWriter out;
    out.i32(header).i16(columnCount).u8(groupNames.size());
    for (const QString& name : groupNames)
        out.bytes(toNarrowField(name, groupNameBytes));
    out.i32(std::ssize(facilities));
    for (const TollFacility& facility : facilities) {
        out.i32(facility.facilityId)
            .i16(facility.programIndex)
            .u8(facility.columnRule)
            .i16(std::ssize(facility.plazas));
        for (const TollPlaza& plaza : facility.plazas) {
            out.i32(plaza.plazaId);
            // The table's columnCount decides how many prices are written: a plaza with fewer
            // makes at throw std::out_of_range, and further ones are left out.
            for (int column = 0; column < columnCount; ++column)
                out.i32(plaza.prices.at(column).first).i32(plaza.prices.at(column).second);
        }
    }
    return out.data();
}

} // namespace cartavel
