/*
 * Checks that a modal message closes a notice still on screen, by listing the visible top-level
 * windows while the message is open.
 */
#include "ordavo/ui/desktop.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace ordavo {
namespace {

TEST(DesktopMessages, AMessageClosesThePassingNoticeThatWouldCoverIt) {
    Desktop desktop;
    desktop.notice("Error - problem creating ZIP file");
    // Starts true, so the test also fails if the timer below never runs.
    bool noticeShown = true;
    QTimer::singleShot(0, [&] {
        noticeShown = std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
            return qobject_cast<const QLabel*>(window) && window->isVisible();
        });
        QApplication::activeModalWidget()->close();
    });
    desktop.show(nullptr, {.text = "Zip is canceled, check for invalid character."});
    EXPECT_FALSE(noticeShown);
}

} // namespace
} // namespace ordavo
