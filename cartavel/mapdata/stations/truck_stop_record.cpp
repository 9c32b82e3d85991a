/*
 * Translates between the 449 plain bytes of a truck stop and its record. Both functions go through
 * the fields in the same order and widths, so a change to one needs the same change in the other.
 */
#include "cartavel/mapdata/stations/truck_stop_record.h"

#include "cartavel/mapdata/codec/text.h"

namespace cartavel {
namespace {

constexpr int stateBytes = 2;
constexpr int extraBytes = 25;
constexpr int cityBytes = 40;
constexpr int nameBytes = 60;
constexpr int locationBytes = 50;
constexpr int phoneBytes = 205;
constexpr int reservedBytes = 4;
constexpr int extTextBytes = 10;
constexpr int wordBits = 32;

// Leaves the last byte for the terminator, so a city keeps 39 characters in its 40 bytes.
QByteArray terminated(const QString& text, int fieldBytes) {
    return toNarrowField(text.left(fieldBytes - 1), fieldBytes);
}

} // namespace

TruckStopRecord decodeTruckStop(const QByteArray& bytes) {
    ByteReader in(bytes);
    TruckStopRecord record;
    record.Facilities = in.u32();
    // The second word holds the upper half: facility 40 is its bit 8.
    record.Facilities |= std::uint64_t(in.u32()) << wordBits;
    record.FuelCards = in.u32();
    record.AffiliationFlags = in.u16();
    record.ExtraMask = in.u32();
    record.StatusFlags = in.u8();
    record.TSID = in.i16();
    record.position = in.point();
    record.Chain = in.i16();
    record.Chain2 = in.i16();
    record.State = ToWideText(in.bytes(stateBytes));
    record.Extra = ToWideText(in.bytes(extraBytes));
    record.city = ToWideText(in.bytes(cityBytes));
    record.Name = ToWideText(in.bytes(nameBytes));
    record.Location = ToWideText(in.bytes(locationBytes));
    record.Phone = ToWideText(in.bytes(phoneBytes));
    record.ExtA = in.i16();
    record.ExtB = in.i16();
    record.ExtC = in.i16();
    in.skip(reservedBytes);
    record.ExtD = in.i16();
    record.ExtE = in.i32();
    record.ExtText = ToWideText(in.bytes(extTextBytes));
    record.ExtF = in.i32();
    record.ExtG = in.i32();
    return record;
}

QByteArray encodeTruckStop(const TruckStopRecord& record, const QByteArray& stored) {
    ByteWriter out;
    // Copies from the same offset in the stored record that the output has reached, so everything
    // before it must already be written at full width.
    const auto keep = [&](qint64 count) { out.bytes(stored.mid(out.size(), count)); };
    out.u32(std::uint32_t(record.Facilities)).u32(std::uint32_t(record.Facilities >> wordBits));
    out.u32(record.FuelCards).u16(record.AffiliationFlags).u32(record.ExtraMask).u8(record.StatusFlags);
    out.i16(record.TSID).point(record.position).i16(record.Chain).i16(record.Chain2);
    out.bytes(toNarrowField(record.State, stateBytes)).bytes(toNarrowField(record.Extra, extraBytes));
    out.bytes(terminated(record.city, cityBytes)).bytes(terminated(record.Name, nameBytes));
    out.bytes(terminated(record.Location, locationBytes));
    // Only the text and its terminator are written; what follows them in the field comes from the
    // stored record. A phone of 12 characters writes 13 bytes and keeps 192, while one that fills
    // the field keeps none.
    const QByteArray phone = terminated(record.Phone, phoneBytes).left(record.Phone.size() + 1);
    out.bytes(phone);
    keep(phoneBytes - phone.size());
    out.i16(record.ExtA).i16(record.ExtB).i16(record.ExtC);
    keep(reservedBytes);
    out.i16(record.ExtD).i32(record.ExtE).bytes(toNarrowField(record.ExtText, extTextBytes));
    return out.i32(record.ExtF).i32(record.ExtG).data();
}

} // namespace cartavel
