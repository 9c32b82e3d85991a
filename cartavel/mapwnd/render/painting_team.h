#pragma once

#include "cartavel/mapwnd/render/picture_copies.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace cartavel {

/// What a painting team may use. A map window's team has the machine's; tests give theirs.
struct PaintingLimits {
    /// As many as the machine runs at once, and at most the most that are of use.
    static int machineThreads();

    /// How many threads paint a picture at once, the asking one among them, and so in how many bands at the most; 1
    /// paints everything on the asking thread.
    int threads = machineThreads();
    /// How many copies of a picture the unclipped bands can have at once, as where memory runs short: those beyond
    /// fail as a failed allocation does.
    int pictureCopies = std::numeric_limits<int>::max();
    /// So many of the first items that the team is given fail as a failed allocation does, as where a band cannot be
    /// painted for want of memory.
    int failingItems = 0;
};

/// Threads that share a picture's work with the thread that asks for it, and the copies of the picture that its
/// unclipped bands paint on. A renderer's own: it makes the team, hands it down to the layers in its frame and ends it,
/// so that a paint after a pause waits for no thread to start. Threads of its own rather than those of Qt's pool, so
/// that a container's work there never holds up a paint, nor a paint the container.
///
/// What waits for what:
/// - A helper waits for a call: `run` and `expect` put the work into the slots of the helpers it needs, each slot a
///   helper's own, then move `generation_` on, which wakes all that sleep; those whose slot is empty sleep again. A
///   helper that has left work, or has been called ahead of it, looks at its slot for half a millisecond, for a
///   picture's pieces mostly follow one another more closely and a sleeping thread takes a good part of a small piece
///   to wake; then it sleeps in `generation_.wait`.
/// - The asking thread waits for the items: once it has taken the last item it waits until every item that has been
///   taken is done, looking for half a millisecond before it sleeps in `Work::done.wait`. It does not wait for a
///   helper that has not come yet: that one finds no item left when it comes. So `run` ends as soon as the last item is
///   done, and the work lives on only for the helpers that still hold it.
/// - Nothing else waits. The team does one piece of work at a time: work asked for while it is busy, whether by an
///   item of its own or by another thread, runs on the thread that asks for it, and a call ahead while it is busy is
///   dropped.
class PaintingTeam {
public:
    explicit PaintingTeam(PaintingLimits limits = {});
    /// Once every helper has ended, which it does when it has left its work.
    ~PaintingTeam();
    PaintingTeam(const PaintingTeam&) = delete;
    PaintingTeam& operator=(const PaintingTeam&) = delete;

    /// As many as the limits give, but for those that could not be started.
    int threads() const { return int(helpers_.size()) + 1; }
    PictureCopies& pictureCopies() { return copies_; }

    /// Runs `task` for each of 0 up to `count` on this thread and on the first `takers` - 1 helpers, which take the
    /// items in turn as they finish, and returns once every item is done. `taker` is 0 on this thread and 1 onwards on
    /// the helpers, and so less than `takers`. Always the first helpers: the letters that a thread's fonts hold depend
    /// on all that it has written before, and so the pixels of those it writes next, so the same threads write a
    /// picture's texts however many more there are. Where an item throws, on any of the threads, no item starts after
    /// it, and the first throw goes on from here once every item that had started is done.
    void run(int count, int takers, const std::function<void(int item, int taker)>& task);
    /// The same where it does not matter which thread runs an item, with as many takers as the team has threads. For
    /// the work that comes before a paint: each item may only read what it shares, and writes only what is its own.
    void share(int count, const std::function<void(int item)>& task);

    /// Calls the helpers that work for `takers` will need, where it is soon to come: they look for it as they do after
    /// a piece, and sleep again if it does not come.
    void expect(int takers);

private:
    struct Work;

    struct Slot;

    /// Hands `work` to the first helpers that it needs and wakes those that sleep.
    void call(Work& work);
    void help(int index);
    /// Takes the work's items in turn until none is left, as `taker`.
    void take(Work& work, int taker);
    /// Runs the task's item, or fails as the limits say.
    void runItem(const std::function<void(int, int)>& task, int item, int taker);

    /// Counts down the items that are to fail.
    std::atomic<int> failing_;
    PictureCopies copies_;

    /// Whether the team does a piece of work, or calls ahead of one. Set by the thread that asks, which alone calls.
    std::atomic<bool> busy_{false};
    /// Moved on by each call and by the team's end, and waited on by the helpers between calls.
    std::atomic<std::uint32_t> generation_{0};
    std::atomic<bool> ending_{false};

    /// One for each helper, which only its helper and the thread that calls touch.
    std::unique_ptr<Slot[]> slots_;
    std::vector<std::thread> helpers_;
};

} // namespace cartavel
