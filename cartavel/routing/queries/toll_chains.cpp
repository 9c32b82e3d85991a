/*
 * Gathers the toll roads of the map into chains of node ids and writes them as text.
 * findTollChains walks the tiles and hands each toll road's two end nodes to AddSegment, which
 * merges them with the chains already found for the same jurisdiction and road name. The resulting
 * set is what tollChainText prints, chain by chain.
 */
#include "cartavel/routing/queries/toll_chains.h"

#include "cartavel/mapdata/map_data_set.h"

#include <QRegularExpression>

#include <algorithm>
#include <ranges>

namespace cartavel {
namespace {

/// The tiles that hold land.
constexpr int landRows = 78;
constexpr int landColumns = 78;

TollChain reversed(const TollChain& chain) {
    return {chain.rbegin(), chain.rend()};
}

/// The second begins with the node that the first ends with.
TollChain joined(TollChain first, const TollChain& second) {
    first.insert(first.end(), second.begin() + 1, second.end());
    return first;
}

bool holds(const TollChain& chain, const TollChain& run) {
    return !std::ranges::search(chain, run).empty() || !std::ranges::search(chain, reversed(run)).empty();
}

/// Takes `b` into `a`; false when they neither meet at their ends nor one holds the other.
bool MergeChains(TollChain& a, const TollChain& b) {
    // The four end tests turn one chain round where needed, so that the shared node is in the
    // middle and appears once: 1-2 and 1-5 become 2-1-5. Only chains that share no end are tested
    // for one holding the other, in either direction.
    if (a.front() == b.front())
        a = joined(reversed(a), b);
    else if (a.back() == b.front())
        a = joined(a, b);
    else if (a.front() == b.back())
        a = joined(b, a);
    else if (a.back() == b.back())
        a = joined(a, reversed(b));
    else if (holds(b, a))
        a = b;
    else
        return holds(a, b);
    return true;
}

} // namespace

void AddSegment(std::vector<TollChain>& chains, TollChain segment) {
    // The segment grows as it takes in chains, so one that touches two of them joins both. erase
    // returns the next chain, which keeps the iterator valid.
    for (auto chain = chains.begin(); chain != chains.end();)
        chain = MergeChains(segment, *chain) ? chains.erase(chain) : chain + 1;
    // A segment that comes up again meets its own chain at an end and doubles back: 1-2 with 1-2
    // gives 2-1-2. Dropping the repeated end restores 1-2. A closed ring loses one of its two
    // equal ends in the same way.
    if (segment.size() > 2) {
        if (std::ranges::count(segment, segment.front()) > 1)
            segment.erase(segment.begin());
        else if (std::ranges::count(segment, segment.back()) > 1)
            segment.pop_back();
    }
    chains.push_back(std::move(segment));
}

TollChainSet findTollChains(const MapDataSet& data) {
    TollChainSet chains;
    RoadShapeRecord shape;
    for (int row = 0; row < landRows; ++row) {
        for (int column = firstTileColumn; column < firstTileColumn + landColumns; ++column) {
            TileLayer layer = data.map.SelectTile(tileNumber(row, column)).roadLayers().front();
            while (layer.next(shape)) {
                const auto road = data.roads.GetRoad(RoadKey::national(shape.roadId));
                // The key holds the jurisdiction and the first name, so chains do not join across
                // a border or between differently named roads.
                if (road && road->Type == TollClass)
                    AddSegment(chains[{road->StateNo, road->Name[0]}], {road->LoNode.id, road->HiNode.id});
            }
        }
    }
    return chains;
}

QByteArray tollChainText(const TollChainSet& chains, const MapDataSet& data) {
    QString text;
    const auto writeLine = [&](const QString& line) { text += line + "\r\n"; };
    for (const auto& [road, chainsOfRoad] : chains) {
        for (const QString& line : {QString("#"), GetStateAbbreviation(road.first), road.second})
            writeLine(line);
        for (const TollChain& chain : chainsOfRoad) {
            // Comparing addresses tells the first chain from the rest, so the break line stands
            // only between chains. This needs `chain` to be a reference.
            if (&chain != &chainsOfRoad.front())
                writeLine("#Sequence Break-------------------");
            for (const int node : chain) {
                const NodeName name = data.roads.GetNodeName(NodeKey::national(node)).value_or(NodeName{});
                writeLine(QString::number(node) + ',' + name.name);
            }
        }
    }
    return text.toLatin1();
}

QString tollChainImageName(int jurisdiction, const QString& roadName, int chainNumber) {
    // Characters outside this set become underscores, so that a slash in a road's name cannot
    // split the path: "SH-130/US 183" gives "SH-130_US 183".
    static const QRegularExpression unsafe("[^A-Za-z0-9 '&-]");
    return QString("%1_%2_%3.jpg")
        .arg(GetStateAbbreviation(jurisdiction), QString(roadName).replace(unsafe, "_"), QString::number(chainNumber));
}

} // namespace cartavel
