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
/// view moves, for a fresh copy costs more than painting its band.
constexpr int keepCopiesMilliseconds = 1000;

/// The copies of a picture's size that no pass in bands uses, kept for the next.
struct KeptCopies {
    std::mutex mutex;
    std::size_t bytes = 0;
    std::vector<PictureCopy> copies;
    /// Since the copies were last looked at, and whether a look is due.
    bool used = false;
    bool lookDue = false;
};

KeptCopies& keptCopies() {
    static KeptCopies kept;
    return kept;
}

/// Frees the kept copies once a while has passed without a pass in bands, on the application's thread.
void freeCopiesUnused() {
    QTimer::singleShot(keepCopiesMilliseconds, QCoreApplication::instance(), [] {
        KeptCopies& kept = keptCopies();
        const std::lock_guard lock(kept.mutex);
        if (std::exchange(kept.used, false)) {
            freeCopiesUnused();
            return;
        }
        kept.copies.clear();
        kept.lookDue = false;
    });
}

} // namespace

PictureCopies::PictureCopies(std::size_t bytes, int most) : bytes_(bytes) {
    {
        KeptCopies& kept = keptCopies();
        const std::lock_guard lock(kept.mutex);
        if (kept.bytes != bytes_)
            kept.copies.clear();
        kept.bytes = bytes_;
        while (int(spare_.size()) < most && !kept.copies.empty()) {
            spare_.push_back(std::move(kept.copies.back()));
            kept.copies.pop_back();
        }
    }
    while (int(spare_.size()) < most) {
        PictureCopy bits(new (std::nothrow) uchar[bytes_]);
        if (!bits)
            break;
        spare_.push_back(std::move(bits));
    }
    count_ = int(spare_.size());
}

PictureCopies::~PictureCopies() {
    KeptCopies& kept = keptCopies();
    const std::lock_guard lock(kept.mutex);
    // Without an application to free them later, nor for a picture of another size that came meanwhile.
    if (QCoreApplication::instance() == nullptr || kept.bytes != bytes_)
        return;
    std::ranges::move(spare_, std::back_inserter(kept.copies));
    kept.used = true;
    if (!std::exchange(kept.lookDue, true))
        freeCopiesUnused();
}

} // namespace cartavel
