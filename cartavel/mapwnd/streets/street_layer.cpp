/*
 * Paints the streets of a view and, separately, a highlighted selection of links. StreetLayer
 * feeds the links of the frame's cells to a StreetPass, which sorts them into one batch for each
 * road class and passes those near enough in scale to StreetLabels. Only when all are collected
 * does it draw, since casings, fills, centre lines and shields have to be stacked across the whole
 * view. The highlight follows the same path with one batch and a frame of its own.
 */
#include "cartavel/mapwnd/streets/street_layers.h"

#include "cartavel/mapwnd/layers/road_batch.h"
#include "cartavel/mapwnd/streets/street_labels.h"
#include "cartavel/mapwnd/streets/streets_in_view.h"
#include "cartavel/routing/data_set.h"

namespace cartavel {
namespace {

/// Metres per pixel: see `lowestClassAt`.
constexpr float drawnUpTo = 14;
// Below `drawnUpTo`, so between 13 and 14 metres per pixel local streets are drawn without being
// offered for naming.
constexpr float namedUpTo = 13;
/// For named shapes and highlighted streets.
constexpr float othersNamedUpTo = 12;

bool hasDetailedPens(const RenderFrame& frame) {
    constexpr int metricDataType = 3;
    return frame.settings.DynamicStreets && frame.model.data.MapDataType != metricDataType;
}

// Round caps close the notches between separately drawn links where a wide street bends.
QPen streetPen(const RenderFrame& frame, const LineStyle& style) {
    QPen pen = penFor(style);
    if (hasDetailedPens(frame) && pen.widthF() > 1)
        pen.setCapStyle(Qt::RoundCap);
    return pen;
}

class StreetPass {
public:
    explicit StreetPass(RenderFrame& frame)
        : frame_(frame), labels_(frame), scale_(frame.transform.metersPerPixel()),
          lowestDrawn_(lowestClassAt(scale_, drawnUpTo)), lowestNamed_(lowestClassAt(scale_, namedUpTo)) {}

    // Shapes escape the class limit and have their own batch. For the others that limit also keeps
    // `roadClass` within `byClass_`.
    void collect(const RoadLinkRecord& link) {
        if ((!link.isShape() && link.roadClass > lowestDrawn_) || !isInShownCountry(frame_.model, link) ||
            !frame_.project(link.points, pixels_))
            return;
        (link.isShape() ? shapes_ : byClass_[link.roadClass]).add(pixels_);
        if (link.isShape() ? scale_ <= othersNamedUpTo : link.roadClass <= lowestNamed_)
            labels_.CollectStreetLabel(link, pixels_, false);
    }

    /// All casings lie under all streets, so that crossings stay open.
    void draw() {
        // A street of width 3 gets a casing of 5, which shows 1 on either side. On a gradient a
        // width of 0.5 counts as 1, and its casing is 3 wide.
        constexpr QRgb casingColour = 0xFF404040;
        constexpr float casingWidth = 2;
        constexpr float narrowestWithCentreLine = 3;
        QPainter& painter = frame_.painter;
        const auto& styles = frame_.settings.roadStyles;
        // The lowest class of a gradient is white, like the narrowest streets, which then need their casing too.
        const bool onGradient = frame_.model.showsFuelPrices() || frame_.settings.ShowUserGradientMap;
        for (int roadClass = LocalClass; roadClass >= LimitedAccessClass; --roadClass) {
            if (const float width = styles[roadClass].width; width >= 1 || onGradient)
                byClass_[roadClass].draw(
                    painter, streetPen(frame_, {casingColour, dashSolid, std::max(width, 1.0F) + casingWidth}));
        }

        QPen centreLine = penFor({casingColour});
        centreLine.setDashPattern({12, 18});
        // From local streets to freeways, so that the more important class covers the fill and
        // centre line of the lesser one at a crossing.
        for (int roadClass = LocalClass; roadClass >= LimitedAccessClass; --roadClass) {
            byClass_[roadClass].draw(painter, streetPen(frame_, styles[roadClass]));
            if (styles[roadClass].width >= narrowestWithCentreLine)
                byClass_[roadClass].draw(painter, centreLine);
        }
        shapes_.draw(painter, penFor({.dashStyle = dashDashed}));
        // Last, because shields are painted immediately and must lie on top of the street lines.
        labels_.DrawStreetLabels();
    }

private:
    RenderFrame& frame_;
    StreetLabels labels_;
    // Must stay declared ahead of the two limits below, whose initialisers read it.
    const float scale_;
    const int lowestDrawn_;
    const int lowestNamed_;
    // Scratch space that each projected link overwrites.
    QPolygonF pixels_;
    std::array<RoadBatch, LocalClass + 1> byClass_;
    RoadBatch shapes_;
};

} // namespace

void StreetLayer::render(RenderFrame& frame) const {
    StreetPass pass(frame);
    const PlaneBox visible = frame.view.visibleBox().grown(streetOverhangMetres);
    for (const auto& cell : frame.streetCells)
        for (const RoadLinkRecord* link : cell->linksNear(visible))
            pass.collect(*link);
    pass.draw();
}

void drawStreetHighlight(QPainter& painter, PaintingTeam& team, MapModel& model, const MapView& view,
                         std::span<const RoadLinkRecord> links) {
    constexpr float detailedWidth = 3;
    RenderFrame frame(painter, team, model, view, {});
    StreetLabels labels(frame);
    RoadBatch street;
    QPolygonF pixels;
    for (const RoadLinkRecord& link : links) {
        if (!isInShownCountry(model, link) || !frame.project(link.points, pixels))
            continue;
        street.add(pixels);
        // Passing `always` lifts the closer naming limit of CollectStreetLabel, so this one
        // applies instead.
        if (frame.transform.metersPerPixel() <= othersNamedUpTo)
            labels.CollectStreetLabel(link, pixels, true);
    }
    const float width = hasDetailedPens(frame) ? detailedWidth : 0;
    street.draw(painter, streetPen(frame, {frame.settings.StreetHighlightColor, dashSolid, width}));
    labels.DrawStreetLabels();
    // The frame belongs to this call alone, so the names handed to its placer have to be painted
    // here.
    frame.paintLabels();
}

} // namespace cartavel
