#include "cartavel/mapwnd/render/painting_team.h"

#include <atomic>
#include <exception>

namespace cartavel {

/// One piece of work, which lives on the asking thread until the last helper has left it.
struct PaintingTeam::Work {
    int count;
    int takers;
    const std::function<void(int)>* task;
    bool sameHelpers;
    std::atomic<int> next{0};
    /// The first throw of an item; written by the thread that sets `failed`, read once all have left.
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    /// Guarded by the team's mutex: the threads that have come to it, the asking one among them, and the helpers in it.
    int joined = 1;
    int helping = 0;
};

PaintingTeam::PaintingTeam(int helpers) {
    for (int helper = 0; helper < helpers; ++helper)
        helpers_.emplace_back([this, helper] { help(helper); });
}

PaintingTeam::~PaintingTeam() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
}

void PaintingTeam::take(Work& work) {
    for (int item; (item = work.next++) < work.count;) {
        try {
            (*work.task)(item);
        } catch (...) {
            if (!work.failed.exchange(true))
                work.failure = std::current_exception();
            // No item starts after a throw: the picture is not painted either way.
            work.next = work.count;
        }
    }
}

void PaintingTeam::help(int index) {
    std::unique_lock lock(mutex_);
    for (unsigned seen = published_;;) {
        wake_.wait(lock, [&] { return stopping_ || published_ != seen; });
        if (stopping_)
            return;
        seen = published_;
        Work* work = work_;
        // A helper that wakes late may find the work done, or already the next piece.
        if (work == nullptr || !(work->sameHelpers ? index + 1 < work->takers : work->joined++ < work->takers))
            continue;
        ++work->helping;
        lock.unlock();
        take(*work);
        lock.lock();
        if (--work->helping == 0)
            left_.notify_all();
    }
}

void PaintingTeam::run(int count, int takers, const std::function<void(int)>& task, bool sameHelpers) {
    Work work{count, takers, &task, sameHelpers};
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        ++published_;
    }
    wake_.notify_all();
    take(work);
    {
        // Every item has been taken; those of the helpers are done once they have all left.
        std::unique_lock lock(mutex_);
        left_.wait(lock, [&] { return work.helping == 0; });
        work_ = nullptr;
    }
    if (work.failed)
        std::rethrow_exception(work.failure);
}

} // namespace cartavel
