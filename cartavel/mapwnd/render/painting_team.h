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
    /// they finish, and waits for all of them.
    void run(int count, int takers, const std::function<void(int)>& task);

private:
    struct Work;

    void help();
    static void take(Work& work);

    std::mutex mutex_;
    std::shared_ptr<Work> work_;
    std::atomic<unsigned> published_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> helpers_;
};

} // namespace cartavel
