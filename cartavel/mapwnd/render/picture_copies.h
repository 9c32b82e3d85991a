#pragma once

#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace cartavel {

using PictureCopy = std::unique_ptr<uchar[]>;

/// Copies of a picture of `bytes` for the bands that paint unclipped, one for each thread that paints: as many as
/// memory gives, up to `most`. Kept between the passes of pictures that follow one another, and freed a while after
/// they stop, on the application's thread; at once where there is no application.
class PictureCopies {
public:
    PictureCopies(std::size_t bytes, int most);
    ~PictureCopies();
    PictureCopies(const PictureCopies&) = delete;
    PictureCopies& operator=(const PictureCopies&) = delete;

    int count() const { return count_; }

    /// One that no other band paints on, for as long as it lives.
    class Lent {
    public:
        explicit Lent(PictureCopies& copies) : copies_(copies) {
            const std::lock_guard lock(copies_.mutex_);
            bits_ = std::move(copies_.spare_.back());
            copies_.spare_.pop_back();
        }
        ~Lent() {
            const std::lock_guard lock(copies_.mutex_);
            copies_.spare_.push_back(std::move(bits_));
        }
        Lent(const Lent&) = delete;
        Lent& operator=(const Lent&) = delete;

        uchar* bits() const { return bits_.get(); }

    private:
        PictureCopies& copies_;
        PictureCopy bits_;
    };

private:
    std::size_t bytes_;
    std::mutex mutex_;
    std::vector<PictureCopy> spare_;
    int count_ = 0;
};

} // namespace cartavel
