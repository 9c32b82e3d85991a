/*
 * Turns a tab-separated table of ZIP codes and a binary list of cities into rows, dropping places
 * without a jurisdiction or outside the map's hemisphere. The cities are Protocol Buffers messages
 * set end to end, each preceded by its length. Their positions are steps from the city before, so
 * they can only be read in order from the start.
 */
#include "cartavel/mapc/input/place_lists.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/input/source_file.h"
#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/jurisdictions.h"

#include <QStringList>

namespace cartavel::mapc {

namespace {

// Seven bits to a byte, the lowest first, with the top bit set while more follow: AC 02 is 44 + (2
// << 7) = 300. The bound on the shift ends a damaged number after ten bytes.
qint64 readBase128(ByteReader& in) {
    quint64 value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const quint64 byte = in.u8();
        value |= (byte & 0x7F) << shift;
        if (byte < 0x80)
            break;
    }
    return qint64(value);
}

/// A Protocol Buffers message whose fields are all numbers or texts, with small field numbers.
class Message {
public:
    explicit Message(ByteReader& file) {
        constexpr int textWireType = 2;
        ByteReader in(file.bytes(readBase128(file)));
        while (!in.atEnd()) {
            const qint64 tag = readBase128(in);
            const qint64 value = readBase128(in);
            // The tag holds the field number above three bits of wire type, so 18 is field 2 as a
            // text. For a text the value is its length, and its bytes must be consumed here to
            // reach the next tag. The remainder keeps the index inside the array.
            fields_[(tag >> 3) % fields_.size()] = {value, (tag & 7) == textWireType ? in.bytes(value) : Bytes()};
        }
        // Passes damage inside the message on to the file's reader, where the caller checks once
        // at the end.
        if (!in.ok())
            file.fail();
    }

    qint64 number(int field) const { return fields_[field].first; }
    // Undoes the zigzag coding, in which 0, 1, 2, 3 stand for 0, -1, 1, -2.
    qint64 signedNumber(int field) const { return (number(field) >> 1) ^ -(number(field) & 1); }
    QString text(int field) const {
        const Bytes bytes = fields_[field].second;
        return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    }

private:
    // A field that the message leaves out reads as 0 or as an empty text.
    std::array<std::pair<qint64, Bytes>, 16> fields_{};
};

int jurisdictionOf(const QString& country, const QString& division) {
    // The position in the list is the division's number: "08" gives ON. The dashes hold the places
    // of 0 and 6.
    static const QStringList provincesByNumber = QString("- AB BC MB NB NF - NS ON PE PQ SK YT NT").split(' ');
    if (country == "US")
        return GetStateNo(division);
    if (country == "CA")
        return GetStateNo(provincesByNumber.value(division.toInt()));
    return country == "MX" ? mexico : 0;
}

} // namespace

std::vector<ZipRow> readZipRows(const QString& path) {
    enum Column { Zip = 1, Town, State = 4, County, Latitude = 9, Longitude };
    std::vector<ZipRow> rows;
    for (const QString& line : QString::fromUtf8(readSource(path)).split('\n')) {
        const QStringList cells = line.split('\t');
        // A missing cell reads as empty, and a cell that is no number as 0, so a short row does
        // not fail here.
        const ZipRow row{cells.value(Zip).toInt(),
                         cells.value(Town),
                         GetStateNo(cells.value(State)),
                         cells.value(County),
                         {cells.value(Latitude).toDouble(), cells.value(Longitude).toDouble()}};
        if (row.jurisdiction != 0 && isInMapHemisphere(row.position))
            rows.push_back(row);
    }
    return rows;
}

std::vector<CityRow> readCityRows(const QString& path) {
    enum Field { Name = 2, Country, FeatureCode = 7, Division, Population, LongitudeStep, LatitudeStep };
    constexpr double stepsPerDegree = 1e5;
    const QStringList subordinateCodes{"PPLX", "PPLQ"};

    const QByteArray file = readSource(path);
    ByteReader in(file);
    std::vector<CityRow> rows;
    qint64 latitude = 0, longitude = 0;
    while (!in.atEnd()) {
        const Message city(in);
        // Both sums must advance even for a city that is then dropped, since the next one is
        // counted from it. A sum of 3,240,000 is 32.4 degrees.
        latitude += city.signedNumber(LatitudeStep);
        longitude += city.signedNumber(LongitudeStep);
        const LatLon position{latitude / stepsPerDegree, longitude / stepsPerDegree};
        const int jurisdiction = jurisdictionOf(city.text(Country), city.text(Division));
        if (jurisdiction != 0 && isInMapHemisphere(position))
            rows.push_back({city.text(Name), jurisdiction, int(city.number(Population)),
                            subordinateCodes.contains(city.text(FeatureCode)), position});
    }
    if (!in.ok())
        throw CompileError(QString("%1 is damaged.").arg(path));
    return rows;
}

} // namespace cartavel::mapc
