#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/layers/road_batch.h"
#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/routing/data_set.h"

namespace cartavel {
namespace {

QPoint PolylineMidpoint(const QPolygonF& line) {
    const auto lengthOf = [](QPointF step) { return std::sqrt(QPointF::dotProduct(step, step)); };
    double remaining = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        remaining += lengthOf(line[i] - line[i - 1]) / 2;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF step = line[i] - line[i - 1];
        const double length = lengthOf(step);
        if (length > remaining)
            return (line[i - 1] + step * remaining / length).toPoint();
        remaining -= length;
    }
    return line.last().toPoint();
}

/// The pieces of road met so far: a road's id and its ends. Open addressing, for a render meets thousands.
class SeenPieces {
public:
    /// False when the piece was met before.
    bool insert(int roadId, MapPoint first, MapPoint last) {
        if (2 * (count_ + 1) > slots_.size())
            grow();
        const Piece piece{roadId, first, last};
        for (std::size_t slot = hashOf(piece);; ++slot) {
            Piece& held = slots_[slot & (slots_.size() - 1)];
            if (held.roadId == empty) {
                held = piece;
                ++count_;
                return true;
            }
            if (held == piece)
                return false;
        }
    }

private:
    static constexpr int empty = std::numeric_limits<int>::min();

    struct Piece {
        int roadId = empty;
        MapPoint first;
        MapPoint last;
        bool operator==(const Piece&) const = default;
    };

    static std::size_t hashOf(const Piece& piece) {
        constexpr std::uint64_t mix = 0x9E3779B97F4A7C15;
        std::uint64_t hash = std::uint32_t(piece.roadId);
        for (const std::int32_t value : {piece.first.x, piece.first.y, piece.last.x, piece.last.y})
            hash = (hash ^ std::uint32_t(value)) * mix;
        return std::size_t(hash ^ (hash >> 32));
    }

    void grow() {
        constexpr std::size_t firstSize = 4096;
        std::vector<Piece> held = std::exchange(slots_, std::vector<Piece>(std::max(firstSize, 2 * slots_.size())));
        count_ = 0;
        for (const Piece& piece : held) {
            if (piece.roadId != empty)
                insert(piece.roadId, piece.first, piece.last);
        }
    }

    std::vector<Piece> slots_;
    std::size_t count_ = 0;
};

/// The roads of one tile that are to be drawn, found apart from the others' and on any thread.
struct TileRoads {
    struct Road {
        int roadId;
        int roadClass;
        MapPoint first;
        MapPoint last;
        qsizetype end; ///< In `points`, after those of the road before.
        double top;
        double bottom;
        QPoint middle;
    };

    QPolygonF points;
    std::vector<Road> roads;
};

/// Decodes and projects the tile's roads. Only what it reads of `frame` is shared.
TileRoads findRoads(const RenderFrame& frame, const Tile& tile) {
    const bool isLocal = frame.level < firstRegionalLevel;
    const TripRoutes& routes = frame.model.routes;
    TileRoads found;
    RoadShapeRecord road;
    QPolygonF pixels;
    for (TileLayer layer : tile.roadLayers()) {
        while (layer.next(road)) {
            // Close up, a route never runs over bare land: its roads are drawn however minor they are.
            const bool isMinor = road.level < frame.leastRank;
            if (isMinor && !(isLocal && routes.hasMarks()))
                break;
            if ((isMinor && !routes.GetRouteRoadMark(road.roadId)) || !frame.project(road.points, pixels))
                continue;
            found.points.append(pixels);
            const auto [top, bottom] = RoadBatch::rowsOf(pixels);
            const QPoint middle = frame.settings.ShowShields ? PolylineMidpoint(pixels) : QPoint();
            found.roads.push_back({road.roadId, road.roadClass, road.points.front(), road.points.back(),
                                   found.points.size(), top, bottom, middle});
        }
    }
    return found;
}

class RoadPass {
public:
    explicit RoadPass(RenderFrame& frame) : frame_(frame), isLocal_(frame.level < firstRegionalLevel) {}

    /// The tiles' roads, in the order of the tiles.
    void collect() {
        std::vector<TileRoads>& byTile = byTile_;
        byTile.resize(frame_.tiles.size());
        const auto find = [&](int tile) { byTile[tile] = findRoads(frame_, frame_.tiles[tile]); };
        // A reprojected view converts its points with a handle that serves one thread at a time.
        if (frame_.transform.isReprojected()) {
            for (int tile = 0; tile < std::ssize(byTile); ++tile)
                find(tile);
        } else {
            runShared(int(byTile.size()), find);
        }
        for (const TileRoads& tile : byTile) {
            qsizetype start = 0;
            for (const TileRoads::Road& road : tile.roads) {
                if (isNew(road))
                    addRoad(road, std::span(tile.points.data() + start, std::size_t(road.end - start)));
                start = road.end;
            }
        }
    }

    /// The more important a class, the higher it lies.
    void draw() const {
        // Roads cross few rows each, and most of them cross the middle of the country.
        constexpr int bandsEachThread = 4;
        paintInUnclippedBands(
            frame_.painter,
            [this](QPainter& painter, PaintingBand band) {
                for (int style = DisplaySettings::roadStyleCount; style >= 1; --style)
                    batches_[style].draw(painter, frame_.resources.roadPens[style], band);
            },
            bandsEachThread);
    }

private:
    /// A road is stored in every tile that it crosses.
    bool isNew(const TileRoads::Road& road) {
        return frame_.tiles.size() == 1 || seen_.insert(road.roadId, road.first, road.last);
    }

    void addRoad(const TileRoads::Road& road, std::span<const QPointF> pixels) {
        int style = road.roadClass;
        if (isLocal_) {
            const RoadSettings& custom = frame_.model.data.router.settings();
            if (custom.HasCustomRoadType(road.roadId)) {
                style = custom.customClass(road.roadId);
                batches_[DisplaySettings::customClassStyle].addKept(pixels, road.top, road.bottom);
            }
            drawMarkings(road.roadId, pixels);
        }
        batches_[style >= TollClass && style <= TruckRestrictedClass ? style : LocalClass].addKept(pixels, road.top,
                                                                                                   road.bottom);
        if (frame_.settings.ShowShields)
            offerShieldSpot(road);
    }

    void drawMarkings(int roadId, std::span<const QPointF> pixels) const {
        const DisplaySettings& settings = frame_.settings;
        const auto drawBand = [&](QRgb colour) {
            constexpr float bandWidth = 12;
            frame_.painter.setPen(penFor({colour, dashSolid, bandWidth}));
            frame_.painter.drawPolyline(pixels.data(), int(pixels.size()));
        };
        const auto highlight = settings.roadHighlights.find(roadId);
        if (highlight != settings.roadHighlights.end() && highlight->second.flag)
            drawBand(highlight->second.colour);
        if (const int permit = frame_.model.data.roads.GetHazmatCode(roadId, settings.ShowHazMatClass))
            drawBand(settings.hazMatColours[permit]);
    }

    void offerShieldSpot(const TileRoads::Road& road) {
        if (!frame_.bounds.contains(road.middle, true))
            return;
        if (const int route = frame_.model.roadLabels.routeOf(road.roadId); route != RoadLabels::unnamed)
            frame_.routePoints[route].push_back(road.middle);
    }

    RenderFrame& frame_;
    const bool isLocal_;
    SeenPieces seen_;
    /// What the batches draw.
    std::vector<TileRoads> byTile_;
    std::array<RoadBatch, DisplaySettings::roadStyleCount + 1> batches_;
};

} // namespace

void RoadLayer::render(RenderFrame& frame) const {
    // The older street data has the highways among its own links.
    if (frame.level == streetLevel && frame.model.data.map.streets.streetMode() != routableStreets)
        return;
    RoadPass pass(frame);
    pass.collect();
    pass.draw();
}

} // namespace cartavel
