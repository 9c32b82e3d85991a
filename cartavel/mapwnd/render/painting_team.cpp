#include "cartavel/mapwnd/render/painting_team.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

namespace cartavel {
namespace {

/// Whether this thread runs an item of a team's work. Work that such an item asks for runs on this thread alone, for
/// the helpers it would hand it to may still have the first work to come to.
thread_local bool inWork = false;

/// How many helpers the asking thread wakes, and each helper that comes to the work after it: a wake costs the waker a
/// good part of the time that the woken thread takes to come, so the asking thread soon starts on the work itself, and
/// the wakes spread among the helpers as they come.
constexpr int wakesEach = 2;

} // namespace

/// One piece of work, which lives on the asking thread until the last helper has left it.
struct PaintingTeam::Work {
    int count;
    const std::function<void(int)>* task;
    std::atomic<int> next{0};
    /// The first throw of an item; written by the thread that sets `failed`, read once all have left.
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    /// The first so many helpers, which have it.
    int helpers = 0;
    /// Guarded by the team's `leaving_`: the helpers that have not left it yet.
    int helping = 0;
};

/// A helper's thread, and the work handed to it, which its mutex guards.
struct PaintingTeam::Helper {
    std::mutex mutex;
    std::condition_variable wake;
    Work* work = nullptr;
    bool stopping = false;
    std::thread thread;
};

PaintingTeam::PaintingTeam(int helpers) {
    for (int index = 0; index < helpers; ++index)
        helpers_.push_back(std::make_unique<Helper>());
    for (int index = 0; index < helpers; ++index)
        helpers_[index]->thread = std::thread([this, index] { help(index); });
}

PaintingTeam::~PaintingTeam() {
    for (const std::unique_ptr<Helper>& helper : helpers_) {
        {
            const std::lock_guard lock(helper->mutex);
            helper->stopping = true;
        }
        helper->wake.notify_one();
        helper->thread.join();
    }
}

void PaintingTeam::take(Work& work) {
    inWork = true;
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
    inWork = false;
}

void PaintingTeam::wake(int first, int helpers) {
    for (int index = first; index < std::min(first + wakesEach, helpers); ++index)
        helpers_[index]->wake.notify_one();
}

void PaintingTeam::help(int index) {
    Helper& helper = *helpers_[index];
    for (;;) {
        Work* work = nullptr;
        {
            std::unique_lock lock(helper.mutex);
            helper.wake.wait(lock, [&] { return helper.stopping || helper.work != nullptr; });
            if (helper.stopping)
                return;
            work = std::exchange(helper.work, nullptr);
        }
        wake(wakesEach * (index + 1), work->helpers);
        take(*work);
        const std::lock_guard lock(leaving_);
        if (--work->helping == 0)
            left_.notify_one();
    }
}

void PaintingTeam::run(int count, int takers, const std::function<void(int)>& task) {
    // The helpers hold one piece of work at a time: another thread's, asked for meanwhile, is done on that thread.
    std::unique_lock alone(asking_, std::defer_lock);
    if (inWork || !alone.try_lock()) {
        for (int item = 0; item < count; ++item)
            task(item);
        return;
    }
    Work work{count, &task};
    const int helpers = std::clamp(std::min(takers, count) - 1, 0, int(helpers_.size()));
    work.helpers = helpers;
    work.helping = helpers;
    for (int index = 0; index < helpers; ++index) {
        const std::lock_guard lock(helpers_[index]->mutex);
        helpers_[index]->work = &work;
    }
    wake(0, helpers);
    take(work);
    // Every item has been taken: a helper that has not come to the work yet would find nothing left, and is not waited
    // for, which may take a while on a busy machine.
    int withdrawn = 0;
    for (int index = 0; index < helpers; ++index) {
        Helper& helper = *helpers_[index];
        const std::lock_guard lock(helper.mutex);
        if (helper.work == &work) {
            helper.work = nullptr;
            ++withdrawn;
        }
    }
    {
        // Those that came to it are done once they have all left.
        std::unique_lock lock(leaving_);
        work.helping -= withdrawn;
        left_.wait(lock, [&] { return work.helping == 0; });
    }
    if (work.failed)
        std::rethrow_exception(work.failure);
}

} // namespace cartavel
