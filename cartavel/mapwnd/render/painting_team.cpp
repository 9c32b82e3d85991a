#include "cartavel/mapwnd/render/painting_team.h"

#include <algorithm>
#include <chrono>
#include <exception>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace cartavel {
namespace {

/// Whether this thread runs an item of a team's work. Work that such an item asks for runs on this thread alone, for
/// the helpers it would hand it to may still have the first work to come to.
thread_local bool inWork = false;

/// How many helpers the asking thread wakes, and each helper that wakes after it: a wake costs the waker a good part of
/// the time that the woken thread takes to come, so the asking thread soon starts on the work itself, and the wakes
/// spread among the helpers as they come.
constexpr int wakesEach = 2;

/// How long a thread that has left a piece, or been woken ahead of one, looks for the next before it sleeps. Most of a
/// picture's pieces follow one another within it; looking longer holds up the threads that paint, on a virtual machine
/// at least, more than it saves.
constexpr auto keepLooking = std::chrono::microseconds(500);

/// Tells the processor that this thread only waits, without asking the system for anything.
void pause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

/// Looks for `found` to hold for as long as `keepLooking`, and says whether it did.
template <class Found>
bool lookFor(const Found& found) {
    const auto until = std::chrono::steady_clock::now() + keepLooking;
    while (!found()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        pause();
    }
    return true;
}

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
    /// The helpers that have taken it and not left it yet, and those that may still take it.
    std::atomic<int> helping{0};
};

/// A helper's thread, and the work handed to it.
struct PaintingTeam::Helper {
    std::atomic<Work*> work{nullptr};
    std::atomic<bool> stopping{false};
    /// Guards the flags below, and the helper's sleep.
    std::mutex mutex;
    std::condition_variable wake;
    bool sleeping = false;
    /// Woken while it slept.
    bool roused = false;
    std::thread thread;

    bool due() const { return work.load() != nullptr || stopping.load(); }
};

PaintingTeam::PaintingTeam(int helpers) {
    for (int index = 0; index < helpers; ++index)
        helpers_.push_back(std::make_unique<Helper>());
    for (int index = 0; index < helpers; ++index)
        helpers_[index]->thread = std::thread([this, index] { help(index); });
}

PaintingTeam::~PaintingTeam() {
    for (const std::unique_ptr<Helper>& helper : helpers_) {
        helper->stopping = true;
        rouse(*helper);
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

void PaintingTeam::rouse(Helper& helper) {
    bool sleeping = false;
    {
        const std::lock_guard lock(helper.mutex);
        sleeping = helper.sleeping;
        helper.roused = sleeping;
    }
    if (sleeping)
        helper.wake.notify_one();
}

void PaintingTeam::wake(int first, int helpers) {
    for (int index = first; index < std::min(first + wakesEach, helpers); ++index)
        rouse(*helpers_[index]);
}

void PaintingTeam::help(int index) {
    Helper& helper = *helpers_[index];
    for (;;) {
        if (!lookFor([&] { return helper.due(); })) {
            {
                std::unique_lock lock(helper.mutex);
                helper.sleeping = true;
                helper.wake.wait(lock, [&] { return helper.due() || helper.roused; });
                helper.sleeping = false;
                helper.roused = false;
            }
            wake(wakesEach * (index + 1), wanted_);
        }
        if (helper.stopping)
            return;
        // Woken ahead of work that has not come yet, or withdrawn meanwhile, where the asking thread has taken every
        // item.
        Work* work = helper.work.exchange(nullptr);
        if (work == nullptr)
            continue;
        wake(wakesEach * (index + 1), work->helpers);
        take(*work);
        // The work may end as soon as the last has left it.
        if (work->helping.fetch_sub(1) == 1) {
            const std::lock_guard lock(leaving_);
            left_.notify_one();
        }
    }
}

void PaintingTeam::expect(int takers) {
    if (inWork)
        return;
    wanted_ = std::clamp(takers - 1, 0, int(helpers_.size()));
    wake(0, wanted_);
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
    wanted_ = helpers;
    // From the last on: a helper that finds its work by looking, before it is woken, wakes those after it, whose work
    // must be there by then, or they could sleep with it.
    for (int index = helpers; index-- > 0;)
        helpers_[index]->work = &work;
    wake(0, helpers);
    take(work);
    // Every item has been taken: a helper that has not come to the work yet would find nothing left, and is not waited
    // for, which may take a while on a busy machine.
    int withdrawn = 0;
    for (int index = 0; index < helpers; ++index) {
        Work* handed = &work;
        if (helpers_[index]->work.compare_exchange_strong(handed, nullptr))
            ++withdrawn;
    }
    work.helping -= withdrawn;
    // Those that came to it are done once they have all left, mostly within moments.
    if (!lookFor([&] { return work.helping.load() == 0; })) {
        std::unique_lock lock(leaving_);
        left_.wait(lock, [&] { return work.helping.load() == 0; });
    }
    if (work.failed)
        std::rethrow_exception(work.failure);
}

} // namespace cartavel
