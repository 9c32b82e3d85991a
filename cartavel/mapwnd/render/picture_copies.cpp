#include "cartavel/mapwnd/render/picture_copies.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

namespace cartavel {
namespace {

/// How long the copies of a picture are kept after the last pass in bands: long enough for the next picture while the
/// view moves.
constexpr int keepCopiesMilliseconds = 1000;

} // namespace

std::vector<PictureCopy> PictureCopies::take(std::size_t bytes, int wanted) {
    wanted = std::min(wanted, most_);
    std::vector<PictureCopy> copies;
    {
        const std::lock_guard lock(mutex_);
        if (bytes_ != bytes)
            kept_.clear();
        bytes_ = bytes;
        while (std::ssize(copies) < wanted && !kept_.empty()) {
            copies.push_back(std::move(kept_.back()));
            kept_.pop_back();
        }
    }
    while (std::ssize(copies) < wanted) {
        PictureCopy bits(new (std::nothrow) uchar[bytes]);
        if (!bits)
            break;
        copies.push_back(std::move(bits));
    }
    return copies;
}

void PictureCopies::keep(std::size_t bytes, std::vector<PictureCopy> copies) {
    const std::lock_guard lock(mutex_);
    // Without an application to free them later, nor for a picture of another size that came meanwhile.
    if (QCoreApplication::instance() == nullptr || bytes_ != bytes)
        return;
    std::ranges::move(copies, std::back_inserter(kept_));
    used_ = true;
    if (!std::exchange(lookDue_, true))
        freeUnused();
}

void PictureCopies::freeUnused() {
    QTimer::singleShot(keepCopiesMilliseconds, &looks_, [this] {
        const std::lock_guard lock(mutex_);
        if (std::exchange(used_, false)) {
            freeUnused();
            return;
        }
        kept_.clear();
        lookDue_ = false;
    });
}

} // namespace cartavel
