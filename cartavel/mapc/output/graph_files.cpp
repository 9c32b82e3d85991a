/*
 * Writes the road network as two binary tables for the router. Both take their links from
 * `linksByNode`, so a node has the same number in each, counted from 1. The graph's columns grow
 * in step, one entry per link, and are joined behind a header that holds the counts.
 */
#include "cartavel/mapc/output/graph_files.h"

#include "cartavel/mapc/network/links.h"
#include "cartavel/mapdata/codec/data_file.h"

namespace cartavel::mapc {

QByteArray encodeGraphFile(const Network& network) {
    // Links count from 1, so every column begins with an entry that is no link.
    ByteWriter targets, lengths, classes, roadIds, firstLinks, staa;
    targets.i32(0);
    lengths.i32(0);
    classes.i16(0);
    roadIds.i32(0);
    staa.u8(0);

    int linkCount = 0;
    // A node's links run from its own entry to just before the next node's. With none at entry 0,
    // two at node 1 and three at node 2 the column reads 1, 1, 3, 6; the last value, written after
    // the loop, ends node 2.
    for (const Links& links : linksByNode(network)) {
        firstLinks.i32(linkCount + 1);
        for (const Link link : links) {
            const RoadRecord& road = roadOf(network, link);
            targets.i32(link.target);
            lengths.i32(road.Length);
            classes.i16(road.Type);
            roadIds.i32(link.roadId);
            staa.u8(road.IsSTAA != 0);
            ++linkCount;
        }
    }
    firstLinks.i32(linkCount + 1);

    ByteWriter out;
    out.i32(writtenDataType).i32(std::ssize(network.nodes)).i32(linkCount);
    for (const ByteWriter* column : {&targets, &lengths, &classes, &roadIds, &firstLinks, &staa})
        out.bytes(column->data());
    return out.data();
}

QByteArray encodeBorderFile(const Network& network) {
    constexpr std::size_t neighbourColumns = 3;

    const std::vector<Links> links = linksByNode(network);
    ByteWriter rows;
    int rowCount = 0;
    for (int node = 1; node < std::ssize(links); ++node) {
        if (!isOnNationalBorder(network, links[node]))
            continue;
        if (links[node].size() > neighbourColumns)
            throw CompileError(QString("Node %1 lies on a national border and has more than three roads.").arg(node));
        rows.i32(node);
        // Unused columns hold 0, which is no node: node 7 with the neighbours 3 and 9 gives 7, 3,
        // 9, 0.
        for (std::size_t column = 0; column < neighbourColumns; ++column)
            rows.i32(column < links[node].size() ? links[node][column].target : 0);
        ++rowCount;
    }
    return ByteWriter().i32(writtenDataType).i16(rowCount).bytes(rows.data()).data();
}

} // namespace cartavel::mapc
