#pragma once

#include <QStringList>

#include <chrono>
#include <vector>

namespace ordavo {

/// A program to start, with its arguments.
struct Launch {
    QString program;
    QStringList arguments;

    bool operator==(const Launch&) const = default;
};

/// What a desktop entry's command line `exec` starts for these files: one start for them all where it takes several,
/// one for each file where it takes one.
std::vector<Launch> launchesOf(const QString& exec, const QStringList& files);

/// The command line of the program that the desktop opens files of this type with; empty when it names none.
QString desktopCommandFor(const QString& mimeType);

/// Starts programs one at a time: each once the one before has opened, that is once it has handed its files on to a
/// program that was running and ended, or has run for `settling`, long enough to take the next files itself.
class OneAtATime {
public:
    explicit OneAtATime(std::chrono::milliseconds settling) : settling_(settling) {}
    OneAtATime(const OneAtATime&) = delete;
    ~OneAtATime();

    /// False, starting none of them, when the first cannot be found or started.
    bool start(std::vector<Launch> launches);

private:
    class Waiter;

    std::chrono::milliseconds settling_;
    Waiter* waiter_ = nullptr;
};

} // namespace ordavo
