/*
 * Keeps the settings that have a rule within their ranges: a click action that is too high is
 * refused, while the other values are pulled to the nearest limit.
 */
#include "cartavel/mapwnd/display_settings.h"

#include <algorithm>

namespace cartavel {
namespace {

// Only the upper end is checked: 11 is refused, but 2 and -1 are stored.
bool storeAction(short& button, short action) {
    if (action > clickDragObject)
        return false;
    button = action;
    return true;
}

short fontSize(short pixels) {
    constexpr short smallest = 6;
    constexpr short largest = 30;
    return std::clamp(pixels, smallest, largest);
}

} // namespace

bool DisplaySettings::setLeftButtonAction(short action) {
    return storeAction(LeftButtonAction, action);
}

bool DisplaySettings::setRightButtonAction(short action) {
    return storeAction(RightButtonAction, action);
}

void DisplaySettings::setMinMetersPerPixel(short metres) {
    MinMetersPerPixel = std::max<short>(metres, 1);
}

void DisplaySettings::setLocationFontSize(short pixels) {
    LocationFontSize = fontSize(pixels);
}

void DisplaySettings::setCityFontSize(short pixels) {
    CityFontSize = fontSize(pixels);
}

void DisplaySettings::setShieldScale(float scale) {
    constexpr float smallest = 0.25F;
    constexpr float largest = 3;
    // A scale that is not a number fails the comparison and so becomes the smallest.
    ShieldScale = scale >= smallest ? std::min(scale, largest) : smallest;
}

void DisplaySettings::setNumOfFuelMapColors(int count) {
    constexpr int fewest = 2;
    constexpr int most = 256;
    NumOfFuelMapColors = std::clamp(count, fewest, most);
}

} // namespace cartavel
