#pragma once

#include <QSize>

#include <vector>

namespace cartavel {

/// One value a pixel, row by row.
struct ValueGrid {
    ValueGrid() = default;
    ValueGrid(QSize size, float value) : size(size), values(std::size_t(size.width()) * size.height(), value) {}

    std::size_t indexOf(int x, int y) const { return std::size_t(y) * size.width() + x; }

    QSize size{0, 0};
    std::vector<float> values;
};

/// Smooths with a raised-cosine kernel, along the rows and along the columns. Beyond the edges the last value repeats.
class CGradientSmoother {
public:
    /// An even length becomes the next odd one. A length of 1 changes nothing.
    explicit CGradientSmoother(int kernelLength);

    ValueGrid Smooth(const ValueGrid& grid) const;

private:
    ValueGrid smoothRowsIntoColumns(const ValueGrid& grid) const;

    /// One turn over the kernel's length.
    std::vector<double> cosines_;
    std::vector<double> sines_;
};

} // namespace cartavel
