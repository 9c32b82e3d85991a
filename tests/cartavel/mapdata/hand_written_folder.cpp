/*
 * Writes a tiny but complete map folder, byte by byte, in any of the data types, for the tests to
 * load. One set of places, codes, junctions and roads feeds all the file builders, so that each
 * type tells the same story in its own layout. Type 0 has its own builders for places, Canada and
 * part of the tiles, and its files mostly lack the extension. Indexes and offsets are worked out
 * by hand and must follow any change to the records.
 */
#include "tests/cartavel/mapdata/hand_written_folder.h"

#include "cartavel/mapdata/codec/packed_name.h"

namespace cartavel {
namespace {

// The key is the simplified name for searching: spaces are dropped and double letters reduced to
// one, as in "HILSBORO". Canadian places have none.
struct Place {
    QString name;
    QString key;
    int jurisdiction;
    int zip;
};

// A place's id is its position counted from 1. The order by name is also the order by key, so the
// name indexes below can be written in a plain loop.
const std::vector<Place> places{{"ABBEVILLE", "ABEVILE", alabama, 36310},  {"DALLAS", "DALAS", texas, 1},
                                {"DALLAS", "DALAS", texas, 75201},         {"DALLAS", "DALAS", texas, 75202},
                                {"FORT WORTH", "FORTWORTH", texas, 76102}, {"GARLAND", "GARLAND", texas, 75203},
                                {"HILLSBORO", "HILSBORO", texas, 76645}};
constexpr int placeCount = 7;
// Ids in ascending order of zip. Place 2, whose zip is 1, is left out, so this index is one entry
// shorter than the others.
constexpr std::array byZip{1, 3, 4, 6, 5, 7};

const std::vector<Place> canadianPlaces{
    {"OTTAWA", "", ontario, 2'840'000}, {"OTTAWA", "", ontario, 2'840'011}, {"TORONTO", "", ontario, 3'830'000}};
// Each pair is a code's number and the id of its place, in ascending order of number.
constexpr std::array<std::array<int, 2>, 4> postalCodes{
    {{2'840'001, 1}, {2'840'011, 2}, {2'840'199, 1}, {3'830'689, 3}}};

QByteArray packed(const QString& name, int bytes) {
    return encodePackedName(name, bytes);
}

MapPoint positionOf(int place) {
    // Places stand 1,000 units apart and 1,609 above the road, which runs level from node 1 to
    // node 2.
    return {HandWrittenFolder::node1.x + 1000 * place, HandWrittenFolder::node1.y + 1609};
}

void writeTable(ByteWriter& out, int size, const std::map<int, int>& entries) {
    // Slots without an entry hold 0, which no record has as its number.
    for (int i = 0; i < size; ++i)
        out.i32(entries.contains(i) ? entries.at(i) : 0);
}

ByteWriter& writeLegacyPlaceHead(ByteWriter& out, const Place& place) {
    // The numbers after the zip are the stored attachment that the tests expect back. 40,000 does
    // not fit a signed 16-bit field, so it also checks that the distance is read as unsigned.
    out.bytes(packed(place.name, 14)).u8(place.jurisdiction).u24(place.zip);
    return out.i32(17).i16(35).i32(18).i16(85).u16(40'000);
}

QByteArray legacyPlaceFile() {
    ByteWriter out;
    out.i32(placeCount).zeros(16);
    // Each slot gives the first record of its group. Texas starts at place 2, and the last slot
    // holds 8, one past the end, which closes the last group.
    writeTable(out, 64, {{alabama - 1, 1}, {texas - 1, 2}, {63, 8}});
    // Slots are the first two digits of the zip and point into the zip list: 75 starts at its
    // second entry and 76 at its fifth, while slot 100 holds one past the six entries.
    writeTable(out, 101, {{36, 1}, {75, 2}, {76, 5}, {100, 7}});
    // AB, DA, FO, GA, HI
    writeTable(out, 1600,
               {{14 * 40 + 15, 1}, {17 * 40 + 14, 2}, {19 * 40 + 28, 5}, {20 * 40 + 14, 6}, {21 * 40 + 22, 7}});
    out.zeros(510);
    for (int k = 1; k <= placeCount; ++k)
        writeLegacyPlaceHead(out, places[k - 1]).i16(1).point(positionOf(k)).u24(99);
    for (int k = 1; k <= placeCount; ++k)
        out.bytes(packed(places[k - 1].name, 14)).u8(places[k - 1].jurisdiction).u24(places[k - 1].zip).zeros(2).u24(k);
    for (const int k : byZip)
        out.u24(places[k - 1].zip).bytes(packed(places[k - 1].name, 14)).u8(places[k - 1].jurisdiction).zeros(2).u24(k);
    return out.data();
}

QByteArray placeFile(int type) {
    ByteWriter out;
    // Five counts and types of four bytes and the filler bring the header to 4,000 bytes.
    out.i32(type).i32(placeCount).i32(placeCount).i32(placeCount).i32(byZip.size()).zeros(3980);
    for (int k = 1; k <= placeCount; ++k) {
        // Type 4 puts the id in front of each record, so its records are four bytes longer.
        if (type == 4)
            out.i32(k);
        out.bytes(packed(places[k - 1].name, 20)).u8(places[k - 1].jurisdiction).u24(places[k - 1].zip);
        out.i16(1).point(positionOf(k));
    }
    for (int k = 1; k <= placeCount; ++k)
        out.u8(places[k - 1].jurisdiction).bytes(packed(places[k - 1].key, 14)).u24(k);
    for (int k = 1; k <= placeCount; ++k)
        out.bytes(packed(places[k - 1].key, 14)).i32(k);
    for (const int k : byZip)
        out.i32(places[k - 1].zip).i32(k);
    return out.data();
}

void writeLegacyCanada(const ScratchFolder& folder) {
    ByteWriter out;
    ByteWriter attachments;
    out.zeros(8002);
    // The number of place records is fixed and the codes follow directly after them, so the three
    // real places are filled up with blanks whose high zip keeps them at the end.
    for (int a = 1; a <= 8387; ++a) {
        const Place place = a <= 3 ? canadianPlaces[a - 1] : Place{"", "", 63, 7'999'999};
        writeLegacyPlaceHead(out, place).i16(0).point(positionOf(a)).u24(99).zeros(5);
    }
    for (const auto [code, place] : postalCodes) {
        out.u24(code).u16(place).i16(6000).i16(-10'000);
        // The attachments go to a second file, in the same order as the codes; the two are matched
        // by position alone.
        attachments.i32(21).i32(22).i16(3).i16(4).u16(5);
    }
    folder.write("dataw9", out.data());
    folder.write("dataw9.1", attachments.data());
}

QByteArray canadianFile(int type) {
    ByteWriter out;
    out.i32(type).i32(0).i32(3).i32(4);
    for (const Place& place : canadianPlaces)
        out.u8(place.jurisdiction).bytes(packed(place.name, 14)).i32(place.zip).i16(0).point(positionOf(1));
    out.u16(1).u16(2).u16(3).u16(1).u16(2).u16(3);
    for (const auto [code, place] : postalCodes)
        out.i32(code).u16(place).point(HandWrittenFolder::node1);
    return out.data();
}

QByteArray junctionFile(int type) {
    ByteWriter out;
    out.i32(type);
    out.u8(texas).u8(0).i32(1).bytes(packed("I-80", 6)).bytes(packed("TX-6", 24)).bytes(packed("WACO TX", 14));
    // The second byte decides what the next six mean: a packed road name in the record above, the
    // other jurisdiction and filler here. Both records must have the same size, because the file's
    // length gives their count.
    out.u8(texas).u8(1).i32(2).u8(oklahoma).zeros(5).bytes(packed("I-80", 24));
    return out.bytes(packed("ABCDEFGHIJKLMNOPQRSTU", 14)).data();
}

QByteArray roadFile(int type) {
    ByteWriter out;
    if (type == 0) {
        out.i32(2).zeros(19);
        out.bytes(packed("I-80", 10)).u8(texas).u8(0).u8(13).u8(2).u8(1).u16(100).u24(1).u24(2);
        for (const char* name : {"WACO", "ROSS", "ELM MOTT"})
            out.u8(3).bytes(packed(name, 16)).u8(9);
        return out.data();
    }
    // Type 3 stores the length in a finer unit and in four bytes: its 16,200 must be read as the
    // same 100 that the others store.
    out.i32(type).i32(2).bytes(packed("I-80", 10)).bytes(packed("US-6", 20)).u8(texas).u8(13).u8(2).u8(1);
    (type == 3 ? out.i32(16'200) : out.u16(100)).u24(1).u24(2);
    if (type > 1)
        out.i16(12).u8('A').i16(22).u8(0);
    return (type == 3 ? out.u8(2).zeros(3) : out).data();
}

QByteArray nodeFile(int type) {
    ByteWriter out;
    // Legacy coordinates are 16-bit steps of 120 units: the nodes are 134 steps apart, which makes
    // 16,080. The y values start at byte 64,000, after room for 32,000 x values, and the file has
    // a fixed size.
    if (type == 0)
        return out.i16(6000).i16(6134).zeros(63'996).i16(-10'000).i16(-10'000).zeros(416'000 - 64'004).data();
    // Node 3 joins no road, but has a name like every node.
    out.i32(type).i32(3).i32(0).i32(5000).i32(21'080).i32(40'000);
    return out.i32(0).i32(1'145'000).i32(1'145'000).i32(1'145'000).data();
}

/// One record in each of the five layers, all at node 1.
QByteArray tileFile(int type) {
    const int tile = 51 * 81 + 147;
    const auto hex = QByteArray::fromHex;
    ByteWriter out;
    if (type == 0) {
        const QByteArray road = hex("03 02 010000 02 7017F0D8 F617F0D8");
        const QByteArray city = hex("FF 64 00 05000000 7017F0D8") + packed("WACO", 4);
        // The directory has one offset for each tile, and zeros mean the tiles before this one are
        // empty. The legacy offset counts from 0 and points just behind its own entry.
        out.zeros(4 * tile).i32(4 * tile + 4);
        // These lengths cut the bytes that follow into layers, so each must match its record; 0
        // stands for a layer without records.
        out.u16(8).u16(6).u16(0).u16(0).u16(road.size()).u16(city.size()).u16(0).u16(10);
        out.bytes(hex("0100 0300 7017F0D8") + hex("0100 7017F0D8") + road + city + hex("02 00 80841E00 7017F0D8"));
        return out.data();
    }
    const QByteArray node1 = hex("88130000 A8781100");
    // The shape starts at node 1 and takes one step of 16,080 to the right, which ends at node 2.
    // Type 3 writes the point count in its longer form to have that read as well.
    const QByteArray road = hex("23 00 23 5000 010000") + node1 + hex(type == 3 ? "FE0200" : "02") + hex("D03E 0000");
    const QByteArray city = hex("03 07 04 050000") + node1 + packed("WACO", 4);
    // Here the offset counts from 1: the type word, the directory and this entry take 4 * tile + 8
    // bytes, and the tile starts with the next one.
    out.i32(type).zeros(4 * tile).i32(4 * tile + 9);
    out.i32(10).i32(9).i32(0).i32(road.size()).i32(city.size()).i32(12);
    return out.bytes(hex("F3") + node1 + hex("01") + node1 + hex("01") + road + city + hex("02 80841E") + node1).data();
}

QByteArray tollFile() {
    ByteWriter out;
    out.i32(7).i16(2).u8(1).bytes("TWENTY LETTERS EXACT").i32(1);
    return out.i32(40).i16(1).u8(3).i16(1).i32(400).i32(1).i32(2).i32(3).i32(4).data();
}

} // namespace

void ScratchFolder::write(const QString& name, const QByteArray& content) const {
    QFile file(path(name));
    // A failed ASSERT only leaves this function, so the constructor below goes on, but the test is
    // marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

HandWrittenFolder::HandWrittenFolder(int type) {
    const QString extension = type == 0 ? "" : ".bin";
    write("dataw1" + extension, type == 0 ? legacyPlaceFile() : placeFile(type));
    // County names are numbered from 0. The blank one comes first because the places refer to
    // county 1.
    write("dataw3" + extension, packed("", 10) + packed("ST MARY'S", 10));
    write("dataw4" + extension, tileFile(type));
    write("dataw5" + extension, roadFile(type));
    write("dataw6" + extension, nodeFile(type));
    write("dataw10.bin", junctionFile(type));
    write("dataw26.bin", ByteWriter().i32(0).i32(1).u32(0xE4).data());
    write("datawtoll.bin", tollFile());
    write("DATAWRDS", ByteWriter().u16(0x0100).u16(0x0141).zeros(1004).data());
    if (type == 0) {
        // The legacy road file already contains the node names, so no dataw8 is written for it.
        writeLegacyCanada(*this);
        return;
    }
    ByteWriter names;
    names.i32(type).i32(3);
    for (const char* name : {"WACO", "ROSS", "ELM MOTT"})
        names.u8(3).bytes(packed(name, 14));
    write("dataw8.bin", names.data());
    write("dataw9.bin", canadianFile(type));
}

} // namespace cartavel
