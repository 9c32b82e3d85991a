/*
 * Plays the auditor's part for the forms under test, handing out arranged answers, file names and
 * window visits from queues and recording what the forms asked for. Each queue is used from the
 * front, and an empty one yields a default, so a test arranges just what differs from that. Modal
 * windows run synchronously here: the visit works in the window, and the caller gets control back
 * once it is closed.
 */
#include "tests/ordavo/support/scripted_desktop.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace ordavo {
namespace {

template <class Item>
Item takeFirst(std::deque<Item>& items, Item otherwise) {
    // `otherwise` leaves the queue untouched, so later arrangements still apply.
    if (items.empty())
        return otherwise;
    Item first = std::move(items.front());
    items.pop_front();
    return first;
}

} // namespace

ScriptedDesktop::~ScriptedDesktop() {
    // A visit left over means that its checks never ran, which would otherwise pass unnoticed.
    EXPECT_TRUE(visits.empty()) << "A window that the test expected never opened. Messages: "
                                << qPrintable(messages.join('|'));
}

Answer ScriptedDesktop::show(QWidget*, const Message& message) {
    messages << message.text;
    titles << message.title;
    if (beforeAnswering)
        beforeAnswering();
    // A plain message takes nothing from `answers`, so a test need not arrange an answer for it.
    if (message.buttons == Message::Buttons::Ok)
        return Answer::Ok;
    return takeFirst(answers, message.buttons == Message::Buttons::AbortRetryIgnore ? Answer::Ignore
                              : message.buttons == Message::Buttons::RetryCancel    ? Answer::Cancel
                              : message.buttons == Message::Buttons::OkCancel       ? Answer::Ok
                                                                                    : Answer::Yes);
}

void ScriptedDesktop::runModal(QDialog& window) {
    windows << window.windowTitle();
    activate(window);
    // The visit leaves the queue before it runs, so a window opened from within it takes the next
    // one.
    if (const auto visit = takeFirst(visits, {}))
        visit(window);
    if (window.isVisible())
        window.done(QDialog::Rejected);
    // Gives the keyboard back to the window below, where the test's next keys must go.
    if (QWidget* beneath = window.parentWidget(); beneath && beneath->isVisible())
        activate(*beneath->window());
}

bool ScriptedDesktop::open(const QUrl& url) {
    opened << url;
    return true;
}

bool ScriptedDesktop::openTogether(const QStringList& files) {
    together << files;
    for (const QString& file : files)
        opened << QUrl::fromLocalFile(file);
    return true;
}

bool ScriptedDesktop::start(const QString& program, const QStringList& arguments) {
    started << (QStringList(program) + arguments).join(' ');
    return true;
}

QString ScriptedDesktop::nextFile() {
    return takeFirst(files, {});
}

void activate(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
}

} // namespace ordavo
