/*
 * Builds the stretches of road in two passes over the same lines. The first gathers points and
 * winding factors; the second follows each road from waypoint to waypoint, seeking a town first
 * among those points and then in the gazetteer. Roads that list the same two neighbours share one
 * stretch. Miles and the toll class are settled only when the finished stretches are taken, after
 * all merging.
 */
#include "cartavel/mapc/input/highway_table.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/input/source_file.h"
#include "cartavel/mapc/input/source_road.h"
#include "cartavel/mapdata/jurisdictions.h"

#include <QDir>
#include <QRegularExpression>

namespace cartavel::mapc {

namespace {

struct TableLine {
    QString where;
    QString text;
};

std::vector<TableLine> readLines(const QDir& folder) {
    std::vector<TableLine> lines;
    // Sorting by name fixes the order of the files, on which the result depends: the first miles
    // given for a stretch win.
    for (const QString& name : folder.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        int number = 0;
        for (const QString& line : QString::fromUtf8(readSource(folder.filePath(name))).split('\n')) {
            // The number counts blank and comment lines too, so that it matches the file. The text
            // is kept untrimmed, because leading space is what marks a line of waypoints.
            const TableLine read{QString("%1:%2").arg(name).arg(++number), line.section('#', 0, 0)};
            if (!read.text.trimmed().isEmpty())
                lines.push_back(read);
        }
    }
    return lines;
}

int classNamed(const QString& word) {
    static const QHash<QString, int> classes{{"limited", LimitedAccessClass},
                                             {"multilane", MultiLaneClass},
                                             {"primary", PrimaryClass},
                                             {"secondary", SecondaryClass},
                                             {"ferry", FerryClass}};
    if (!classes.contains(word))
        throw CompileError(QString("\"%1\" is not a class of road").arg(word));
    return classes[word];
}

double positiveNumber(const QString& text) {
    const double number = text.toDouble();
    // Text that is no number converts to 0 and fails here, and the negated test also refuses NaN.
    if (!(number > 0 && number <= SourceRoad::maxMiles))
        throw CompileError(QString("\"%1\" is not a length or a factor").arg(text));
    return number;
}

/// "Town, ST", or "Town" alone in the jurisdiction given.
TownKey keyOf(const QString& text, int jurisdiction) {
    // A code in the text overrides the jurisdiction given. After "Abilene, TX" a bare "Sweetwater"
    // is sought in Texas, while the first waypoint of a road has no predecessor and must bring its
    // own code.
    if (text.contains(','))
        jurisdiction = GetStateNo(text.section(',', -1));
    if (jurisdiction == 0)
        throw CompileError(QString("\"%1\" needs a jurisdiction's code").arg(text));
    return townKey(text, jurisdiction);
}

class TableReader {
public:
    explicit TableReader(const Gazetteer& gazetteer) : gazetteer_(gazetteer) {}

    /// The first pass, since a definition may stand anywhere.
    void readDefinition(const QString& line) {
        static const QRegularExpression point(R"(^point (.+?) ?= ?(\S+) (\S+)$)");
        static const QRegularExpression winding(R"(^winding (\S+) (\S+)$)");
        if (const auto match = point.match(line.simplified()); match.hasMatch())
            definePoint(match.captured(1), {match.captured(2).toDouble(), match.captured(3).toDouble()});
        else if (const auto match = winding.match(line.simplified()); match.hasMatch())
            windings_[classNamed(match.captured(1))] = positiveNumber(match.captured(2));
        else if (!line.startsWith("road") && !line.front().isSpace())
            throw CompileError("this is neither a road, a point nor a winding factor");
    }

    void readHighway(const QString& line) {
        if (line.startsWith("road"))
            startHighway(line.simplified());
        else if (line.front().isSpace())
            for (const QString& item : line.split(';'))
                readItem(item.trimmed());
    }

    std::vector<Stretch> stretches() const {
        std::vector<Stretch> result;
        for (const auto& [listed, toll] : stretches_) {
            Stretch& stretch = result.emplace_back(listed);
            // The factor is that of the merged class, so this must come before the toll class
            // replaces it. With a factor of 1.2, 50 geodesic miles become 60; a class without a
            // factor uses 1.
            if (stretch.miles == 0)
                stretch.miles = geodesicMiles(stretch.from.position, stretch.to.position) *
                                windings_.value(stretch.routingClass, 1);
            if (toll && stretch.routingClass != FerryClass)
                stretch.routingClass = TollClass;
            // Interstates move to the front, and the order is otherwise kept.
            std::ranges::stable_partition(stretch.names, [](const QString& name) { return name.startsWith("I-"); });
        }
        return result;
    }

private:
    /// Its class is the one that its winding factor goes by, and its miles are 0 unless the table gives them.
    struct Listing {
        Stretch stretch;
        bool toll = false;
    };

    void definePoint(const QString& name, LatLon position) {
        if (!isInMapHemisphere(position))
            throw CompileError("the position is not a latitude north and a longitude west");
        // A point must carry its own code, since 0 offers none to fall back on. The emplace leaves
        // an earlier position alone and so reveals the duplicate.
        if (!points_.emplace(keyOf(name, 0), position).second)
            throw CompileError(QString("\"%1\" is defined twice").arg(name));
    }

    void startHighway(const QString& line) {
        static const QRegularExpression road(R"(^road (.+?) (\S+?)( staa)?$)");
        const auto match = road.match(line);
        // Forgets the latest waypoint as well, so that no stretch joins the end of one road to the
        // start of the next.
        next_ = {};
        for (const QString& name : match.captured(1).split('/'))
            next_.stretch.names << transliterated(name);
        next_.stretch.staa = match.capturedLength(3) > 0;
        // Comes last because it may throw: the names are then already set, and the waypoints that
        // follow are not reported as having no road.
        next_.stretch.routingClass = classNamed(match.captured(2));
    }

    void readItem(const QString& item) {
        if (next_.stretch.names.isEmpty())
            throw CompileError("no road has begun");
        // Stays in force until the next such word, while miles hold for one stretch: in "Abilene,
        // TX; toll; =40; Sweetwater; Roscoe" both stretches are toll, but only the first is given
        // 40 miles.
        if (item == "toll" || item == "free")
            next_.toll = item == "toll";
        else if (item.startsWith('='))
            next_.stretch.miles = positiveNumber(item.mid(1));
        else if (!item.isEmpty())
            goOnTo(item);
    }

    void goOnTo(const QString& item) {
        Stretch& stretch = next_.stretch;
        const TownKey key = keyOf(item, stretch.to.jurisdiction());
        const QString label = item.section(',', 0, 0) + ", " + GetStateAbbreviation(key.first);
        const auto position = points_.contains(key) ? points_[key] : gazetteer_.positionOf(key);
        // Moves on before the check below, so that after an unknown town the next one still has a
        // predecessor to take its jurisdiction from.
        stretch.from = std::exchange(stretch.to, {label, key, position.value_or(LatLon())});
        if (!position)
            throw CompileError(QString("\"%1\" is neither a town nor a point").arg(label));
        if (stretch.from.key == key)
            throw CompileError(QString("\"%1\" follows itself").arg(label));
        // The first waypoint of a road has nothing before it and lists no stretch.
        if (stretch.from.jurisdiction() != 0)
            list(next_);
        stretch.miles = 0;
    }

    void list(const Listing& listing) {
        const Stretch& more = listing.stretch;
        // Ordering the two ends makes a stretch the same in either direction. The size is read
        // before the push, so it is the index that a new stretch gets.
        const auto [entry, isNew] = indexByEnds_.emplace(std::minmax(more.from.key, more.to.key), stretches_.size());
        if (isNew) {
            stretches_.push_back(listing);
            return;
        }
        auto& [stretch, toll] = stretches_[entry->second];
        stretch.names << more.names;
        stretch.names.removeDuplicates();
        // The smallest class number among the listings wins, and one listing is enough to set
        // either flag below.
        stretch.routingClass = std::min(stretch.routingClass, more.routingClass);
        stretch.staa |= more.staa;
        toll |= listing.toll;
        if (stretch.miles == 0)
            stretch.miles = more.miles;
    }

    const Gazetteer& gazetteer_;
    std::map<TownKey, LatLon> points_;
    QHash<int, double> windings_;
    /// The highway being read, as it stands at its latest waypoint.
    Listing next_;
    std::vector<Listing> stretches_;
    std::map<std::pair<TownKey, TownKey>, std::size_t> indexByEnds_;
};

} // namespace

std::vector<Stretch> readHighwayTable(const QString& folder, const Gazetteer& gazetteer) {
    const std::vector<TableLine> lines = readLines(folder);
    TableReader reader(gazetteer);
    QStringList mistakes;
    // All definitions are read before the first highway. A bad line is noted and reading goes on,
    // so one run reports the mistakes of both passes.
    for (const auto pass : {&TableReader::readDefinition, &TableReader::readHighway}) {
        for (const TableLine& line : lines) {
            try {
                (reader.*pass)(line.text);
            } catch (const CompileError& error) {
                mistakes << QString("%1: %2.").arg(line.where, QString(error.what()));
            }
        }
    }
    // Must precede the taking of stretches, because a waypoint that was not found holds only a
    // default position.
    if (!mistakes.isEmpty())
        throw CompileError(mistakes.join('\n'));
    std::vector<Stretch> stretches = reader.stretches();
    if (stretches.empty())
        throw CompileError(QString("%1 holds no highways.").arg(folder));
    return stretches;
}

} // namespace cartavel::mapc
