#include "cartavel/control/module.h"
#include "cartavel/host/host.h"

#include <QApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <iostream>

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

/// Answers the lines that have arrived whole, and keeps the rest in `unread`. False when the input has ended.
bool serve(cartavel::Host& host, QByteArray& unread) {
    std::array<char, 65536> chunk;
    const ssize_t size = read(STDIN_FILENO, chunk.data(), chunk.size());
    if (size < 0)
        return errno == EINTR || errno == EAGAIN;

    QByteArrayList lines = unread.append(chunk.data(), size).split('\n');
    unread = lines.takeLast();
    if (size == 0 && !unread.isEmpty())
        lines.append(unread);
    for (const QByteArray& line : lines)
        std::cout << host.answer(line).constData() << std::endl;
    return size > 0;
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
    cartavel::Host host;

    // The input is watched from the event loop, so that the window stays alive between requests.
    QByteArray unread;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        input.setEnabled(false);
        if (serve(host, unread))
            input.setEnabled(true);
        else
            QApplication::exit();
    });
    return QApplication::exec();
}
