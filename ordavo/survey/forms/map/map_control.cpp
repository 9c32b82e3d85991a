/*
 * Turns the map control's calls into places, routes and Error messages. start chooses and loads
 * the data folder and has to succeed before searching or routing means anything. search gets
 * location ids for a text and resolves each through place, and route uses place again to check
 * stored points against the loaded data. Routing leaves its result inside the control, from which
 * directions and miles are then read, so nothing may generate another trip in between.
 */
#include "ordavo/survey/forms/map/map_control.h"

#include "ordavo/core/error.h"
#include "ordavo/core/jurisdiction_codes.h"
#include "ordavo/ui/workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace ordavo::survey {
namespace {

constexpr short jurisdictionCount = 63;

/// It lies beside the program's folder in a build, and among the shared data when installed.
QString starterMapFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = program.filePath("../" INSTALLED_STARTER_MAP);
    // The folder beside the program is returned unchecked when the installed one is missing. start
    // tests that it exists.
    return QDir::cleanPath(QDir(installed).exists() ? installed : program.filePath("../map"));
}

/// "Montreal, QC" as "Montreal, PQ", which is how the map knows it.
QString withOtherCode(QString text) {
    static const QRegularExpression lastCode(R"([ ,](\w\w)$)");
    // For "Montreal, QC" the code is "QC" and the last two of 12 characters are replaced. This
    // relies on both codes having the same length. An empty answer from otherCode leaves the text
    // unchanged.
    const QString other = otherCode(lastCode.match(text).captured(1));
    return text.replace(text.size() - other.size(), other.size(), other);
}

} // namespace

MapControl::MapControl(QWidget* parent) : CCartavel2(parent) {
    setObjectName("velmora81");
}

void MapControl::start(const Workspace& workspace) {
    const std::optional<Record> location = workspace.store().first(Query("files").whereSame("exe", "Velmora"));
    const QString chosen = location ? location->text("path").trimmed() : QString();
    const QString folder = chosen.isEmpty() ? starterMapFolder() : workspace.paths().resolve(chosen);
    const QString shownFolder = QDir::toNativeSeparators(folder);

    // Map data is loaded once a process. Going on with the old data would pass its miles off as the new folder's.
    static QString loadedFolder;
    if (!QDir(folder).exists())
        throw Error(QString("The map data folder %1 does not exist. See File Locations.").arg(shownFolder));
    // loadedFolder is empty until a load gets through without an exception, so after a failed
    // folder another can be tried in the same process. Starting again with the same folder is
    // allowed.
    if (!loadedFolder.isEmpty() && QDir(loadedFolder) != QDir(folder))
        throw Error(QString("Start Ordavo again to use the map data in %1.").arg(shownFolder));
    try {
        SetDataPath(folder);
        started_ = Initialize();
    } catch (const cartavel::AutomationError& failure) {
        // The more specific reason is preferred, and the general text fills in when there is none.
        const QString why = failure.reason().isEmpty() ? failure.text() : failure.reason();
        throw Error(QString("%1 holds no usable map data: %2. See File Locations.").arg(shownFolder, why));
    }
    loadedFolder = folder;
    starterMap_ = chosen.isEmpty();
}

void MapControl::setClick(Click click) {
    constexpr int contextMenu = 7;
    put("LeftButtonAction", int(click));
    put("RightButtonAction", contextMenu);
}

void MapControl::showContinent() {
    put("MapLatitude", 40'000'000);
    put("MapLongitude", -96'000'000);
    put("ScaleFactor", 3000);
    Refresh();
}

std::optional<Place> MapControl::place(int locationId) {
    QString city, state, zip, county;
    // An id that the loaded data does not know gives no place. Both search and route rely on that.
    if (!FetchLocationData(locationId, city, state, zip, county))
        return std::nullopt;
    if (zip.startsWith(u'#')) // How the map writes a place without a zip code.
        zip.clear();
    return Place{city.trimmed(), state.trimmed(), zip.trimmed(), county.trimmed(), locationId};
}

std::vector<Place> MapControl::search(const QString& text) {
    std::vector<Place> hits;
    const auto addHit = [&](int locationId) {
        if (const std::optional<Place> hit = place(locationId))
            hits.push_back(*hit);
    };
    int id = 0;
    int count = SearchLocationText(text, id);
    // The other code is tried only when the text as typed finds nothing.
    if (count == 0)
        count = SearchLocationText(withOtherCode(text), id);
    // A single hit is already in id. With more, that first id is not used and NextSearch delivers
    // them one by one until it returns false. Ids that place cannot resolve are dropped, so the
    // result can be shorter than count.
    if (count == 1)
        addHit(id);
    for (QString unused; count > 1 && NextSearch(unused, unused, unused, unused, id);)
        addHit(id);
    return hits;
}

Route MapControl::route(const Records& points) {
    // An id that was stored from other map data may stand for another place in this one.
    for (const Record& point : points) {
        const Place stored = placeOf(point);
        const std::optional<Place> known = place(stored.locationId);
        // The id alone is not enough: the name it has in this map must equal the stored one.
        if (!known || known->name() != stored.name())
            throw Error(QString("Leg %1, %2, is not known to this map. Enter it again.")
                            .arg(point.integer("countx"))
                            .arg(stored.name()));
    }
    if (!generate(points)) {
        // Fewer than two points make no leg, so this is an empty route and not an error.
        if (points.size() < 2)
            return {};
        throw Error(QString("No route was found%1.").arg(firstUnroutableLeg(points)));
    }
    // Four points make three legs. This reads the trip just generated.
    Route route{directions(int(points.size()) - 1)};
    for (short number = 1; number <= jurisdictionCount; ++number) {
        RoutedMiles miles{GetStateAbbreviation(number)};
        // Jurisdictions without miles are left out, so the list holds just those the route passes
        // through.
        if (GetTotalFuelTaxMilesByStateNo(number, miles.nonToll, miles.toll, miles.total) && miles.total > 0)
            route.miles.push_back(miles);
    }
    return route;
}

bool MapControl::generate(std::span<const Record> points) {
    // Cleared first, or points of a longer earlier trip would remain behind a shorter one.
    // Positions count from 1.
    ClearTrip();
    for (short number = 0; const Record& point : points) {
        if (!SetTripLocID(++number, point.integer("locationidx")))
            return false;
    }
    return GenerateTrip();
}

// Routes each neighbouring pair by itself, which replaces the trip in the control. With A, B and
// C, if A to B works and B to C fails, it names leg 2. If each pair works alone the result is
// empty and the message names no leg.
QString MapControl::firstUnroutableLeg(const Records& points) {
    for (size_t from = 0; from + 1 < points.size(); ++from) {
        if (!generate(std::span(points).subspan(from, 2)))
            return QString(" for leg %1, from %2 to %3")
                .arg(from + 1)
                .arg(placeOf(points[from]).name(), placeOf(points[from + 1]).name());
    }
    return {};
}

QString MapControl::directions(int legs) {
    QString text;
    for (int leg = 1; leg <= legs; ++leg) {
        // Legs and steps both count from 1. Each step becomes one line ending in a carriage return
        // and a line feed.
        for (int step = 1; step <= GetRouteCount(leg); ++step) {
            QString line;
            GetRouteTextTab(leg, step, line);
            // Only blanks are trimmed: a tab at either end marks an empty column.
            static const QRegularExpression outerBlanks("^ +| +$");
            text += line.remove(outerBlanks) + "\r\n";
        }
    }
    return text;
}

} // namespace ordavo::survey
