#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/layers/repeated_roads.h"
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

/// The roads of one tile that are to be drawn, found apart from the others' and on any thread.
struct TileRoads {
    struct Road {
        int roadClass;
        qsizetype end; ///< In `points`, after those of the road before.
        double top;
        double bottom;
        QPoint middle;
    };

    QPolygonF points;
    std::vector<Road> roads;
    TilePieces pieces; ///< Of each road.

    /// Of the roads, those that no tile before holds too, and how each is drawn.
    std::vector<std::size_t> drawn;
    std::array<RoadBatch, DisplaySettings::roadStyleCount + 1> batches;

    std::span<const QPointF> pixelsOf(std::size_t road) const {
        const qsizetype start = road == 0 ? 0 : roads[road - 1].end;
        return {points.data() + start, std::size_t(roads[road].end - start)};
    }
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
            found.roads.push_back({road.roadClass, found.points.size(), top, bottom, middle});
            found.pieces.add({road.roadId, road.points.front(), road.points.back()});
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
        std::vector<const TilePieces*> pieces;
        for (const TileRoads& tile : byTile)
            pieces.push_back(&tile.pieces);
        const RepeatedRoads repeated(pieces);
        runShared(int(byTile.size()), [&](int tile) { sortRoads(byTile[tile], repeated.ofTile(tile)); });
        // What is painted or labelled now, road by road in order, on this thread.
        if (!isLocal_ && !frame_.settings.ShowShields)
            return;
        for (const TileRoads& tile : byTile) {
            for (const std::size_t road : tile.drawn) {
                const int roadId = tile.pieces.pieces[road].roadId;
                if (isLocal_)
                    drawMarkings(roadId, tile.pixelsOf(road));
                if (frame_.settings.ShowShields)
                    offerShieldSpot(roadId, tile.roads[road].middle);
            }
        }
        handOverShieldSpots();
    }

    /// The more important a class, the higher it lies.
    void draw() const {
        // Roads cross few rows each, and most of them cross the middle of the country.
        constexpr int bandsEachThread = 4;
        std::array<std::vector<const RoadBatch*>, DisplaySettings::roadStyleCount + 1> byStyle;
        for (int style = 1; style <= DisplaySettings::roadStyleCount; ++style) {
            for (const TileRoads& tile : byTile_)
                byStyle[style].push_back(&tile.batches[style]);
        }
        paintInUnclippedBands(
            frame_.painter,
            [&](QPainter& painter, PaintingBand band) {
                for (int style = DisplaySettings::roadStyleCount; style >= 1; --style)
                    RoadBatch::draw(painter, frame_.resources.roadPens[style], byStyle[style], band);
            },
            bandsEachThread);
    }

private:
    /// Puts each road that is to be drawn into the batch of its pen. On any thread.
    void sortRoads(TileRoads& tile, const std::vector<bool>& isRepeated) const {
        const RoadSettings& custom = frame_.model.data.router.settings();
        for (std::size_t index = 0; index < tile.roads.size(); ++index) {
            if (isRepeated[index])
                continue;
            tile.drawn.push_back(index);
            const TileRoads::Road& road = tile.roads[index];
            const std::span<const QPointF> pixels = tile.pixelsOf(index);
            const int roadId = tile.pieces.pieces[index].roadId;
            int style = road.roadClass;
            if (isLocal_ && custom.HasCustomRoadType(roadId)) {
                style = custom.customClass(roadId);
                tile.batches[DisplaySettings::customClassStyle].addKept(pixels, road.top, road.bottom);
            }
            tile.batches[style >= TollClass && style <= TruckRestrictedClass ? style : LocalClass].addKept(
                pixels, road.top, road.bottom);
        }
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

    void offerShieldSpot(int roadId, QPoint middle) {
        if (!frame_.bounds.contains(middle, true))
            return;
        const int route = frame_.model.roadLabels.routeOf(roadId);
        if (route == RoadLabels::unnamed)
            return;
        if (route >= std::ssize(pointsByRoute_))
            pointsByRoute_.resize(route + 1);
        pointsByRoute_[route].push_back(middle);
    }

    /// Kept apart from the frame's until all are met, for looking a route up among those is slow.
    void handOverShieldSpots() {
        for (int route = 0; route < std::ssize(pointsByRoute_); ++route) {
            std::vector<QPoint>& points = pointsByRoute_[route];
            if (points.empty())
                continue;
            std::vector<QPoint>& held = frame_.routePoints[route];
            if (held.empty())
                held = std::move(points);
            else
                held.insert(held.end(), points.begin(), points.end());
        }
    }

    RenderFrame& frame_;
    const bool isLocal_;
    /// What the batches draw.
    std::vector<TileRoads> byTile_;
    std::vector<std::vector<QPoint>> pointsByRoute_;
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
