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

class RoadPass {
public:
    explicit RoadPass(RenderFrame& frame) : frame_(frame), isLocal_(frame.level < firstRegionalLevel) {}

    void collect(TileLayer layer) {
        const TripRoutes& routes = frame_.model.routes;
        while (layer.next(road_)) {
            // Close up, a route never runs over bare land: its roads are drawn however minor they are.
            const bool isMinor = road_.level < frame_.leastRank;
            if (isMinor && !(isLocal_ && routes.hasMarks()))
                return;
            if ((!isMinor || routes.GetRouteRoadMark(road_.roadId)) && frame_.project(road_.points, pixels_) && isNew())
                addRoad();
        }
    }

    /// The more important a class, the higher it lies.
    void draw() const {
        paintInUnclippedBands(frame_.painter, [this](QPainter& painter, PaintingBand band) {
            for (int style = DisplaySettings::roadStyleCount; style >= 1; --style)
                batches_[style].draw(painter, frame_.resources.roadPens[style], band);
        });
    }

private:
    /// A road is stored in every tile that it crosses.
    bool isNew() {
        return frame_.tiles.size() == 1 || seen_.insert(road_.roadId, road_.points.front(), road_.points.back());
    }

    void addRoad() {
        int style = road_.roadClass;
        if (isLocal_) {
            const RoadSettings& custom = frame_.model.data.router.settings();
            if (custom.HasCustomRoadType(road_.roadId)) {
                style = custom.customClass(road_.roadId);
                batches_[DisplaySettings::customClassStyle].add(pixels_);
            }
            drawMarkings();
        }
        batches_[style >= TollClass && style <= TruckRestrictedClass ? style : LocalClass].add(pixels_);
        if (frame_.settings.ShowShields)
            offerShieldSpot();
    }

    void drawMarkings() const {
        const DisplaySettings& settings = frame_.settings;
        const auto drawBand = [this](QRgb colour) {
            constexpr float bandWidth = 12;
            frame_.painter.setPen(penFor({colour, dashSolid, bandWidth}));
            frame_.painter.drawPolyline(pixels_);
        };
        const auto highlight = settings.roadHighlights.find(road_.roadId);
        if (highlight != settings.roadHighlights.end() && highlight->second.flag)
            drawBand(highlight->second.colour);
        if (const int permit = frame_.model.data.roads.GetHazmatCode(road_.roadId, settings.ShowHazMatClass))
            drawBand(settings.hazMatColours[permit]);
    }

    void offerShieldSpot() {
        const QPoint middle = PolylineMidpoint(pixels_);
        if (!frame_.bounds.contains(middle, true))
            return;
        if (const int route = frame_.model.roadLabels.routeOf(road_.roadId); route != RoadLabels::unnamed)
            frame_.routePoints[route].push_back(middle);
    }

    RenderFrame& frame_;
    const bool isLocal_;
    RoadShapeRecord road_;
    QPolygonF pixels_;
    SeenPieces seen_;
    std::array<RoadBatch, DisplaySettings::roadStyleCount + 1> batches_;
};

} // namespace

void RoadLayer::render(RenderFrame& frame) const {
    // The older street data has the highways among its own links.
    if (frame.level == streetLevel && frame.model.data.map.streets.streetMode() != routableStreets)
        return;
    RoadPass pass(frame);
    for (const Tile& tile : frame.tiles) {
        for (const TileLayer& layer : tile.roadLayers())
            pass.collect(layer);
    }
    pass.draw();
}

} // namespace cartavel
