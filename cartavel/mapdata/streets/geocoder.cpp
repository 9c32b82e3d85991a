/*
 * Turns a typed address, crossing or highway exit into map points, and a map point into the
 * nearest street or address. A Geocoder serves one request: it picks the kind of search from the
 * typed line, and the search fills the results and returns a message that is empty on success.
 * House and crossing searches first load the street cells of the zip or city, then gather links by
 * name and narrow them down. The gathered links are plain pointers into the loaded cells, so they
 * are valid only as long as the Geocoder holds those cells.
 */
#include "cartavel/mapdata/streets/geocoder.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/streets/house_numbers.h"
#include "cartavel/mapdata/streets/street_cell.h"
#include "cartavel/mapdata/streets/street_index_files.h"

#include <map>
#include <ranges>
#include <set>

namespace cartavel {
namespace {

using Links = std::vector<const RoadLinkRecord*>;

constexpr auto cityNotFound = "City State pair not found";
/// No street farther away than this is taken for a point's.
constexpr int streetReachMetres = 50'000;

QString notFound(const QString& name) {
    return QString("\"%1\" Not Found").arg(name);
}

/// A railway or a shore may bear a street's name, but no one gives an address at it.
bool isStreet(const RoadLinkRecord& link) {
    return !link.isShape();
}

Links linksThat(const Links& links, const LinkFilter& passes) {
    Links kept;
    std::ranges::copy_if(links, std::back_inserter(kept), [&](const RoadLinkRecord* link) { return passes(*link); });
    return kept;
}

/// Any code suits a word that was not typed.
bool suits(int typed, int stored) {
    return typed == 0 || typed == stored;
}

Links ofType(const Links& links, int streetType) {
    return linksThat(links, [&](const RoadLinkRecord& link) { return suits(streetType, link.streetType); });
}

/// How the name file may spell a street, in the order in which to try.
QStringList spellingsOf(const QString& name) {
    // Each replace changes the spelling in place, so the next one starts from its result. "Highway
    // 41" is tried with HWY, then with HIGHWAY, then with the placeholder and a hyphen before 41.
    // The name as typed, in capitals, comes last, and a name without such words mostly shrinks to
    // one spelling when duplicates go.
    QString spelling = withJurisdictionPlaceholder(name.toUpper().replace("HIGHWAY", "HWY"));
    QStringList spellings{spelling};
    spellings << spelling.replace("HWY", "HIGHWAY");
    spellings << spelling.replace("HIGHWAY ", jurisdictionPlaceholder + QString('-')) << name.toUpper();
    spellings.removeDuplicates();
    return spellings;
}

class Geocoder {
public:
    Geocoder(const MapDataSet& data, const PostalAddress& asked) : data_(data), streets_(data.map.streets) {
        answer_.place = {asked.address, asked.city.trimmed(), asked.state.trimmed(), asked.zip.trimmed()};
    }

    GeocodeAnswer run() {
        answer_.message = search();
        // Set only when the search had nothing to say, so that "Multiple Exits" with its two
        // results keeps its own message.
        if (answer_.message.isEmpty() && answer_.results.size() > 1)
            answer_.message = multipleMatches;
        return answer_;
    }

private:
    /// This and the three searches answer the message.
    QString search() {
        // A copy, because a search may overwrite the place in the answer with the one that it
        // found.
        const PostalAddress asked = answer_.place;
        if (!streets_.indexFiles().IsOpen())
            return "Streets Not Initialized";
        if (asked.zip.isEmpty() && (asked.city.isEmpty() || asked.state.isEmpty()))
            return "Insufficient City/Zip information";
        const QString line = asked.address.toUpper();
        // Exits are looked for before crossings, so a line with both the exit keyword and an
        // ampersand counts as an exit.
        if (line.contains(CExitsFile::keyword))
            return findExit(line);
        if (line.contains('&'))
            return findIntersection(parse(line.section('&', 0, 0).trimmed()), parse(line.section('&', 1).trimmed()));
        return findHouse(parse(asked.address));
    }

    AddressLine parse(const QString& line) const { return ParseAddressLine(line, streets_.streetMode()); }

    QString findExit(const QString& line) {
        const ExitSearch found = data_.map.exits.FindExit(line, GetStateNo(answer_.place.state));
        // An exit whose position can't be projected adds nothing. The rounding is added before the
        // fraction is cut off: 1234.7 becomes 1235 with 0.5 and 1234 with 0.
        const auto add = [this](const ExitRecord& exit, double rounding) {
            if (const auto point = exit.position())
                answer_.results.push_back({exit.road + " Exit " + exit.number,
                                           PlanePoint{point->x + rounding, point->y + rounding}.truncated()});
        };
        if (found.match) {
            // Both neighbours must have a position before either is added, so "Multiple Exits"
            // comes with exactly two results. Otherwise the results stay empty and the exit counts
            // as not found.
            add(*found.match, 0.5);
        } else if (found.missing && found.missing->lower.position() && found.missing->higher.position()) {
            add(found.missing->lower, 0);
            add(found.missing->higher, 0);
            answer_.missingExit = found.missing;
            return "Multiple Exits";
        }
        return answer_.results.empty() ? "Exit not found" : "";
    }

    /// Those of the zip, or else of the city. False when neither is known.
    bool loadCells() {
        const CStreetIndexFiles& index = streets_.indexFiles();
        const int zip = leadingNumber(answer_.place.zip);
        // A zip without cells falls back to the city and leaves zip_ at 0, which turns off the zip
        // test in BlockFaceSearch. When the zip does have cells, cityKeys_ stays empty, and the
        // later city tests take that as no preference.
        std::vector<int> numbers = zip != 0 ? index.GetZipCells(zip) : std::vector<int>();
        if (!numbers.empty()) {
            zip_ = zip;
        } else {
            cityKeys_ = index.FindCityKeys(answer_.place.state, answer_.place.city);
            // Several keys may share a cell. The set keeps it from being loaded twice, which would
            // double every result in it.
            std::set<int> ofCity;
            for (const int key : cityKeys_)
                std::ranges::copy(index.GetCityCells(key), std::inserter(ofCity, ofCity.end()));
            numbers.assign(ofCity.begin(), ofCity.end());
        }
        for (const int number : numbers)
            if (auto cell = streets_.LoadStreetCell(number))
                cells_.push_back(std::move(cell));
        // Tells whether the place is known, not whether a cell could be loaded. If none could, the
        // caller finds no links and reports the street as missing.
        return !numbers.empty();
    }

    /// Only streets: an address, or a crossing, is never on a line of another kind.
    Links BlockFaceSearch(NameRange names) const {
        // Links of the cells that lie outside the asked city are kept here, since a cell isn't cut
        // at the city's border. The searches rank or narrow by city later.
        Links links;
        for (const auto& cell : cells_)
            for (const RoadLinkRecord* link : cell->linksNamed(names))
                if (suits(zip_, link->zip) && !link->points.empty() && isStreet(*link))
                    links.push_back(link);
        return links;
    }

    /// The ids of those spellings of the name that the name file has.
    std::vector<NameRange> idsOf(const QString& name) const {
        std::vector<NameRange> ranges;
        for (const QString& spelling : spellingsOf(name))
            if (const auto range = streets_.FindStreetNameRange(spelling))
                ranges.push_back(*range);
        return ranges;
    }

    /// The links of the first spelling that has any in the cells.
    Links linksOf(const std::vector<NameRange>& spellings) const {
        // Spellings are not mixed: once one has links, the later ones are not looked up.
        for (const NameRange names : spellings)
            if (Links links = BlockFaceSearch(names); !links.empty())
                return links;
        return {};
    }

    int cityKey(const RoadLinkRecord& link) const {
        return cityKeyOf(link.cityId, link.jurisdiction, streets_.streetMode());
    }
    bool isInAskedCity(const RoadLinkRecord& link) const { return std::ranges::count(cityKeys_, cityKey(link)) > 0; }

    void takePlaceOf(const RoadLinkRecord& link) {
        const PostalAddress found = placeOfLink(data_, link);
        answer_.place = {answer_.place.address, found.city, found.state, found.zip};
    }

    /// Without a second name, every crossing of the first street.
    QString findIntersection(const AddressLine& first, const AddressLine& second) {
        const std::vector<NameRange> firstIds = idsOf(first.streetName);
        // Ids from 1 up take in every named link, because links with the name id 0 are not in the
        // cells' name index.
        const std::vector<NameRange> secondIds =
            second.streetName.isEmpty() ? std::vector{NameRange{1, INT32_MAX}} : idsOf(second.streetName);
        // Names are checked before any cell is loaded, so an unknown street is reported ahead of
        // an unknown city. findHouse checks in the opposite order.
        if (firstIds.empty() || secondIds.empty())
            return notFound((firstIds.empty() ? first : second).streetName);
        if (!loadCells())
            return cityNotFound;
        const Links firstLinks = linksOf(firstIds);
        const Links secondLinks = linksOf(secondIds);
        if (firstLinks.empty() || secondLinks.empty())
            return notFound((firstLinks.empty() ? first : second).streetName);

        // Only the first street may be called by an alias.
        const auto hasSecondName = [&](const RoadLinkRecord& link) {
            // The lookup by name also returns links that have the name only as an alias. Comparing
            // the main name id drops those from the second street.
            return std::ranges::any_of(secondIds, [&](NameRange names) { return names.contains(link.nameId); });
        };
        addCrossings(ofType(firstLinks, first.streetType),
                     ofType(linksThat(secondLinks, hasSecondName), second.streetType), second.streetName.isEmpty());
        return answer_.results.empty() ? "Unable to find the requested intersection" : "";
    }

    // Two links cross where they share exactly the same point; lines that pass over each other
    // without a common point don't count. With otherNamesOnly the second list also holds the first
    // street's own links, which meet end to end, so pairs of one name are left out.
    void addCrossings(const Links& firstLinks, const Links& secondLinks, bool otherNamesOnly) {
        std::multimap<MapPoint, int> secondAt;
        for (int index = 0; index < std::ssize(secondLinks); ++index)
            for (const MapPoint point : secondLinks[index]->points)
                secondAt.emplace(point, index);

        std::vector<std::pair<const RoadLinkRecord*, GeocodeResult>> crossings;
        for (const RoadLinkRecord* a : firstLinks) {
            // Keyed by the second link, so a pair that meets at several points gives one crossing,
            // at the first of them along the first link.
            std::map<int, MapPoint> firstMeetings;
            for (const MapPoint point : a->points)
                for (auto [met, end] = secondAt.equal_range(point); met != end; ++met)
                    firstMeetings.try_emplace(met->second, point);
            for (const auto& [index, point] : firstMeetings) {
                const RoadLinkRecord* b = secondLinks[index];
                if (a == b || (otherNamesOnly && a->nameId == b->nameId))
                    continue;
                crossings.push_back({b, {formatIntersection(data_, *a, *b), point}});
                // Runs for each crossing, so the place in the answer is that of the last one
                // found, before the sort.
                takePlaceOf(*a);
            }
        }
        // False sorts before true, which puts crossings in the asked city first, then groups the
        // rest by city and text. After a search by zip the order of finding stays.
        if (!cityKeys_.empty())
            std::ranges::stable_sort(crossings, {}, [this](const auto& crossing) {
                return std::tuple(!isInAskedCity(*crossing.first), cityKey(*crossing.first), crossing.second.text);
            });
        std::ranges::copy(crossings | std::views::values, std::back_inserter(answer_.results));
    }

    QString findHouse(const AddressLine& address) {
        if (!loadCells())
            return cityNotFound;
        const std::vector<NameRange> ids = idsOf(address.streetName);
        if (ids.empty())
            return "Street Not Found";
        Links links = linksOf(ids);
        if (links.empty())
            return notFound(address.streetName);

        const int house = address.houseNumber;
        // A test that no link passes leaves the links as they were and returns false, so links
        // never becomes empty and front() below is valid.
        const auto narrowTo = [&](const Links& better) {
            if (!better.empty())
                links = better;
            return !better.empty();
        };
        const auto hasHouse = [&](const RoadLinkRecord& link) {
            return house == 0 || IsBetween(house, link.addressFrom, link.addressTo);
        };
        const auto hasPrefix = [&](const RoadLinkRecord& link) {
            return suits(address.prefixDirection, link.prefixDirection);
        };
        // The first key is that of the city itself, before any county division of its name.
        const auto hasCity = [&](const RoadLinkRecord& link) {
            return cityKeys_.empty() || cityKey(link) == cityKeys_.front();
        };
        // For house 149 among links of 100 to 198 and 200 to 298 only the first stays. For 950
        // both stay, the direction and city are not tried, the place remains as typed, and each
        // link gives a result. Direction matters more than city: the city is tried only among
        // links that suit the direction.
        if (narrowTo(ofType(links, address.streetType)) && narrowTo(linksThat(links, hasHouse))) {
            if (narrowTo(linksThat(links, hasPrefix)))
                narrowTo(linksThat(links, hasCity));
            takePlaceOf(*links.front());
        }
        for (const RoadLinkRecord* link : links)
            answer_.results.push_back({FormatStreetAddress(data_, house, *link, WordForm::full, WithPlace::yes),
                                       HouseNumberPoint(house, *link)});
        return {};
    }

    const MapDataSet& data_;
    const StreetData& streets_;
    GeocodeAnswer answer_;
    /// They own the links.
    std::vector<std::shared_ptr<const StreetCell>> cells_;
    /// Whichever of the two led to the cells.
    int zip_ = 0;
    std::vector<int> cityKeys_;
};

} // namespace

GeocodeAnswer GeocodeAddress(const MapDataSet& data, const PostalAddress& asked) {
    return Geocoder(data, asked).run();
}

// Each result is compared with the kept ones of the same text, not with dropped ones. Of three in
// a row at 0, 20 and 40 m, the second goes and the third stays, being 40 m from the first. The
// order of those kept doesn't change.
void mergeNearDuplicates(std::vector<GeocodeResult>& results) {
    constexpr double sameSpotMetres = 30;
    std::map<QString, std::vector<MapPoint>> spotsByText;
    std::vector<GeocodeResult> kept;
    for (const GeocodeResult& result : results) {
        std::vector<MapPoint>& spots = spotsByText[result.text];
        const auto isNear = [&](MapPoint spot) { return distanceBetween(spot, result.position) < sameSpotMetres; };
        if (std::ranges::none_of(spots, isNear)) {
            spots.push_back(result.position);
            kept.push_back(result);
        }
    }
    results = std::move(kept);
}

std::optional<StreetAddress> nearestStreetAddress(const MapDataSet& data, MapPoint point) {
    const std::vector<int> cells = streetCellsIn(PlaneBox{point, point}.grown(streetOverhangMetres));
    const auto hit = data.map.streets.FindNearestStreetLink(cells, point, streetReachMetres, isStreet);
    if (!hit)
        return {};
    // The house number is taken at the nearest point on the link, not at the point asked about,
    // which may lie well off the street.
    return StreetAddress{ReverseGeocodeLink(data, hit->link, WordForm::abbreviated, hit->nearest), hit->distance};
}

std::optional<MapPoint> nearestBlockFace(const MapDataSet& data, MapPoint point) {
    // Growing by a cell's width each way makes the box two cells wide, so it reaches into the
    // cells on every side of the point's own.
    const std::vector<int> cells = streetCellsIn(PlaneBox{point, point}.grown(streetCellMetres));
    const auto hit = data.map.streets.FindNearestStreetLink(cells, point, streetReachMetres);
    return hit ? std::optional(hit->nearest) : std::nullopt;
}

} // namespace cartavel
