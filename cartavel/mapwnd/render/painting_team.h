#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cartavel {

/// Threads that share a picture's work with the thread that asks for it. Between pieces of work they sleep, and the
/// asking thread starts on the work itself while they wake.
class PaintingTeam {
public:
    explicit PaintingTeam(int helpers);
    ~PaintingTeam();
    PaintingTeam(const PaintingTeam&) = delete;
    PaintingTeam& operator=(const PaintingTeam&) = delete;

    /// Runs `task` for 0 up to `count` on this thread and up to `takers` - 1 helpers, which take the items in turn as
    /// they finish, and waits for all of them. With `sameHelpers`, those are the first `takers` - 1 helpers, whoever
    /// else is awake: the letters that a thread's fonts hold depend on all that it has written before, and so the
    /// pixels of those it writes next, so the same threads write a picture's texts however many more there are.
    /// Where an item throws, on any of the threads, no item starts after it, and the first throw goes on from here
    /// once no thread runs `task` any more.
    void run(int count, int takers, const std::function<void(int)>& task, bool sameHelpers);

private:
    struct Work;

    void help(int index);
    static void take(Work& work);

    std::mutex mutex_;
    /// A helper wakes on this for new work or the end, the asking thread for the last helper to leave its work.
    std::condition_variable wake_;
    std::condition_variable left_;
    /// Guarded by the mutex: the work in hand, if any, and how many pieces have been given out.
    Work* work_ = nullptr;
    unsigned published_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

} // namespace cartavel
