#include "cartavel/mapwnd/render/painting_team.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <exception>
#include <new>
#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace cartavel {
namespace {

/// More threads than this only wait on one another for the memory and the copies; each thread that paints unclipped
/// needs a copy of the picture's size. On fifteen cores, a full screen at its most crowded level took 53 ms in 4 bands,
/// 42 in 8 and 37 in 12.
constexpr int mostUsefulThreads = 12;

using Clock = std::chrono::steady_clock;

/// How long a thread that has left work, or been called ahead of it, looks for the next call before it sleeps, and the
/// asking thread for the last item to be done. Most of a picture's pieces follow one another within it; looking longer
/// holds up the threads that paint, on a virtual machine at least, more than it saves.
constexpr auto keepLooking = std::chrono::microseconds(500);

/// Tells the processor that this thread only waits, without asking the system for anything.
void pause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

/// Looks for `found` to hold until `until`, and says whether it did.
template <class Found>
bool lookFor(Clock::time_point until, const Found& found) {
    while (!found()) {
        if (Clock::now() >= until)
            return false;
        pause();
    }
    return true;
}

} // namespace

int PaintingLimits::machineThreads() {
    return std::clamp(QThread::idealThreadCount(), 1, mostUsefulThreads);
}

/// One piece of work. The asking thread and each helper that it is handed to hold it, so that a helper that comes late
/// finds it still there, with no item left; the last to let it go ends it.
struct PaintingTeam::Work {
    Work(int count, int helpers, const std::function<void(int, int)>* task)
        : count(count), helpers(helpers), task(task) {}

    /// Lets it go, and ends it where no other thread holds it.
    static void release(Work* work) {
        if (work->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete work;
    }

    /// Of the items, and of the helpers that take them: the first so many.
    const int count;
    const int helpers;
    /// Called only for an item taken, and so only while `run` waits for it; none for a call ahead, which has no item.
    const std::function<void(int, int)>* task;
    /// The asking thread until `run` returns, and each helper from its call until it has left the work, or until a
    /// later call takes it out of the helper's slot.
    std::atomic<int> holders{1};
    /// The next item to take; at `count` and beyond, none is left.
    std::atomic<int> next{0};
    /// The items taken that are done: those that ran, threw or were passed over after a throw. `run` waits for all.
    std::atomic<int> done{0};
    /// Whether an item has thrown. The one that sets it writes `failure`, which `run` reads once every item is done.
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
};

/// The work of the last call that needed the helper, until it takes it. A cache line of its own, for its helper looks
/// at it while it waits.
struct alignas(64) PaintingTeam::Slot {
    std::atomic<Work*> work{nullptr};
};

PaintingTeam::PaintingTeam(PaintingLimits limits)
    : failing_(limits.failingItems), copies_(limits.pictureCopies),
      slots_(std::make_unique<Slot[]>(std::size_t(std::max(limits.threads - 1, 0)))) {
    for (int index = 0; index < limits.threads - 1; ++index) {
        try {
            helpers_.emplace_back([this, index] { help(index); });
        } catch (const std::system_error&) {
            // Where the system gives no more threads, the team paints with those it has.
            break;
        }
    }
}

PaintingTeam::~PaintingTeam() {
    ending_.store(true, std::memory_order_release);
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
    for (std::size_t index = 0; index < helpers_.size(); ++index) {
        if (Work* left = slots_[index].work.exchange(nullptr))
            Work::release(left);
    }
}

void PaintingTeam::call(Work& work) {
    for (int index = 0; index < work.helpers; ++index) {
        work.holders.fetch_add(1, std::memory_order_relaxed);
        // A helper that did not come to the last call that needed it takes this one in its place.
        if (Work* missed = slots_[index].work.exchange(&work, std::memory_order_acq_rel))
            Work::release(missed);
    }
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
}

void PaintingTeam::help(int index) {
    Slot& slot = slots_[std::size_t(index)];
    Clock::time_point lookUntil;
    for (;;) {
        // The generation before the slot is looked at: a call that fills it after the look has moved it on.
        const std::uint32_t seen = generation_.load(std::memory_order_acquire);
        const auto called = [&] {
            return slot.work.load(std::memory_order_acquire) != nullptr || ending_.load(std::memory_order_acquire);
        };
        if (!lookFor(lookUntil, called)) {
            generation_.wait(seen, std::memory_order_acquire);
            // Woken for a call that did not need this helper, or for one whose work it is to take now.
            continue;
        }
        if (ending_.load(std::memory_order_acquire))
            return;
        Work* work = slot.work.exchange(nullptr, std::memory_order_acq_rel);
        if (work == nullptr)
            continue;
        take(*work, index + 1);
        Work::release(work);
        lookUntil = Clock::now() + keepLooking;
    }
}

void PaintingTeam::runItem(const std::function<void(int, int)>& task, int item, int taker) {
    if (failing_.load(std::memory_order_relaxed) > 0 && failing_.fetch_sub(1) > 0)
        throw std::bad_alloc();
    task(item, taker);
}

void PaintingTeam::take(Work& work, int taker) {
    for (int item; (item = work.next.fetch_add(1)) < work.count;) {
        // No item starts after a throw: the picture is not painted either way.
        if (!work.failed.load(std::memory_order_acquire)) {
            try {
                runItem(*work.task, item, taker);
            } catch (...) {
                if (!work.failed.exchange(true))
                    work.failure = std::current_exception();
            }
        }
        if (work.done.fetch_add(1, std::memory_order_acq_rel) + 1 == work.count)
            work.done.notify_one();
    }
}

void PaintingTeam::run(int count, int takers, const std::function<void(int, int)>& task) {
    const int helpers = std::clamp(std::min(takers, count) - 1, 0, int(helpers_.size()));
    if (helpers == 0 || busy_.exchange(true, std::memory_order_acquire)) {
        for (int item = 0; item < count; ++item)
            runItem(task, item, 0);
        return;
    }
    // Nothing from here until the team is given back throws, but the allocation, which gives it back at once.
    Work* work = nullptr;
    try {
        work = new Work(count, helpers, &task);
    } catch (...) {
        busy_.store(false, std::memory_order_release);
        throw;
    }
    call(*work);
    take(*work, 0);
    // Every item has been taken: wait for those that helpers still run, mostly done within moments.
    const auto allDone = [&] { return work->done.load(std::memory_order_acquire) == count; };
    if (!lookFor(Clock::now() + keepLooking, allDone)) {
        for (int done; (done = work->done.load(std::memory_order_acquire)) != count;)
            work->done.wait(done, std::memory_order_acquire);
    }
    busy_.store(false, std::memory_order_release);
    const std::exception_ptr failure = work->failed.load(std::memory_order_acquire) ? work->failure : nullptr;
    Work::release(work);
    if (failure)
        std::rethrow_exception(failure);
}

void PaintingTeam::share(int count, const std::function<void(int)>& task) {
    run(count, threads(), [&](int item, int) { task(item); });
}

void PaintingTeam::expect(int takers) {
    const int helpers = std::clamp(takers - 1, 0, int(helpers_.size()));
    if (helpers == 0 || busy_.exchange(true, std::memory_order_acquire))
        return;
    // A call ahead that cannot be made is no loss.
    if (Work* ahead = new (std::nothrow) Work(0, helpers, nullptr)) {
        call(*ahead);
        Work::release(ahead);
    }
    busy_.store(false, std::memory_order_release);
}

} // namespace cartavel
