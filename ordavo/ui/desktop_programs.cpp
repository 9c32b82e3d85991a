/*
 * Turns a desktop entry's command line and a list of files into program starts, and runs these one
 * after another. When nothing is queued, start() launches the first at once and leaves the rest to
 * a Waiter, which polls with a timer and so needs a running event loop. The Waiter belongs to the
 * application and may outlive its OneAtATime; the two are linked through waiter_, and whichever
 * ends first must undo that link.
 */
#include "ordavo/ui/desktop_programs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <deque>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace ordavo {
namespace {

/// Splits a command line as the desktop entry format quotes it: double quotes, in which a backslash escapes.
QStringList splitCommand(const QString& exec) {
    QStringList words;
    QString word;
    bool quoted = false;
    // Kept apart from word, which may be empty inside a word: a pair of quotes with nothing
    // between them still gives an empty argument.
    bool inWord = false;
    for (qsizetype at = 0; at < exec.size(); ++at) {
        const QChar symbol = exec[at];
        if (quoted && symbol == u'\\' && at + 1 < exec.size()) {
            word += exec[++at];
        } else if (symbol == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if (symbol.isSpace() && !quoted) {
            if (std::exchange(inWord, false))
                words << std::exchange(word, {});
        } else {
            word += symbol;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

QString asUrl(const QString& file) {
    return QUrl::fromLocalFile(file).toString();
}

} // namespace

std::vector<Launch> launchesOf(const QString& exec, const QStringList& files) {
    QStringList words = splitCommand(exec);
    if (words.isEmpty() || files.isEmpty())
        return {};
    const bool takesSeveral = words.contains("%F") || words.contains("%U");
    const bool takesOne = words.contains("%f") || words.contains("%u");
    if (!takesSeveral && !takesOne)
        words << "%f"; // A program that names no files is given one, as the desktop's own opener does.

    const auto expanded = [&](const QStringList& given) {
        Launch launch;
        for (const QString& word : std::as_const(words)) {
            if (word == "%F")
                launch.arguments << given;
            else if (word == "%U")
                for (const QString& file : given)
                    launch.arguments << asUrl(file);
            else if (word == "%f")
                launch.arguments << given.value(0);
            else if (word == "%u")
                launch.arguments << asUrl(given.value(0));
            else if (!QStringList{"%i", "%c", "%k"}.contains(word))
                launch.arguments << QString(word).replace("%%", "%");
        }
        // There is always a first element: words holds at least one file code by now, and files is
        // not empty.
        launch.program = launch.arguments.takeFirst();
        return launch;
    };
    // With two files, "calc %F" gives one start with both, "calc %f" two starts with one each.
    if (takesSeveral)
        return {expanded(files)};
    std::vector<Launch> launches;
    for (const QString& file : files)
        launches.push_back(expanded({file}));
    return launches;
}

QString desktopCommandFor(const QString& mimeType) {
    QProcess query;
    query.start("xdg-mime", {"query", "default", mimeType});
    // Blocks the caller for up to five seconds. A query that could not be started ends here as
    // well.
    if (!query.waitForFinished(5000) || query.exitCode() != 0)
        return {};
    const QString entry = QString::fromUtf8(query.readAllStandardOutput()).trimmed().section(';', 0, 0);
    const QString path =
        entry.isEmpty() ? QString() : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    // Only the main group counts, since an entry may hold further groups, for its actions, with
    // Exec lines of their own.
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.startsWith("Exec="))
            return line.mid(5);
    }
    return {};
}

/// Lives on its own until the last of its programs has opened, so that the caller need not wait.
class OneAtATime::Waiter : public QObject {
public:
    Waiter(std::chrono::milliseconds settling, Waiter*& slot)
        : QObject(QCoreApplication::instance()), settling_(settling), slot_(&slot) {
        connect(&poll_, &QTimer::timeout, this, &Waiter::check);
        poll_.start(std::chrono::milliseconds(50));
    }
    ~Waiter() override {
        if (slot_)
            *slot_ = nullptr;
    }

    void forget() { slot_ = nullptr; }
    // A tick that comes before the deletion finds nothing waiting and no slot, so it starts
    // nothing and writes nowhere.
    void giveUp() {
        waiting_.clear();
        forget();
        deleteLater();
    }
    void add(std::vector<Launch> launches) { waiting_.insert(waiting_.end(), launches.begin(), launches.end()); }

    /// Starts the next one unless one is still opening. False when it could not be started.
    bool startNext() {
        if (opening())
            return true;
        // slot_ is emptied along with the pointer it leads to, because the destructor runs later
        // and would otherwise clear the pointer to a waiter made in the meantime.
        if (waiting_.empty()) {
            // Done: the next run makes a waiter of its own.
            if (slot_)
                *std::exchange(slot_, nullptr) = nullptr;
            poll_.stop();
            deleteLater();
            return true;
        }
        const Launch launch = waiting_.front();
        waiting_.pop_front();
        opened_ = QDeadlineTimer(settling_);
        return QProcess::startDetached(launch.program, launch.arguments, {}, &pid_);
    }

private:
    // Ends with the process or with the deadline, whichever comes first. With a settling time of
    // eight seconds, a program that hands its files over and exits after one second lets the next
    // start at the following tick.
    bool opening() const {
        if (pid_ <= 0 || opened_.hasExpired())
            return false;
#ifdef Q_OS_UNIX
        // Signal 0 is not delivered; the call only tells whether the process can be reached.
        return ::kill(pid_t(pid_), 0) == 0;
#else
        return true;
#endif
    }
    void check() {
        if (!opening())
            startNext();
    }

    std::chrono::milliseconds settling_;
    Waiter** slot_;
    std::deque<Launch> waiting_;
    QTimer poll_;
    QDeadlineTimer opened_;
    qint64 pid_ = 0;
};

OneAtATime::~OneAtATime() {
    if (waiter_)
        waiter_->forget();
}

bool OneAtATime::start(std::vector<Launch> launches) {
    if (launches.empty())
        return true;
    if (QStandardPaths::findExecutable(launches.front().program).isEmpty())
        return false;
    // While a waiter exists, new launches join its queue and start in turn. Only without one is
    // the first launch started here, so only then can a failed start be reported.
    const bool idle = waiter_ == nullptr;
    if (idle)
        waiter_ = new Waiter(settling_, waiter_);
    waiter_->add(std::move(launches));
    if (!idle || waiter_->startNext())
        return true;
    std::exchange(waiter_, nullptr)->giveUp();
    return false;
}

} // namespace ordavo
