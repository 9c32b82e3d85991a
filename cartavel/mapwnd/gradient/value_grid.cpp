/*
 * Blurs a grid with running sums, so the time taken does not grow with the kernel. The constructor
 * tabulates one turn of cosine and sine, and Smooth runs one pass over the rows twice, each time
 * writing its result transposed.
 */
#include "cartavel/mapwnd/gradient/value_grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cartavel {

CGradientSmoother::CGradientSmoother(int kernelLength) {
    // Setting the lowest bit makes an even length odd: 50 becomes 51.
    const int length = std::max(kernelLength, 1) | 1;
    for (int i = 0; i < length; ++i) {
        cosines_.push_back(std::cos(2 * std::numbers::pi * i / length));
        sines_.push_back(std::sin(2 * std::numbers::pi * i / length));
    }
}

ValueGrid CGradientSmoother::Smooth(const ValueGrid& grid) const {
    // The second pass works on the former columns and turns the grid upright again: 800 by 600,
    // 600 by 800, 800 by 600. A kernel of one entry would have the weight 1 - cos 0 = 0, so it has
    // to be left out.
    return cosines_.size() == 1 ? grid : smoothRowsIntoColumns(smoothRowsIntoColumns(grid));
}

/// The weights are (1 - cos(turn * i / length)) / length. As cos(a - b) = cos a cos b + sin a sin b, three running sums
/// over the kernel's window give each result, whatever the length.
ValueGrid CGradientSmoother::smoothRowsIntoColumns(const ValueGrid& grid) const {
    const int length = int(cosines_.size());
    const int width = grid.size.width();
    const double share = 1.0 / length;
    ValueGrid result(grid.size.transposed(), 0);
    for (int y = 0; y < grid.size.height(); ++y) {
        const float* row = grid.values.data() + grid.indexOf(0, y);
        const auto padded = [&](int i) -> double { return row[std::clamp(i - length / 2, 0, width - 1)]; };
        double plain = 0, byCosine = 0, bySine = 0;
        const auto add = [&](double value, int phase) {
            plain += value;
            byCosine += value * cosines_[phase];
            bySine += value * sines_[phase];
        };
        for (int i = 0; i < length; ++i)
            add(padded(i), i);
        for (int x = 0, phase = 0; x < width; ++x, phase = phase + 1 == length ? 0 : phase + 1) {
            result.values[result.indexOf(y, x)] =
                float((plain - byCosine * cosines_[phase] - bySine * sines_[phase]) * share);
            // The value that enters lies one length after the one that leaves and so has the same
            // phase; one addition of the difference replaces both.
            add(padded(x + length) - padded(x), phase);
        }
    }
    return result;
}

} // namespace cartavel
