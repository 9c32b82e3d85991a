#include "cartavel/mapwnd/render/painting_team.h"

namespace cartavel {
namespace {

/// How long a helper looks for more work before it sleeps: longer than the pauses between the layers of a picture.
constexpr auto keepLooking = std::chrono::milliseconds(8);

} // namespace

/// One piece of work. A helper that comes late still holds it, and finds no item left.
struct PaintingTeam::Work {
    int count;
    int takers;
    const std::function<void(int)>* task;
    bool sameHelpers;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<int> joined{1};
};

PaintingTeam::PaintingTeam(int helpers) {
    for (int helper = 0; helper < helpers; ++helper)
        helpers_.emplace_back([this, helper] { help(helper); });
}

PaintingTeam::~PaintingTeam() {
    stopping_ = true;
    ++published_;
    published_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
}

void PaintingTeam::take(Work& work) {
    for (int item; (item = work.next++) < work.count;) {
        (*work.task)(item);
        if (++work.done == work.count)
            work.done.notify_all();
    }
}

void PaintingTeam::help(int index) {
    for (unsigned seen = published_.load(); !stopping_;) {
        const auto until = std::chrono::steady_clock::now() + keepLooking;
        while (published_.load() == seen && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        published_.wait(seen);
        seen = published_.load();
        std::shared_ptr<Work> work;
        {
            const std::lock_guard lock(mutex_);
            work = work_;
        }
        if (work && (work->sameHelpers ? index + 1 < work->takers : work->joined++ < work->takers))
            take(*work);
    }
}

void PaintingTeam::run(int count, int takers, const std::function<void(int)>& task, bool sameHelpers) {
    auto work = std::make_shared<Work>(count, takers, &task, sameHelpers);
    {
        const std::lock_guard lock(mutex_);
        work_ = work;
    }
    ++published_;
    published_.notify_all();
    take(*work);
    for (int done; (done = work->done.load()) < count;)
        work->done.wait(done);
}

} // namespace cartavel
