/*
 * Reads a CSV list of truck stops into records and a map of prices by id. The first line that is
 * neither blank nor a comment names the columns, in any order, and later lines are read through
 * those names. Chains, facilities and fuel cards are stored as positions in fixed vocabularies, so
 * a name outside them is an error. The first mistake ends the reading.
 */
#include "cartavel/mapc/input/station_list.h"

#include "cartavel/mapc/input/source_file.h"
#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/geometry/projection.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/stations/vocabularies.h"

namespace cartavel::mapc {
namespace {

const QStringList requiredColumns{"id", "name", "latitude", "longitude"};
const QStringList optionalColumns{"price", "tax",   "city",       "state",      "location",
                                  "phone", "chain", "facilities", "fuel_cards", "closed"};

// The line is lowered first, so headings may be in any case. Each column must be known and appear
// once, or a lookup by name would be ambiguous.
QStringList readHeader(const QString& line) {
    QStringList columns = splitFields(line.toLower());
    for (const QString& column : columns) {
        if (!(requiredColumns + optionalColumns).contains(column) || columns.count(column) > 1)
            throw CompileError(QString("the column \"%1\" is unknown or repeated").arg(column));
    }
    for (const QString& column : requiredColumns) {
        if (!columns.contains(column))
            throw CompileError(QString("the column \"%1\" is missing").arg(column));
    }
    return columns;
}

// The index is what the record stores, as a number for the chain and as a bit for the others, so
// the order of the vocabularies matters.
int indexIn(std::span<const char* const> names, const QString& name) {
    const auto found = std::ranges::find_if(
        names, [&](const char* known) { return name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0; });
    if (found == names.end())
        throw CompileError(QString("\"%1\" is no known chain, facility or fuel card").arg(name));
    return int(found - names.begin());
}

struct Row {
    // Refers to the caller's list, which must outlive the row.
    const QStringList& columns;
    QStringList fields;

    // A column missing from the header has index -1, for which value() gives an empty text.
    QString text(const QString& column) const { return fields.value(columns.indexOf(column)); }

    double number(const QString& column, double lowest, double highest) const {
        // An empty optional cell is 0 whatever the range. An empty required cell goes on to fail
        // as no number.
        if (text(column).isEmpty() && optionalColumns.contains(column))
            return 0;
        bool isNumber = false;
        const double value = text(column).toDouble(&isNumber);
        if (!isNumber || !(value >= lowest && value <= highest))
            throw CompileError(QString("%1 must be a number from %2 to %3").arg(column).arg(lowest).arg(highest));
        return value;
    }

    std::uint64_t mask(const QString& column, std::span<const char* const> names) const {
        std::uint64_t bits = 0;
        for (const QString& name : text(column).split(';')) {
            // Names with indices 0 and 2 give 1 | 4 = 5. A repeated name changes nothing, and
            // stray semicolons are ignored. The index must stay below 64 for the shift to be
            // defined.
            if (!name.trimmed().isEmpty())
                bits |= std::uint64_t(1) << indexIn(names, name.trimmed());
        }
        return bits;
    }
};

TruckStopRecord truckStopOf(const Row& row) {
    TruckStopRecord stop;
    stop.TSID = int(row.number("id", 1, highestTSID));
    const LatLon place{row.number("latitude", 0, 90), row.number("longitude", -180, 0)};
    stop.position = CAlbersProjection().Forward(place).value_or(PlanePoint()).truncated();
    stop.Name = row.text("name");
    stop.city = row.text("city");
    stop.State = row.text("state").toUpper();
    // The state may be left blank, but a code that is given must be known.
    if (!stop.State.isEmpty() && GetStateNo(stop.State) == 0)
        throw CompileError(QString("\"%1\" is no jurisdiction's code").arg(stop.State));
    stop.Location = row.text("location");
    stop.Phone = row.text("phone");
    stop.Chain = short(indexIn(chainNames, row.text("chain")));
    stop.Facilities = row.mask("facilities", facilityNames);
    // The record keeps 32 bits here, so only the first 32 cards of the vocabulary can be stored.
    stop.FuelCards = std::uint32_t(row.mask("fuel_cards", fuelCardNames));
    stop.StatusFlags = row.number("closed", 0, 1) != 0;
    return stop;
}

void addRow(StationList& list, const Row& row) {
    // Containers read a price as 16 bits of thousandths.
    constexpr double highestPrice = 32;
    // Without this check a stray comma would shift the later fields into the wrong columns.
    if (row.fields.size() != row.columns.size())
        throw CompileError(
            QString("there are %1 fields for %2 columns").arg(row.fields.size()).arg(row.columns.size()));
    const int id = list.truckStops.emplace_back(truckStopOf(row)).TSID;
    // The highest price, 32, is 32,000 thousandths and fits in the 16 bits.
    const FuelPrice price{float(row.number("price", 0, highestPrice)), float(row.number("tax", 0, highestPrice))};
    // The map of prices also serves as the check for repeated ids. The record is already in the
    // list by now, but the exception abandons the whole list.
    if (!list.prices.emplace(id, price).second)
        throw CompileError(QString("the id %1 is used twice").arg(id));
}

} // namespace

StationList readStationList(const QString& path) {
    const QStringList lines = QString::fromUtf8(readSource(path)).split('\n');
    StationList list;
    QStringList columns;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        // Skipped lines still advance the index, so the line in a message matches the file.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        try {
            // The list stays empty until the header is read, and a header that passes its checks
            // is never empty.
            if (columns.isEmpty())
                columns = readHeader(line);
            else
                addRow(list, {columns, splitFields(line)});
        } catch (const CompileError& error) {
            throw CompileError(QString("%1, line %2: %3.").arg(path, QString::number(index + 1), error.what()));
        }
    }
    if (list.truckStops.empty())
        throw CompileError(QString("%1 lists no stations.").arg(path));
    return list;
}

} // namespace cartavel::mapc
