#pragma once

#include <QObject>

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace cartavel {

using PictureCopy = std::unique_ptr<uchar[]>;

/// Copies of a picture for the bands that paint unclipped, one for each thread that paints: as many as memory gives,
/// up to `most` for a pass. Those of a pass are kept for the next, for a fresh copy costs more than painting its band,
/// and freed a while after the passes stop, on the application's thread; at once where there is no application. Made
/// and ended on the application's thread.
class PictureCopies {
public:
    explicit PictureCopies(int most) : most_(most) {}
    PictureCopies(const PictureCopies&) = delete;
    PictureCopies& operator=(const PictureCopies&) = delete;

    /// Up to `wanted` copies of a picture of `bytes` for one pass: first those kept, then as many more as memory gives.
    std::vector<PictureCopy> take(std::size_t bytes, int wanted);
    /// Keeps the copies of a pass for the next, of the same size.
    void keep(std::size_t bytes, std::vector<PictureCopy> copies);

private:
    /// Frees the kept copies once a while has passed without a pass.
    void freeUnused();

    const int most_;
    /// Guards what follows, for the copies are freed on the application's thread.
    std::mutex mutex_;
    std::size_t bytes_ = 0;
    std::vector<PictureCopy> kept_;
    /// Since the copies were last looked at, and whether a look is due.
    bool used_ = false;
    bool lookDue_ = false;
    /// The looks' timers, which end with it. Last, so that no look comes once the rest has begun to end.
    QObject looks_;
};

} // namespace cartavel
