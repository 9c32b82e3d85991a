/*
 * Finds road pieces that occur more than once across the tiles, so that a tile can be asked which
 * of its own repeat an earlier one. The constructor numbers all pieces in tile order and divides
 * them among the shares by hash. Equal pieces have equal hashes and so meet in the same share,
 * which lets each share work with its own table and its own result list. ofTile then picks one
 * tile's range out of those lists.
 */
#include "cartavel/mapwnd/layers/repeated_roads.h"

#include "cartavel/mapwnd/render/painting_team.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace cartavel {
namespace {

/// The pieces met so far. Open addressing, for a render meets thousands.
class SeenPieces {
public:
    /// Room for `count` pieces without growing.
    explicit SeenPieces(std::size_t count) : slots_(std::bit_ceil(std::max<std::size_t>(2 * count, 64))) {}

    /// False when the piece was met before.
    bool insert(const RoadPiece& piece, std::uint64_t hash) {
        // At least half the slots stay free, so the probing below always ends. The smallest table,
        // of 64 slots, takes 32 pieces before it doubles.
        if (2 * (count_ + 1) > slots_.size())
            grow();
        for (std::size_t slot = hash;; ++slot) {
            // The mask wraps the probe round the table and works only while the size is a power of
            // two, which bit_ceil and the doubling keep true.
            RoadPiece& held = slots_[slot & (slots_.size() - 1)];
            if (held.roadId == RoadPiece::none) {
                held = piece;
                ++count_;
                return true;
            }
            if (held == piece)
                return false;
        }
    }

private:
    void grow() {
        std::vector<RoadPiece> held = std::exchange(slots_, std::vector<RoadPiece>(2 * slots_.size()));
        // insert counts the pieces again. The doubled table has room for them all, so it does not
        // call grow in turn.
        count_ = 0;
        for (const RoadPiece& piece : held) {
            if (piece.roadId != RoadPiece::none)
                insert(piece, piece.hash());
        }
    }

    std::vector<RoadPiece> slots_;
    std::size_t count_ = 0;
};

} // namespace

std::uint64_t RoadPiece::hash() const {
    constexpr std::uint64_t mix = 0x9E3779B97F4A7C15;
    std::uint64_t hash = std::uint32_t(roadId);
    for (const std::int32_t value : {first.x, first.y, last.x, last.y})
        hash = (hash ^ std::uint32_t(value)) * mix;
    // Multiplying carries bits upwards only, so the high half is folded into the low bits, from
    // which SeenPieces takes its slot.
    return hash ^ (hash >> 32);
}

RepeatedRoads::RepeatedRoads(std::span<const TilePieces* const> tiles, PaintingTeam& team)
    : firstOfTile_(tiles.size() + 1) {
    // Running totals: tiles of 3 and 5 pieces give 0, 3, 8, so the second tile owns numbers 3 to
    // 7.
    for (std::size_t tile = 0; tile < tiles.size(); ++tile)
        firstOfTile_[tile + 1] = firstOfTile_[tile] + tiles[tile]->pieces.size();
    // With a single tile the lists stay empty, and ofTile marks nothing, not even twins within
    // that tile.
    if (tiles.size() == 1)
        return;
    team.share(shareCount, [&](int share) {
        SeenPieces seen(firstOfTile_.back() / shareCount);
        std::vector<std::size_t>& repeated = repeatedByShare_[share];
        for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
            const TilePieces& held = *tiles[tile];
            for (std::size_t piece = 0; piece < held.pieces.size(); ++piece) {
                const std::uint64_t hash = held.hashes[piece];
                // Tiles and pieces are visited in ascending order, so the first of equal pieces
                // stays unmarked and each list comes out sorted, as the binary search in ofTile
                // requires.
                if (shareOf(hash) == share && !seen.insert(held.pieces[piece], hash))
                    repeated.push_back(firstOfTile_[tile] + piece);
            }
        }
    });
}

std::vector<bool> RepeatedRoads::ofTile(std::size_t tile) const {
    const std::size_t first = firstOfTile_[tile];
    std::vector<bool> isRepeated(firstOfTile_[tile + 1] - first);
    for (const std::vector<std::size_t>& repeated : repeatedByShare_) {
        for (auto piece = std::ranges::lower_bound(repeated, first);
             piece != repeated.end() && *piece < firstOfTile_[tile + 1]; ++piece)
            isRepeated[*piece - first] = true;
    }
    return isRepeated;
}

} // namespace cartavel
