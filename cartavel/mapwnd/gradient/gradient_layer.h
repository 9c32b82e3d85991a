#pragma once

#include "cartavel/mapwnd/extensions.h"
#include "cartavel/mapwnd/gradient/value_grid.h"
#include "cartavel/mapwnd/gradient/voronoi_sweep.h"

namespace cartavel {

struct MapModel;

/// Colours the land by fuel prices or, while those are not shown, by the container's values.
class GradientLayer final : public ValueMap {
public:
    explicit GradientLayer(const MapModel& model) : model_(model) {}

    void draw(RenderFrame& frame) override;
    bool hasFuelPrices() const override;
    std::optional<float> valueAt(QPoint pixel) const override;
    ValueRange range() const override { return range_; }

    CVoronoiSweep userSweep;

private:
    /// Computed anew only when a price or a truck stop has changed.
    const CVoronoiSweep& fuelSweep();
    void DrawGradient(RenderFrame& frame, const CVoronoiSweep& sweep);

    const MapModel& model_;
    std::vector<GradientSite> pricedStops_;
    CVoronoiSweep fuelSweep_;
    /// Of the window's picture, before smoothing.
    ValueGrid grid_;
    ValueRange range_;
};

} // namespace cartavel
