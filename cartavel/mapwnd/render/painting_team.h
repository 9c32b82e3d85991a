#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace cartavel {

/// Threads that share a picture's work with the thread that asks for it. A sleeping thread can take a good part of a
/// millisecond to wake, and the layers of one picture follow each other closely: after each piece of work the threads
/// keep looking for the next for a moment before they sleep.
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
    void run(int count, int takers, const std::function<void(int)>& task, bool sameHelpers);

private:
    struct Work;

    void help(int index);
    static void take(Work& work);

    std::mutex mutex_;
    std::shared_ptr<Work> work_;
    std::atomic<unsigned> published_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> helpers_;
};

} // namespace cartavel
