#pragma once

#include "cartavel/mapwnd/display_settings.h"
#include "cartavel/mapwnd/labels/label_painters.h"
#include "cartavel/mapwnd/labels/shield_art.h"

#include <QPen>

#include <memory>
#include <vector>

namespace cartavel {

/// A width of 0 is one pixel of the view, not of the device: a hairline would vanish on a printer.
QPen penFor(const LineStyle& style);

/// The brushes, pens and label styles that the settings give. Every render makes them anew.
struct DrawingResources {
    explicit DrawingResources(const DisplaySettings& settings);

    /// Trips beyond the eighth take the styles round again.
    const QPen& tripPen(int tripIndex) const { return tripPens[std::size_t(tripIndex) % tripPens.size()]; }

    QBrush land;
    QBrush water;
    QPen shore;
    QPen border;
    /// Like the settings' styles.
    std::array<QPen, DisplaySettings::roadStyleCount + 1> roadPens;
    std::array<QPen, DisplaySettings::tripStyleCount> tripPens;

    /// Small, middle and large.
    std::array<std::unique_ptr<CLabelPath>, 3> placeLabels;
    std::unique_ptr<CLabelPath> streetLevelPlaceLabel;
    CLabelShadowedText stopLabel;
    CLabelFill streetLabel;
    CLabelOutlinedText outlinedAreaLabel;
    ShieldArt shields;
};

/// The steps of the fuel-price and gradient maps, from the lowest value to the highest.
std::vector<QRgb> fuelMapColours(int count);

} // namespace cartavel
