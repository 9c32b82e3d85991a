/*
 * Makes a tileable grain once and tints it for each colour asked for. The grain is a square of
 * brightness factors around a mean, built by adding random heights at three cell sizes. Each brush
 * scales its colour's channels by those factors and lifts them a little.
 */
#include "cartavel/mapwnd/render/ground_texture.h"

#include "cartavel/routing/subtractive_random.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace cartavel {
namespace {

constexpr int side = 128;

/// Adds random heights that are `cell` pixels apart, blended in between and wrapping round.
void addMottling(std::vector<double>& grain, int cell, double depth, SubtractiveRandom& random) {
    const int count = side / cell;
    std::vector<double> heights(count * count);
    std::ranges::generate(heights, [&] { return (random.next() - 0.5) * depth; });
    const auto alongRow = [&](int x, int row) {
        // Both indices wrap, so the last cell blends into the first and the tiles join. With cells
        // of 4, x = 6 lies halfway between heights 1 and 2.
        const double* line = &heights[row % count * count];
        return std::lerp(line[x / cell], line[(x / cell + 1) % count], double(x % cell) / cell);
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            grain[y * side + x] += std::lerp(alongRow(x, y / cell), alongRow(x, y / cell + 1), double(y % cell) / cell);
    }
}

/// The brightness of each pixel, from 0 to 1.
std::vector<double> makeGrain() {
    constexpr double meanBrightness = 0.88;
    constexpr double depth = 0.016;
    std::vector<double> grain(side * side, meanBrightness);
    SubtractiveRandom random;
    for (const int cell : {1, 2, 4})
        addMottling(grain, cell, depth, random);
    return grain;
}

} // namespace

QBrush MakeTexturedBrush(QRgb colour) {
    // Built on the first call and then shared by every colour.
    static const std::vector<double> grain = makeGrain();
    constexpr int full = 255;
    constexpr double lift = 0.1 * full;
    QImage texture(side, side, QImage::Format_RGB32);
    // Pixels of four bytes leave no padding in a row, so one run over the grain fills the image.
    std::ranges::transform(grain, reinterpret_cast<QRgb*>(texture.bits()), [colour](double brightness) {
        // A channel of 255 at 0.88 becomes 249, and 0 becomes 25. The plus makes a temporary, for
        // `std::min` takes references and `full` is not captured.
        const auto tinted = [brightness](int channel) { return std::min(int(channel * brightness + lift), +full); };
        return qRgb(tinted(qRed(colour)), tinted(qGreen(colour)), tinted(qBlue(colour)));
    });
    return texture;
}

} // namespace cartavel
