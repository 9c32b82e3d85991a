#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace cartavel {

/// Threads that share a picture's work with the thread that asks for it. Each sleeps on a condition variable of its
/// own until there is work, so that between pictures they take none of the machine's time; one that has left a piece
/// looks for the next for half a millisecond first, for a picture's pieces mostly follow one another more closely, and
/// a sleeping thread takes a good part of a small piece to wake. The asking thread wakes two of those that sleep and
/// starts on the work, and each that comes wakes two more; those that have not come by the time every item is taken
/// are not waited for.
class PaintingTeam {
public:
    explicit PaintingTeam(int helpers);
    ~PaintingTeam();
    PaintingTeam(const PaintingTeam&) = delete;
    PaintingTeam& operator=(const PaintingTeam&) = delete;

    /// Runs `task` for 0 up to `count` on this thread and the first `takers` - 1 helpers, which take the items in turn
    /// as they finish, and waits for all of them. Always the first: the letters that a thread's fonts hold depend on
    /// all that it has written before, and so the pixels of those it writes next, so the same threads write a picture's
    /// texts however many more there are. Where an item throws, on any of the threads, no item starts after it, and the
    /// first throw goes on from here once no thread runs `task` any more. Work asked for by an item runs on its thread,
    /// and so does work that another thread asks for while the team works for one.
    void run(int count, int takers, const std::function<void(int)>& task);

    /// Wakes the helpers that work for `takers` will need, where it is soon to come: those that wake look for it as
    /// they do after a piece, and sleep again if it does not come. Within an item, whose work runs on its own thread,
    /// it wakes none.
    void expect(int takers);

private:
    struct Work;
    struct Helper;

    /// Wakes the helpers from `first` on that a thread that has come wakes, of the first `helpers`.
    void wake(int first, int helpers);
    /// Wakes `helper` if it sleeps.
    static void rouse(Helper& helper);
    void help(int index);
    static void take(Work& work);

    std::vector<std::unique_ptr<Helper>> helpers_;
    /// How many helpers the work that is handed out or expected needs.
    std::atomic<int> wanted_{0};
    /// Held by the thread whose work the helpers have.
    std::mutex asking_;
    /// The asking thread waits on this for the last helper to leave its work.
    std::mutex leaving_;
    std::condition_variable left_;
};

} // namespace cartavel
