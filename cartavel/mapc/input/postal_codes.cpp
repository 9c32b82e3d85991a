/*
 * Reads the Canadian postal-code table into numbered places and full codes, and hands the area
 * codes on to the map's towns. Rows are first gathered in sorted maps, one keyed by area, province
 * and name and the other by code. The table is written out from these, so its order does not
 * depend on that of the rows. Towns are then matched by name and province, and distance decides
 * among areas that share both.
 */
#include "cartavel/mapc/input/postal_codes.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/input/gazetteer.h"
#include "cartavel/mapc/input/source_file.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/places/postal_code.h"

#include <map>
#include <set>

namespace cartavel::mapc {
namespace {

constexpr int areaLength = 3;
constexpr int codeLength = 6;
/// Place numbers are stored in 16 bits.
constexpr int mostPlaces = 65'535;
// Keeps the ids of postal codes below those of junctions.
constexpr int mostCodes = junctionIdBase - postalCodeIdBase - 1;

// Columns 5 to 8 go unread. The last entry is the number of columns, 12.
enum Column { Country, Code, PlaceName, Province, ProvinceCode, Latitude = 9, Longitude, Accuracy, columnCount };

/// The map's code for the province, which the table may give by its current code or by its name.
int provinceOf(const QString& code, const QString& name) {
    // The map keeps older codes for these two provinces, so they are replaced before the lookup.
    static const QHash<QString, QString> renamed{{"QC", "PQ"}, {"NL", "NF"}};
    static const QHash<QString, QString> byName{{"ALBERTA", "AB"},
                                                {"BRITISH COLUMBIA", "BC"},
                                                {"MANITOBA", "MB"},
                                                {"NEW BRUNSWICK", "NB"},
                                                {"NEWFOUNDLAND", "NF"},
                                                {"NOVA SCOTIA", "NS"},
                                                {"NORTHWEST TERRITORIES", "NT"},
                                                {"ONTARIO", "ON"},
                                                {"PRINCE EDWARD ISLAND", "PE"},
                                                {"QUEBEC", "PQ"},
                                                {"SASKATCHEWAN", "SK"},
                                                {"YUKON", "YT"},
                                                {"NEWFOUNDLAND AND LABRADOR", "NF"},
                                                {"YUKON TERRITORY", "YT"}};
    const QString upper = code.trimmed().toUpper();
    const int jurisdiction = GetStateNo(renamed.value(upper, upper));
    // A code that names a jurisdiction outside Canada does not count, and the province's name is
    // tried instead.
    if (isCanadian(jurisdiction))
        return jurisdiction;
    const int named = GetStateNo(byName.value(transliterated(name)));
    return isCanadian(named) ? named : 0;
}

double coordinate(const QStringList& cells, Column column, double limit) {
    bool isNumber = false;
    const double value = cells.value(column).toDouble(&isNumber);
    // The negated test refuses NaN as well as a value beyond the limit.
    if (!isNumber || !(std::abs(value) <= limit))
        throw CompileError(QString("the %1 must be a number of degrees")
                               .arg(column == Latitude ? QString("latitude") : QString("longitude")));
    return value;
}

/// A row's place: its area, its province and its name.
using AreaKey = std::tuple<int, int, QString>;

struct Area {
    // Set by a row that gives only the three characters of the area; rows with full codes fill the
    // positions below.
    std::optional<MapPoint> ownPosition;
    std::vector<MapPoint> codePositions;
    std::vector<int> codes;
};

MapPoint positionOf(const Area& area) {
    // The table's own position for the area is preferred to one worked out from its codes.
    if (area.ownPosition)
        return *area.ownPosition;
    double x = 0, y = 0;
    for (const MapPoint point : area.codePositions) {
        x += point.x;
        y += point.y;
    }
    const double count = double(area.codePositions.size());
    // The mean of the codes' positions: (100, 200) and (300, 400) give (200, 300).
    return PlanePoint{x / count, y / count}.truncated();
}

/// The area of the town among those of its name and province, or `severalZips` when it lies in several. Areas far from
/// it are those of another town of that name, which the map leaves out; when all are, the nearest is the town's.
int areaOf(const Place& town, const std::vector<const CanadianPlace*>& named) {
    // A set, so that two places of the same area count as one and do not make the town lie in
    // several.
    std::set<int> near;
    const CanadianPlace* nearest = nullptr;
    double least = 0;
    for (const CanadianPlace* area : named) {
        const double distance = distanceBetween(town.position, area->position);
        if (distance < townRadiusMetres)
            near.insert(area->postalCode);
        if (!nearest || distance < least) {
            nearest = area;
            least = distance;
        }
    }
    // The list must not be empty, or there would be no nearest place to answer with. The caller
    // passes only lists that hold at least one.
    if (near.empty())
        return nearest->postalCode;
    return near.size() > 1 ? severalZips : *near.begin();
}

} // namespace

PostalCodeTable readPostalCodes(const QString& path) {
    std::map<AreaKey, Area> areas;
    std::map<int, std::pair<AreaKey, MapPoint>> codes;
    const QStringList lines = QString::fromUtf8(readSource(path)).split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QStringList cells = lines[index].split('\t');
        // Rows of other countries are passed over before any check, so their shape does not
        // matter.
        if (lines[index].trimmed().isEmpty() || cells.value(Country).trimmed() != "CA")
            continue;
        try {
            if (cells.size() != columnCount)
                throw CompileError(
                    QString("the line has %1 of the table's %2 columns").arg(cells.size()).arg(+columnCount));
            const int jurisdiction = provinceOf(cells.value(ProvinceCode), cells.value(Province));
            // Must come before the test for an unknown province, which would otherwise reject the
            // whole file over a row of Nunavut.
            if (cells.value(ProvinceCode).trimmed().toUpper() == "NU")
                continue;
            if (jurisdiction == 0)
                throw CompileError(QString("\"%1\" is no province").arg(cells.value(ProvinceCode)));
            const QString text = NormalizePostalText(cells.value(Code)).toUpper();
            // An area is packed as a full code by adding an ending: K1A becomes K1A0A0.
            const int code = PackPostalCode(text.size() == areaLength ? text + "0A0" : text);
            // Packing and unpacking must give the same text back, which catches characters that do
            // not fit a postal code. The length test then leaves only whole areas and whole codes.
            if (UnpackPostalCode(code).left(text.size()) != text ||
                (text.size() != areaLength && text.size() != codeLength))
                throw CompileError(QString("\"%1\" is no postal code").arg(cells.value(Code)));
            const QString name = placeName(cells.value(PlaceName));
            if (name.isEmpty())
                throw CompileError("the place has no name");
            const MapPoint position = projected({coordinate(cells, Latitude, 90), coordinate(cells, Longitude, 180)});

            // Rounds down to the first code of the area, so that all codes of one area share a
            // number.
            const int area = code - code % codesPerSortationArea;
            Area& place = areas[{area, jurisdiction, name}];
            if (text.size() == areaLength) {
                place.ownPosition = position;
            } else if (codes.emplace(code, std::pair(AreaKey{area, jurisdiction, name}, position)).second) {
                // Reached only for the first row of a code. A repeated code neither replaces that
                // row nor weighs twice in the mean.
                place.codePositions.push_back(position);
            }
        } catch (const CompileError& error) {
            // The first mistake ends the reading, with the line counted from 1.
            throw CompileError(QString("%1, line %2: %3.").arg(path).arg(index + 1).arg(error.what()));
        }
    }
    if (std::ssize(areas) > mostPlaces || std::ssize(codes) > mostCodes)
        throw CompileError(QString("%1 has more places or postal codes than the map can hold.").arg(path));

    PostalCodeTable table;
    std::map<AreaKey, int> numbers;
    for (const auto& [key, area] : areas) {
        const auto& [code, jurisdiction, name] = key;
        // The area A0A packs to 0, which otherwise means no code at all.
        const int form = code == 0 ? districtPostalForm : automaticPostalForm;
        table.places.push_back({jurisdiction, name, code, form, positionOf(area)});
        // Taken after the push, so places are numbered from 1.
        numbers[key] = int(table.places.size());
    }
    // The place is sure to have a number, because its area was entered before the code was.
    for (const auto& [code, place] : codes)
        table.codes.push_back({code, numbers[place.first], place.second});
    return table;
}

int givePostalCodes(std::vector<Place>& places, const PostalCodeTable& table) {
    std::map<TownKey, std::vector<const CanadianPlace*>> areasOfTown;
    // The lists point into the table, which must stay unchanged while they are in use.
    for (const CanadianPlace& place : table.places)
        areasOfTown[townKey(place.name, place.jurisdiction)].push_back(&place);
    int given = 0;
    for (Place& place : places) {
        const auto areas = areasOfTown.find(townKey(place.name, place.jurisdiction));
        if (!isCanadian(place.jurisdiction) || areas == areasOfTown.end())
            continue;
        // A place record has no room for the postal form, and the area A0A packs to 0, which is no code.
        place.zip = areaOf(place, areas->second);
        // Counts only places whose code is not 0, so a town given the area A0A is left out of the
        // answer.
        given += place.zip != 0;
    }
    return given;
}

} // namespace cartavel::mapc
