/*
 * Picks a round distance that fits the room and works out its length in pixels. `scaleBarFor`
 * counts the whole miles or kilometres that fit, and hands over to metres or feet when there is at
 * most one.
 */
#include "cartavel/mapwnd/overlays/scale_bar.h"

#include <algorithm>

namespace cartavel {
namespace {

constexpr double shareOfRoom = 0.7;

ScaleBar smallUnitBar(const ViewState& view, int room, bool kilometres) {
    // The first only picks the figure; the bar's length comes from the second, which is exact.
    constexpr double roughFeetPerMetre = 3.343;
    constexpr double metresPerFoot = 0.00018939393 * metresPerMile;
    constexpr int hundred = 100;
    double length = double(view.width) * (kilometres ? 1 : roughFeetPerMetre) * room / view.widthPx * shareOfRoom;
    // Above 100 the figure is cut to whole hundreds, so 340 becomes 300; smaller ones only lose
    // their fraction.
    if (length > hundred)
        length = int(length / hundred) * hundred;
    const double metres = kilometres ? length : length * metresPerFoot;
    return {int(length), kilometres ? "Meters" : "Feet", int(metres / view.metersPerPixel)};
}

} // namespace

ScaleBar scaleBarFor(const ViewState& view, int room, bool kilometres) {
    const int metresPerUnit = kilometres ? metresPerKilometre : metresPerMile;
    // Whole units of the view's width first, as the legend has always counted them.
    // NOLINTNEXTLINE(bugprone-integer-division)
    const int units = int(double(view.width / metresPerUnit) * room / view.widthPx * shareOfRoom);
    if (units <= 1)
        return smallUnitBar(view, room, kilometres);

    struct Step {
        int from;
        int size;
    };
    constexpr Step steps[] = {{400, 100}, {150, 50}, {80, 20}, {40, 10}, {15, 5}, {0, 1}};
    // The last row starts at 0, so the search always finds one. For 31 units the step is 5, which
    // gives 6 divisions and a bar of 30.
    const int step = std::ranges::find_if(steps, [units](Step row) { return units >= row.from; })->size;
    // Two units give a single division and a bar of 1.
    const int divisions = units == 2 ? 1 : units / step;
    const int value = divisions * step;
    return {value, kilometres ? "Kms" : "Miles", int(double(metresPerUnit) / view.metersPerPixel * value), divisions};
}

QString writtenUnit(const ScaleBar& bar, int unitWidth) {
    constexpr int roomForFigures = 10;
    // With "Miles" 41 pixels wide, a bar of 50 is written "Mi" and one of 52 in full.
    return bar.unit == "Miles" && bar.pixels - roomForFigures <= unitWidth ? "Mi" : bar.unit;
}

} // namespace cartavel
