#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/layers/repeated_roads.h"
#include "cartavel/mapwnd/layers/road_batch.h"
#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/routing/data_set.h"

#include <optional>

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

/// A run of the records of one of a tile's road layers, which is read apart from the others.
struct RoadRun {
    TileLayer records; ///< At the first.
    int count;
};

/// The roads of one run that are to be drawn, found apart from the others' and on any thread.
struct RunRoads {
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

    /// Of the roads, those that no run before holds too, by pen.
    std::array<RoadBatch, DisplaySettings::roadStyleCount + 1> batches;
    /// Of those drawn, the ones with a band of their own under them.
    std::vector<std::size_t> marked;
    /// Of those drawn, the ones whose middles lie in view and that may have a route, with the route where it is known.
    std::vector<std::pair<std::size_t, int>> middlesInView;

    std::span<const QPointF> pixelsOf(std::size_t road) const {
        const qsizetype start = road == 0 ? 0 : roads[road - 1].end;
        return {points.data() + start, std::size_t(roads[road].end - start)};
    }
};

/// So many roads a run holds at the most: a view of one crowded tile is read on every thread too.
constexpr int roadsEachRun = 1024;

/// Whether no road from `road` on in its layer is drawn, for the layers hold their roads by descending rank.
bool endsLayer(const RenderFrame& frame, const RoadShapeRecord& road) {
    // Close up, a route never runs over bare land: its roads are drawn however minor they are.
    const bool isMinor = road.level < frame.leastRank;
    return isMinor && !(frame.level < firstRegionalLevel && frame.model.routes.hasMarks());
}

/// The runs of the tile's roads that may be drawn, in order.
std::vector<RoadRun> runsOf(const RenderFrame& frame, const Tile& tile) {
    std::vector<RoadRun> runs;
    RoadShapeRecord road;
    for (TileLayer layer : tile.roadLayers()) {
        for (bool more = true; more;) {
            RoadRun run{layer, 0};
            while (run.count < roadsEachRun && (more = layer.next(road) && !endsLayer(frame, road)))
                ++run.count;
            if (run.count > 0)
                runs.push_back(run);
        }
    }
    return runs;
}

/// Decodes and projects the run's roads. Only what it reads of `frame` is shared.
RunRoads findRoads(const RenderFrame& frame, RoadRun run) {
    const TripRoutes& routes = frame.model.routes;
    RunRoads found;
    RoadShapeRecord road;
    QPolygonF pixels;
    for (int index = 0; index < run.count && run.records.next(road); ++index) {
        const bool isMinor = road.level < frame.leastRank;
        if ((isMinor && !routes.GetRouteRoadMark(road.roadId)) || !frame.project(road.points, pixels))
            continue;
        found.points.append(pixels);
        const auto [top, bottom] = RoadBatch::rowsOf(pixels);
        const QPoint middle = frame.settings.ShowShields ? PolylineMidpoint(pixels) : QPoint();
        found.roads.push_back({road.roadClass, found.points.size(), top, bottom, middle});
        found.pieces.add({road.roadId, road.points.front(), road.points.back()});
    }
    return found;
}

class RoadPass {
public:
    explicit RoadPass(RenderFrame& frame) : frame_(frame), isLocal_(frame.level < firstRegionalLevel) {}

    /// The tiles' roads, in the order of the tiles.
    void collect() {
        std::vector<std::vector<RoadRun>> runsByTile(frame_.tiles.size());
        frame_.projectShared(int(runsByTile.size()),
                             [&](int tile) { runsByTile[tile] = runsOf(frame_, frame_.tiles[tile]); });
        std::vector<RoadRun> runs;
        for (const std::vector<RoadRun>& ofTile : runsByTile)
            runs.insert(runs.end(), ofTile.begin(), ofTile.end());
        std::vector<RunRoads>& byRun = byRun_;
        byRun.resize(runs.size());
        frame_.projectShared(int(runs.size()), [&](int run) { byRun[run] = findRoads(frame_, runs[run]); });

        std::vector<const TilePieces*> pieces;
        for (const RunRoads& run : byRun)
            pieces.push_back(&run.pieces);
        // One tile alone repeats none of its roads.
        const std::optional<RepeatedRoads> repeated =
            frame_.tiles.size() > 1 ? std::optional<RepeatedRoads>(std::in_place, pieces, frame_.team) : std::nullopt;
        frame_.projectShared(int(byRun.size()), [&](int run) {
            sortRoads(byRun[run],
                      repeated ? repeated->ofTile(run) : std::vector<bool>(byRun[run].pieces.pieces.size()));
        });
        // What is painted or labelled now, road by road in order, on this thread.
        for (const RunRoads& run : byRun) {
            for (const std::size_t road : run.marked)
                drawMarkings(run.pieces.pieces[road].roadId, run.pixelsOf(road));
        }
        for (const RunRoads& run : byRun) {
            for (const auto& [road, route] : run.middlesInView)
                offerShieldSpot(run.pieces.pieces[road].roadId, route, run.roads[road].middle);
        }
        handOverShieldSpots();
    }

    /// The more important a class, the higher it lies.
    void draw() const {
        // Roads cross few rows each, and most of them cross the middle of the country.
        constexpr int bandsEachThread = 4;
        std::array<std::vector<const RoadBatch*>, DisplaySettings::roadStyleCount + 1> byStyle;
        for (int style = 1; style <= DisplaySettings::roadStyleCount; ++style) {
            for (const RunRoads& run : byRun_)
                byStyle[style].push_back(&run.batches[style]);
        }
        paintInUnclippedBands(
            frame_.team, frame_.painter,
            [&](QPainter& painter, PaintingBand band) {
                for (int style = DisplaySettings::roadStyleCount; style >= 1; --style)
                    RoadBatch::draw(painter, frame_.resources.roadPens[style], byStyle[style], band);
            },
            bandsEachThread);
    }

private:
    /// Puts each road that is to be drawn into the batch of its pen, and notes what else is done with it. On any
    /// thread.
    void sortRoads(RunRoads& run, const std::vector<bool>& isRepeated) const {
        const RoadSettings& custom = frame_.model.data.router.settings();
        for (std::size_t index = 0; index < run.roads.size(); ++index) {
            if (isRepeated[index])
                continue;
            const RunRoads::Road& road = run.roads[index];
            const std::span<const QPointF> pixels = run.pixelsOf(index);
            const int roadId = run.pieces.pieces[index].roadId;
            if (isLocal_ && isMarked(roadId))
                run.marked.push_back(index);
            if (frame_.settings.ShowShields && frame_.bounds.contains(road.middle, true)) {
                if (const int route = frame_.model.roadLabels.knownRouteOf(roadId); route != RoadLabels::unnamed)
                    run.middlesInView.emplace_back(index, route);
            }
            int style = road.roadClass;
            if (isLocal_ && custom.HasCustomRoadType(roadId)) {
                style = custom.customClass(roadId);
                run.batches[DisplaySettings::customClassStyle].addKept(pixels, road.top, road.bottom);
            }
            run.batches[style >= TollClass && style <= TruckRestrictedClass ? style : LocalClass].addKept(
                pixels, road.top, road.bottom);
        }
    }

    /// Whether the road is highlighted, or has a hazardous materials permit that is shown.
    bool isMarked(int roadId) const {
        const DisplaySettings& settings = frame_.settings;
        const auto highlight = settings.roadHighlights.find(roadId);
        return (highlight != settings.roadHighlights.end() && highlight->second.flag) ||
               frame_.model.data.roads.GetHazmatCode(roadId, settings.ShowHazMatClass) != 0;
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

    /// In the order of the roads, for a route's number is given where it is first met.
    void offerShieldSpot(int roadId, int knownRoute, QPoint middle) {
        const int route = knownRoute == RoadLabels::unread ? frame_.model.roadLabels.routeOf(roadId) : knownRoute;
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
    std::vector<RunRoads> byRun_;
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
