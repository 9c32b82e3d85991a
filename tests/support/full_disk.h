#pragma once

#include <csignal>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace full_disk {

/// Runs `work` in a child process whose files may grow to `room` bytes and no further, as on a disk that is nearly
/// full, and gives what it threw, or nothing when it returned. A write past the room fails as on a full disk.
inline std::optional<std::string> failureOf(rlim_t room, const std::function<void()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe to the child";
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{room, room};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string failure;
        try {
            work();
        } catch (const std::exception& error) {
            failure = error.what();
            failure = failure.empty() ? "?" : failure;
        }
        std::ignore = ::write(pipe[1], failure.data(), failure.size());
        _exit(0);
    }
    ::close(pipe[1]);
    std::string failure;
    char chunk[512];
    for (ssize_t size; (size = ::read(pipe[0], chunk, sizeof chunk)) > 0;)
        failure.append(chunk, size_t(size));
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child ended with status " + std::to_string(status);
    return failure.empty() ? std::nullopt : std::optional(failure);
}

/// While it lives, no file that this process writes can grow past the room, as on a disk that is nearly full. For work
/// that shows a window, which the child of failureOf cannot do once this process has started its painting threads.
class Room {
public:
    explicit Room(rlim_t room) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{room, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~Room() { setrlimit(RLIMIT_FSIZE, &before_); }
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

private:
    rlimit before_{};
};

} // namespace full_disk
