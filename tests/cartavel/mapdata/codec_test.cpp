/*
 * Pins the byte formats of the map data to hand-written bytes: packed names, compact integers,
 * tile and street records, indexed blocks and text fields. Readers must give the expected value
 * and turn not ok, or return false, on input that is cut short; where a writer exists, it must
 * give back the same bytes.
 */
#include "cartavel/mapdata/codec/compact_integers.h"
#include "cartavel/mapdata/codec/packed_name.h"
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/tiles/street_records.h"
#include "tests/cartavel/mapdata/hand_written_folder.h"

#include <QBuffer>

namespace cartavel {
namespace {

using testing::ElementsAre;

QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

TEST(Codec, PackedNames) {
    // Three characters go into each little-endian 16-bit word, in base 40. "I-8" is 22 * 1600 + 2
    // * 40 + 12 = 35,292, or 0x89DC, stored as DC 89.
    EXPECT_EQ(encodePackedName(u"I-80", 4), hex("DC 89 00 19"));
    EXPECT_THROW(encodePackedName(u"i-80", 4), std::invalid_argument);
    // The odd last byte makes no full word and is passed over, and the padding spaces stay in the
    // result.
    EXPECT_EQ(DecodePackedName(bytesOf(hex("DC89 0019 FF"))), "I-80  ");
    EXPECT_EQ(DecodePackedName(bytesOf(hex("FFF9"))), "ZZZ");
    // 0xF9FF is 63,999, the highest value three base 40 digits can have; 0xFA00 is one more and
    // fails the whole name.
    EXPECT_FALSE(DecodePackedName(bytesOf(hex("00FA"))));
}

TEST(Codec, CompactIntegers) {
    // A null writer marks a format that is tested for reading alone. The values sit at the edges
    // of the forms: 32,767 needs the long form of ReadShortOrInt, because FF7F itself announces a
    // 32-bit value.
    const struct {
        std::int32_t (*read)(ByteReader&);
        void (*write)(ByteWriter&, std::int32_t);
        const char* bytes;
        int value;
    } cases[] = {
        {ReadVarInt, writeVarInt, "FD", 253},
        {ReadVarInt, writeVarInt, "FE FE00", 254},
        {ReadVarInt, writeVarInt, "FE FFFF", -1},
        {ReadVarInt, writeVarInt, "FF 00800000", 32'768},
        {ReadVarDelta, nullptr, "00", -127},
        {ReadVarDelta, nullptr, "FE 0001", 256},
        {ReadShortOrLong, nullptr, "0180 00000100", 65'536},
        {ReadShortOrLong, nullptr, "0181", -32'511},
        {ReadShortOrInt, writeShortOrInt, "FE7F", 32'766},
        {ReadShortOrInt, writeShortOrInt, "FF7F FF7F0000", 32'767},
    };
    for (const auto& [read, write, digits, value] : cases) {
        const QByteArray bytes = hex(digits);
        ByteReader in(bytes);
        EXPECT_EQ(read(in), value);
        EXPECT_TRUE(in.ok() && in.atEnd()) << digits;
        // One byte less must turn the reader bad, whichever form the value has.
        ByteReader cut(bytesOf(bytes).first(bytes.size() - 1));
        read(cut);
        EXPECT_FALSE(cut.ok()) << digits;
        if (ByteWriter out; write) {
            write(out, value);
            EXPECT_EQ(out.data(), bytes);
        }
    }
    EXPECT_THROW(ByteWriter().u16(65'536), std::out_of_range);
    EXPECT_THROW(ByteWriter().u24(-1), std::out_of_range);
}

TEST(Codec, ARoadShapeThatIsCutShortFails) {
    const QByteArray bytes = hex("1C 07 85 DC890019FF 2A0000 01000000 02000000 02 FF7F 00000100 FFFF");
    // The shield kind is set beforehand to show that Decode clears what an earlier record left in
    // the object.
    RoadShapeRecord road{.shieldKind = 1};
    ByteReader in(bytes);
    ASSERT_TRUE(road.Decode(in, 2));
    EXPECT_EQ(std::tie(road.roadId, road.roadClass, road.level, road.attribute, road.label, road.shieldKind),
              std::tuple(42, 5, 1, 7, "I-80", 0));
    // The second point is stored as a step from the first: 1 + 65,536 and 2 - 1.
    EXPECT_THAT(road.points, ElementsAre(MapPoint{1, 2}, MapPoint{65'537, 1}));
    for (int size = 0; size < bytes.size(); ++size) {
        ByteReader cut(bytesOf(bytes).first(size));
        EXPECT_FALSE(road.Decode(cut, 2)) << size;
    }
}

TEST(Codec, StreetRecordsAreRelativeToTheirCell) {
    // Offsets are subtracted from the cell's corner: the label's 1 and 2 turn (100, 200) into (99,
    // 198), and the first point's 16 and 0 give (84, 200). Later points add their steps to the one
    // before.
    const QByteArray bytes = hex("09 2A000000 80 7E"
                                 "05 01 00 0A00 1400 02 4FE9 03 0100 0200 0180 10000000 0000 02 81 7D");
    ByteReader in(bytes);
    PointFeatureRecord feature;
    ASSERT_TRUE(feature.Decode(in, {100, 200}));
    EXPECT_EQ(std::tie(feature.kind, feature.featureId, feature.position), std::tuple(9, 42, MapPoint{99, 201}));

    StreetAreaRecord area;
    // The refused call must leave the reader where it was, since the next line decodes the same
    // bytes.
    EXPECT_FALSE(area.Decode(in, {100, 200}, 1));
    ASSERT_TRUE(area.Decode(in, {100, 200}, 2));
    EXPECT_EQ(std::tie(area.extentB, area.name, area.attribute, area.labelPoint),
              std::tuple(20, "Oé", 3, MapPoint{99, 198}));
    EXPECT_THAT(area.points, ElementsAre(MapPoint{84, 200}, MapPoint{86, 198}));
}

TEST(Codec, IndexedBlocks) {
    const ScratchFolder folder;
    ByteWriter index;
    // An entry is a key, a zero, a start counted from 1 and a length: key 7 starts at byte 3 and
    // takes three, "cde". Key 8 claims more than the file holds, and key 9 is cut off after the
    // key.
    index.i32(3).i32(0).i32(1).u32(2).i32(7).i32(0).i32(3).u32(3).i32(8).i32(0).i32(3).u32(UINT32_MAX).i32(9);
    folder.write("index", index.data());
    folder.write("data", "abcde");
    CIndexedDataFile file;
    EXPECT_FALSE(file.ReadBlock(3));
    file.Open(folder.path("index"), folder.path("data"));
    EXPECT_EQ(file.ReadBlock(7), "cde");
    EXPECT_EQ(file.ReadBlock(3), "ab");
    for (const int key : {0, 5, 8, 9})
        EXPECT_FALSE(file.ReadBlock(key)) << key;
}

TEST(Codec, Texts) {
    // The letter after an apostrophe is a capital in O'Neill but not in the closing 'S, and a
    // letter after a digit starts a new word.
    EXPECT_EQ(MixCase("O'NEILL-ST MARY'S 1ST"), "O'Neill-St Mary's 1St");
    EXPECT_EQ(ToWideText(bytesOf(toNarrowField(u"€9 Ÿé", 8))), "€9 Ÿé");
    // Parsing stops at the first character that does not fit, and decimals past the seventh are
    // dropped, not rounded.
    for (const auto& [text, value] :
         {std::pair(u"", 0.0), {u" -0.5", -0.5}, {u"1.5x", 1.5}, {u"2.12345678", 2.1234567}, {u"+12 mi", 12}})
        EXPECT_DOUBLE_EQ(ParseDecimal(text), value);

    QBuffer file;
    file.setData("one\r\n\nlast");
    file.open(QIODevice::ReadOnly);
    // An empty line gives an empty text, and the end of the file gives no value; a loop over lines
    // depends on the difference.
    for (const char* line : {"one", "", "last"})
        EXPECT_EQ(ReadTextLine(file), line);
    EXPECT_FALSE(ReadTextLine(file));
}

} // namespace
} // namespace cartavel
