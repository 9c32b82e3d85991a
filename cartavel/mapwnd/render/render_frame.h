#pragma once

#include "cartavel/mapwnd/labels/label_placer.h"
#include "cartavel/mapwnd/render/banded_painting.h"
#include "cartavel/mapwnd/render/drawing_resources.h"
#include "cartavel/mapwnd/render/map_model.h"

#include <QPainter>

namespace cartavel {

class StreetCell;

struct RenderOptions {
    /// A scroll bar's thumb is being dragged: only the ground, the borders and the routes are drawn.
    bool ThumbTracking = false;
    bool BlackWhite = false;
    /// What the legend is to cover of the view. No label or shield is placed under it.
    QRect legend;
};

/// One render under way: what the layers draw from, and what they leave for the layers above them.
struct RenderFrame {
    RenderFrame(QPainter& painter, PaintingTeam& team, MapModel& model, const MapView& view, RenderOptions options);

    /// Puts the line into `pixels`, less the points too close to their neighbours to show. False when no part of it can
    /// be seen.
    bool project(Polyline line, QPolygonF& pixels) const;
    /// Runs `task` for 0 up to `count`, on several threads at once where the view's points may be projected so.
    void projectShared(int count, const std::function<void(int)>& task) const;
    /// The same for the index of each tile.
    void forEachTile(const std::function<void(int)>& task) const { projectShared(int(tiles.size()), task); }
    void drawLine(Polyline line, const QPen& pen) const;
    /// Chooses the positions of the labels asked for so far, and paints them.
    std::vector<PlacedLabel> paintLabels();
    /// Round dots with a black rim, which cast a shadow when the labels do.
    void drawDots(const std::vector<QPoint>& centres, int diameter, QRgb colour);
    void fillDisc(QPoint centre, int diameter, const QBrush& brush) const;

    QPainter& painter;
    /// The renderer's, which paints in bands and does the work before a paint.
    PaintingTeam& team;
    MapModel& model;
    const DisplaySettings& settings;
    const RenderOptions options;
    const DrawingResources resources;
    const CViewTransform transform;
    const QRect bounds;
    const int level;
    const int leastRank;
    const MapView& view;
    std::vector<Tile> tiles;
    /// At street level.
    std::vector<std::shared_ptr<const StreetCell>> streetCells;

    CLabelPlacer labels;
    /// Those drawn so far, which no shield may cover.
    std::vector<QRect> dots;
    /// The middles of the road pieces in view, by route.
    std::map<int, std::vector<QPoint>> routePoints;
};

void fillDisc(QPainter& painter, QPoint centre, int diameter, const QBrush& brush);
/// Those of the labels that touch the band.
void paintPlacedLabels(QPainter& painter, PaintingBand band, const std::vector<PlacedLabel>& placed);

/// One sheet of the map.
class MapLayer {
public:
    virtual ~MapLayer() = default;
    virtual void render(RenderFrame& frame) const = 0;
    virtual bool showsWhileTracking() const { return false; }
};

} // namespace cartavel
