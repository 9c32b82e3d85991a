#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace cartavel {

/// Threads that share a picture's work with the thread that asks for it. Between pieces of work they sleep, each on a
/// condition variable of its own, so that those a piece needs wake at once without waiting on one another. The asking
/// thread wakes two and starts on the work, and each that comes wakes two more; those that have not come by the time
/// every item is taken are not waited for.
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

private:
    struct Work;
    struct Helper;

    /// Wakes the helpers from `first` on that a thread that has come to the work wakes, of the first `helpers`.
    void wake(int first, int helpers);
    void help(int index);
    static void take(Work& work);

    std::vector<std::unique_ptr<Helper>> helpers_;
    /// Held by the thread whose work the helpers have.
    std::mutex asking_;
    /// The asking thread waits on this for the last helper to leave its work.
    std::mutex leaving_;
    std::condition_variable left_;
};

} // namespace cartavel
