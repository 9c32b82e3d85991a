/*
 * Paints the land by value: valued sites are divided into cells, the cells become a grid of one
 * value a pixel, and the grid, smoothed on request, becomes an image. Fuel prices win over the
 * user's own sites. The grid before smoothing and the range after it are kept from draw to draw,
 * so valueAt and range need no computing.
 */
#include "cartavel/mapwnd/gradient/gradient_layer.h"

#include "cartavel/mapwnd/gradient/gradient_map.h"
#include "cartavel/mapwnd/layers/layers.h"
#include "cartavel/routing/map_engine.h"

namespace cartavel {
namespace {

std::vector<GradientSite> pricedTruckStops(const CMapEngine& engine) {
    constexpr float leastPrice = 0.1F;
    const DataSet& data = engine.data();
    std::vector<GradientSite> sites;
    for (int id = 1; id <= data.truckStops.GetMaxTSID(); ++id) {
        const TruckStopHead* stop = data.truckStops.ReadTruckStopHead(id);
        // An id without a head counts as price 0 and is dropped here, like all prices up to 0.1.
        if (const float price = stop ? engine.GetStationPrice(id, data.ExcludeTaxSetting) : 0; price > leastPrice)
            sites.push_back({stop->position, price});
    }
    return sites;
}

/// Of the first value and of all above 0.
ValueRange rangeShown(const ValueGrid& grid) {
    ValueRange range{grid.values.front(), grid.values.front()};
    for (const float value : grid.values) {
        if (value > 0)
            range.takeIn(value);
    }
    return range;
}

QImage coloured(const ValueGrid& grid, ValueRange range, int colourCount) {
    const std::vector<QRgb> colours = fuelMapColours(colourCount);
    const ValueClasses classes(range, colourCount);
    QImage picture(grid.size, QImage::Format_RGB32);
    // RGB32 takes four bytes a pixel, so the rows have no padding and the grid can be written in
    // one run.
    if (!picture.isNull())
        std::ranges::transform(grid.values, reinterpret_cast<QRgb*>(picture.bits()),
                               [&](float value) { return colours[classes.above(value)]; });
    return picture;
}

} // namespace

bool GradientLayer::hasFuelPrices() const {
    return model_.data.truckStops.IsOpen() && model_.data.fuel.IsInitialized();
}

std::optional<float> GradientLayer::valueAt(QPoint pixel) const {
    // Before the first picture and after an empty sweep the grid is 0 by 0 and contains no pixel.
    if (!QRect({}, grid_.size).contains(pixel))
        return std::nullopt;
    return grid_.values[grid_.indexOf(pixel.x(), pixel.y())];
}

const CVoronoiSweep& GradientLayer::fuelSweep() {
    if (std::vector<GradientSite> stops = pricedTruckStops(model_.engine); stops != pricedStops_) {
        // Copied first, as the next line moves the list away.
        pricedStops_ = stops;
        fuelSweep_.SetSites(std::move(stops));
    }
    return fuelSweep_;
}

void GradientLayer::draw(RenderFrame& frame) {
    if (model_.showsFuelPrices())
        DrawGradient(frame, fuelSweep());
    else if (frame.settings.ShowUserGradientMap)
        DrawGradient(frame, userSweep);
}

void GradientLayer::DrawGradient(RenderFrame& frame, const CVoronoiSweep& sweep) {
    if (sweep.cells().empty()) {
        grid_ = {};
        range_ = {};
        return;
    }
    constexpr int kernelsAcross = 20;
    constexpr int fewestColours = 2, mostColours = 256; // A loaded property has not been checked.
    // ValueClasses divides by the count less one, so there must be at least two colours.
    const int colourCount = std::clamp(frame.settings.NumOfFuelMapColors, fewestColours, mostColours);
    const bool smooth = frame.settings.SmoothGradient;

    const CGradientMap cells(sweep, frame.transform, frame.bounds.size());
    ValueGrid grid = cells.fillCells(colourCount, smooth);
    // A width of 1000 pixels gives a kernel of 50, which the smoother makes 51. The length 1 only
    // copies the grid.
    const ValueGrid shown = CGradientSmoother(smooth ? frame.bounds.width() / kernelsAcross : 1).Smooth(grid);
    range_ = rangeShown(shown);
    QImage picture = coloured(shown, range_, colourCount);
    if (frame.settings.ShowGradientEdges) {
        QPainter painter(&picture);
        for (const QPolygonF& outline : cells.outlines())
            painter.drawPolygon(outline);
    }
    // A frame of another size leaves the old grid in place, as valueAt is asked about the window's
    // pixels.
    if (grid.size == model_.view.pixelSize())
        grid_ = std::move(grid);

    // The picture takes the place of the land's own colour, so the waters are drawn over it once more.
    frame.painter.drawImage(QPoint(), picture);
    drawAreas(frame, picture);
}

} // namespace cartavel
