#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace cartavel {

/// Which pixels of a picture change what they are painted over, and which of those hide it, a bit each.
class PictureMask {
public:
    explicit PictureMask(const QImage& picture);

    QSize size() const { return size_; }
    /// The pixels that are not wholly transparent.
    const std::uint64_t* inked(int row) const { return &inked_[std::size_t(row) * words_]; }
    /// The pixels that are wholly opaque.
    const std::uint64_t* opaque(int row) const { return &opaque_[std::size_t(row) * words_]; }

private:
    QSize size_;
    int words_;
    std::vector<std::uint64_t> inked_;
    std::vector<std::uint64_t> opaque_;
};

/// The pixels of a band of a picture that a wholly opaque picture painted over them, in the usual way of painting a
/// picture over what is there, already gives their last value. Filled from the last thing painted to the first, it
/// tells which of the earlier ones would only be painted over.
class HiddenPixels {
public:
    /// Nothing is hidden, and only the pixels of `band` count.
    void reset(QRect band);
    /// The rows of the area at `topLeft` with pixels in the band that are not hidden: the range from the first to the
    /// last of them, counted from the area's top, or an empty one.
    std::pair<int, int> shownRows(QPoint topLeft, QSize size) const;
    /// The rows of the picture at `topLeft` with inked pixels in the band that are not hidden, as `shownRows`; from
    /// now on its opaque pixels hide what was painted before it.
    std::pair<int, int> paint(QPoint topLeft, const PictureMask& mask);

private:
    /// The columns and rows of a picture's area that lie in the band.
    QRect inBand(QPoint topLeft, QSize size) const;
    std::uint64_t* row(int y) { return &hidden_[std::size_t(y - band_.top()) * words_]; }
    const std::uint64_t* row(int y) const { return &hidden_[std::size_t(y - band_.top()) * words_]; }

    QRect band_;
    int words_ = 0;
    std::vector<std::uint64_t> hidden_;
};

} // namespace cartavel
