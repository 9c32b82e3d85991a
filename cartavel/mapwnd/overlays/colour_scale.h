#pragma once

class QPainter;

namespace cartavel {

/// The values at the two ends of a colour ramp.
struct ValueRange {
    float lowest = 0;
    float highest = 0;

    void takeIn(float value) {
        lowest = value < lowest ? value : lowest;
        highest = value > highest ? value : highest;
    }
};

/// The key to the fuel-price or gradient map, in the view's lower left corner.
void DrawColourScale(QPainter& painter, int viewHeight, ValueRange range);

} // namespace cartavel
