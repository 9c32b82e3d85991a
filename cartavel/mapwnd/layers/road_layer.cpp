#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/layers/road_batch.h"
#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/routing/data_set.h"

#include <set>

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
        for (int style = DisplaySettings::roadStyleCount; style >= 1; --style)
            batches_[style].draw(frame_.painter, frame_.resources.roadPens[style]);
    }

private:
    /// A road is stored in every tile that it crosses.
    bool isNew() {
        return frame_.tiles.size() == 1 ||
               seen_.emplace(road_.roadId, road_.points.front(), road_.points.back()).second;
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
    std::set<std::tuple<int, MapPoint, MapPoint>> seen_;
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
