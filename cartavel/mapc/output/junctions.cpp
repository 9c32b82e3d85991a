/*
 * Builds the searchable list of junctions and line crossings from the links of each node. For a
 * node it gathers the distinct road names and the jurisdictions, then adds an entry per
 * jurisdiction for the junction itself and one per ordered pair of jurisdictions for the crossing.
 * An entry whose `beyond` is 0 stands for the junction.
 */
#include "cartavel/mapc/output/junctions.h"

#include "cartavel/mapc/network/links.h"
#include "cartavel/mapdata/jurisdictions.h"

namespace cartavel::mapc {

namespace {

/// The names of a node's roads, each once: all the first names, then the second, then the third.
QStringList roadNamesAt(const Network& network, const Links& links) {
    QStringList names;
    for (std::size_t rank = 0; rank < RoadRecord().Name.size(); ++rank)
        for (const Link link : links)
            names << roadOf(network, link).Name[rank];
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

// Compares whole name lists, so the same names in another order count as a change; `listJunctions`
// also asks for two distinct names.
bool namesChangeAt(const Network& network, const Links& links) {
    return std::ranges::any_of(
        links, [&](Link link) { return roadOf(network, link).Name != roadOf(network, links.front()).Name; });
}

/// The reader takes a junction's jurisdiction from the end of this text, so the code must survive the cut.
QString placeText(const NodeName& node, int jurisdiction) {
    constexpr int roomBeforeCode = 18;
    const QString place = node.kind == NameAlone ? QString() : node.name.left(roomBeforeCode);
    return (place + ' ' + GetStateAbbreviation(jurisdiction)).simplified();
}

} // namespace

std::vector<JunctionEntry> listJunctions(const Network& network) {
    const std::vector<Links> links = linksByNode(network);
    std::vector<JunctionEntry> junctions;
    for (int node = 1; node < std::ssize(links); ++node) {
        const QStringList names = roadNamesAt(network, links[node]);
        const std::set<int> jurisdictions = jurisdictionsAt(network, links[node]);
        const auto add = [&](int jurisdiction, int beyond) {
            JunctionEntry entry{jurisdiction, beyond != 0, node, beyond};
            for (int i = 0; i < std::ssize(entry.roadNames); ++i)
                entry.roadNames[i] = names.value(i);
            entry.placeName = placeText(network.nodes[node - 1], jurisdiction);
            junctions.push_back(entry);
        };

        // Two roads that meet on a jurisdiction line make a crossing only. Within one jurisdiction
        // two are enough, if their names differ.
        const bool forks = links[node].size() > 2 || jurisdictions.size() == 1;
        // Three differently named roads on the line between 5 and 8 give four entries: (5, 0), (5,
        // 8), (8, 0) and (8, 5).
        for (const int jurisdiction : jurisdictions) {
            if (forks && names.size() > 1 && namesChangeAt(network, links[node]))
                add(jurisdiction, 0);
            for (const int beyond : jurisdictions)
                if (beyond != jurisdiction)
                    add(jurisdiction, beyond);
        }
    }
    return junctions;
}

} // namespace cartavel::mapc
