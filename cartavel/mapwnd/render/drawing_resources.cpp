/*
 * Turns the display settings into the brushes, pens and label painters that a render draws with.
 * The constructor does it all at once through small helpers, each of which makes one choice:
 * textured or flat ground, shadowed or plain text, dash style. The colour ramp for value maps
 * stands apart and depends on nothing but the number of steps asked for.
 */
#include "cartavel/mapwnd/render/drawing_resources.h"

#include "cartavel/mapwnd/render/ground_texture.h"
#include "cartavel/mapwnd/render/map_fonts.h"

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

constexpr QRgb black = 0xFF000000;
constexpr QRgb areaHalo = 0x80FFFF00;
constexpr float areaHaloWidth = 5;

QBrush groundBrush(QRgb colour, const DisplaySettings& settings) {
    return settings.UseTexturedBrush ? MakeTexturedBrush(colour) : QBrush(QColor::fromRgba(colour));
}

std::unique_ptr<CLabelPath> placeLabel(const QFont& font, QRgb colour, const DisplaySettings& settings) {
    if (settings.UseShadowText)
        return std::make_unique<CLabelShadowedText>(font, colour, black);
    return std::make_unique<CLabelFill>(font, colour);
}

Qt::PenStyle penStyle(int dashStyle) {
    switch (dashStyle) {
    case dashDashed: return Qt::DashLine;
    case dashDotted: return Qt::DotLine;
    case dashDashDot: return Qt::DashDotLine;
    case dashDashDotDot: return Qt::DashDotDotLine;
    // A dash style that is none of the four above draws as a solid line.
    default: return Qt::SolidLine;
    }
}

} // namespace

QPen penFor(const LineStyle& style) {
    return {QColor::fromRgba(style.colour), std::max(style.width, 1.0F), penStyle(style.dashStyle), Qt::FlatCap,
            Qt::RoundJoin};
}

DrawingResources::DrawingResources(const DisplaySettings& settings)
    : land(groundBrush(settings.LandColor, settings)), water(groundBrush(settings.WaterColor, settings)),
      shore(penFor({settings.WaterColor})), border(penFor({settings.BorderColor, dashDashed})),
      stopLabel(sansFont(settings.LocationFontSize, QFont::Bold), settings.LocationColor, black),
      streetLabel(shieldFont(settings.ShieldScale), black),
      outlinedAreaLabel(shieldFont(settings.ShieldScale), settings.TextColor, areaHalo, areaHaloWidth),
      shields(settings.ShieldScale) {
    // Neither copy checks the length of its target, so the settings may hold no more styles than
    // the pen arrays have room for.
    std::ranges::transform(settings.roadStyles, roadPens.begin(), penFor);
    std::ranges::transform(settings.tripRouteStyles, tripPens.begin(), penFor);

    constexpr int sizeStep = 2;
    int pixels = settings.CityFontSize;
    // The size grows before each use: a CityFontSize of 10 gives labels of 12, 14 and 16 pixels.
    for (auto& label : placeLabels)
        label = placeLabel(labelFont(pixels += sizeStep), settings.TextColor, settings);
    constexpr QRgb titleRed = 0xFFDF2020;
    streetLevelPlaceLabel = placeLabel(titleFont(), titleRed, settings);
}

std::vector<QRgb> fuelMapColours(int count) {
    constexpr std::array<QRgb, 5> ramp{0xFFFFFFFF, 0xFF0000FF, 0xFF00C000, 0xFFDCFF00, 0xFFDC0000};
    std::vector<QRgb> colours;
    for (int step = 0; step < count; ++step) {
        // As `step` stays below `count`, this stays below 4 and `below + 1` is a valid index. Step
        // 3 of 8 gives 1.5, halfway from blue to green: red 0, green 96, blue 128.
        const double position = double(step) / count * (ramp.size() - 1);
        const auto below = std::size_t(position);
        const auto blend = [&](int (*channel)(QRgb)) {
            return qRound(std::lerp(channel(ramp[below]), channel(ramp[below + 1]), position - double(below)));
        };
        colours.push_back(qRgb(blend(qRed), blend(qGreen), blend(qBlue)));
    }
    return colours;
}

} // namespace cartavel
