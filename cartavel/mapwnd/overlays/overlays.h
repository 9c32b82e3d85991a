#pragma once

#include "cartavel/mapdata/streets/street_link.h"
#include "cartavel/mapwnd/overlays/hover_tip.h"
#include "cartavel/mapwnd/overlays/legend_box.h"

#include <QPolygon>
#include <QTimer>

#include <optional>

namespace cartavel {

class MapView;
class PaintingTeam;
struct MapModel;

/// What is painted over the cached map. Every change repaints just the part of the viewport that it touches.
class Overlays {
public:
    /// Paints what it draws as the map does, with `team`.
    Overlays(QWidget& viewport, MapModel& model, PaintingTeam& team);

    /// Brings the legend up to date for the picture of the map to come, and answers what it can cover of the view.
    QRect renewLegend();
    /// A new picture of the map ends the marks and the tip.
    void mapRendered();
    void paint(QPainter& painter) const;
    /// From the cached map, however large the area.
    void repaintAround(QRect area);

    LegendBox& legend() { return legend_; }
    const LegendBox& legend() const { return legend_; }
    bool isOnLegend(QPoint pixel) const;
    void slideLegend();

    const std::optional<HoverTip>& tip() const { return tip_; }
    void setTip(std::optional<HoverTip> tip);
    void setRubberBand(std::optional<QRect> band);
    /// A road's line, a junction's one point, or nothing.
    void setHoverMark(QPolygon shape);

    /// Marks that clicks leave, until the next render.
    void markRoad(int roadId, MapPoint at);
    void markStreet(const std::vector<RoadLinkRecord>& links);
    void markJunction(MapPoint at);
    void paintRoadMarks(QPainter& painter, const MapView& view) const;

private:
    struct RoadMark {
        int roadId;
        MapPoint at;
    };

    void paintHoverMark(QPainter& painter) const;

    QWidget& viewport_;
    MapModel& model_;
    PaintingTeam& team_;
    LegendBox legend_;
    QTimer slideTimer_;
    std::optional<HoverTip> tip_;
    std::optional<QRect> band_;
    QPolygon hoverMark_;
    std::vector<RoadMark> roadMarks_;
    std::vector<RoadLinkRecord> streetMarks_;
    std::vector<QPoint> junctionMarks_;
};

} // namespace cartavel
