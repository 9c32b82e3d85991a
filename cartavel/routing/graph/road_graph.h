#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <ranges>
#include <vector>

namespace cartavel {

/// The national road network as flat arrays. Nodes and directed links are both numbered from 1.
struct RoadGraph {
    /// The road file has 24 bits for a node's id, and the search needs one id after the last.
    static constexpr int nodeIdBits = 24;
    static constexpr int maxNodeCount = (1 << nodeIdBits) - 2;
    /// No link and no route is taken as longer, so that a sum of two lengths cannot overflow.
    static constexpr int longestLength = (1 << 29) - 1;

    int nodeCount = 0;
    int linkCount = 0;
    /// By node: its links run up to the next node's first.
    std::vector<int32_t> firstLink;
    /// By link: the nodes it leads from and to. A link to node 0, or to the one after the last, is broken.
    std::vector<int32_t> linkSource;
    std::vector<int32_t> linkTarget;
    /// Tenths of a mile, or plane metres when `metric`.
    std::vector<int32_t> linkLength;
    std::vector<int16_t> linkClass;
    /// Bit 0: the link is part of the national truck network.
    std::vector<uint8_t> linkStaa;
    /// 0 when the data does not say.
    std::vector<int32_t> linkRoad;
    /// The links that closed borders block.
    std::vector<int32_t> borderLinks;
    bool metric = false;

    bool hasNode(int node) const { return node >= 1 && node <= nodeCount; }
    auto linksOf(int node) const { return std::views::iota(firstLink[node], firstLink[node + 1]); }

    /// Between tenths of a mile and the unit of the links. A length survives the way there and back.
    int lengthOf(int tenths) const;
    int tenthsOf(int length) const;
};

/// Reads the graph and its border table. Nothing when a file is missing, of another data type, or inconsistent.
std::optional<RoadGraph> LoadRoadGraph(const QString& folder, int dataType);

} // namespace cartavel
