#include "cartavel/control/module.h"
#include "cartavel/host/host.h"

#include <QApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <deque>
#include <iostream>
#include <optional>

#include <poll.h>
#include <unistd.h>

namespace {

constexpr char usage[] = R"(Usage: cartavel-host [--reference]

Owns one map control. Reads one JSON request a line and writes one JSON answer a line, until the input ends:
  {"member":"DataPath","put":"build/map"}
  {"member":"Initialize"}
  {"member":"SetTripLocZipCode","args":[1,"66101"]}

  --reference  print every member, event and enumeration instead
)";

void useOffscreenWithoutDisplay() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb;offscreen");
}

/// The lines of the standard input, read as they arrive.
class InputLines {
public:
    /// Reads what has arrived, or waits for it. False once the input has ended.
    bool take(bool wait) {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
        if (ended_ || poll(&input, 1, wait ? -1 : 0) <= 0)
            return !ended_;
        std::array<char, 65536> chunk;
        const ssize_t size = read(STDIN_FILENO, chunk.data(), chunk.size());
        if (size < 0) {
            ended_ = errno != EINTR && errno != EAGAIN;
            return !ended_;
        }
        QByteArrayList lines = unread_.append(chunk.data(), size).split('\n');
        unread_ = lines.takeLast();
        if (size == 0 && !unread_.isEmpty())
            lines.append(std::exchange(unread_, {}));
        whole_.insert(whole_.end(), lines.begin(), lines.end());
        ended_ = size == 0;
        return !ended_;
    }

    std::optional<QByteArray> next() {
        if (whole_.empty())
            return std::nullopt;
        QByteArray line = whole_.front();
        whole_.pop_front();
        return line;
    }

    /// For an event that waits for its answer.
    std::optional<QByteArray> waitForNext() {
        while (whole_.empty() && take(true)) {
        }
        return next();
    }

private:
    std::deque<QByteArray> whole_;
    QByteArray unread_;
    bool ended_ = false;
};

void writeLine(const QByteArray& line) {
    std::cout << line.constData() << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view option = argv[1];
        const bool known = option == "--reference" || option == "--help";
        (known ? std::cout : std::cerr) << (option == "--reference" ? cartavel::memberReference().toStdString()
                                                                    : usage);
        return known ? 0 : 2;
    }

    useOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    InputLines input;
    cartavel::Host host({[&] { return input.waitForNext(); }, writeLine});

    // The input is watched from the event loop, so that the window stays alive between requests. An event that
    // waits for its return reads on while it fires, and the requests that it answers meanwhile run the event loop.
    QSocketNotifier arrival(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&arrival, &QSocketNotifier::activated, [&] {
        if (host.handingOver())
            return;
        arrival.setEnabled(false);
        const bool open = input.take(false);
        while (const std::optional<QByteArray> line = input.next())
            writeLine(host.answer(*line));
        if (open)
            arrival.setEnabled(true);
        else
            QApplication::exit();
    });
    return QApplication::exec();
}
