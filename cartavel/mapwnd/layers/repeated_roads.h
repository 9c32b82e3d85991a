#pragma once

#include "cartavel/mapdata/map_point.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace cartavel {

class PaintingTeam;

/// A road as a tile stores it. A road is stored whole in every tile that it crosses.
struct RoadPiece {
    static constexpr int none = std::numeric_limits<int>::min();

    int roadId = none;
    MapPoint first;
    MapPoint last;
    bool operator==(const RoadPiece&) const = default;

    std::uint64_t hash() const;
};

/// The pieces of one tile, in its order, with their hashes.
struct TilePieces {
    std::vector<RoadPiece> pieces;
    std::vector<std::uint64_t> hashes;

    void add(const RoadPiece& piece) {
        pieces.push_back(piece);
        hashes.push_back(piece.hash());
    }
};

/// Which pieces of the tiles a tile before holds too, or the same tile before; one tile alone repeats none. The pieces
/// are shared out by their hashes, and each share goes through the tiles in order on a thread of `team`.
class RepeatedRoads {
public:
    RepeatedRoads(std::span<const TilePieces* const> tiles, PaintingTeam& team);

    /// Whether each of the tile's pieces was met before.
    std::vector<bool> ofTile(std::size_t tile) const;

private:
    static constexpr int shareCount = 16;
    /// From the bits that a table of seen pieces uses the least.
    static int shareOf(std::uint64_t hash) { return int(hash >> 60); }

    /// Numbered across the tiles, in order.
    std::vector<std::size_t> firstOfTile_;
    std::array<std::vector<std::size_t>, shareCount> repeatedByShare_;
};

} // namespace cartavel
