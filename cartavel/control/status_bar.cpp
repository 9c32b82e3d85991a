/*
 * Lays out a fixed-height strip of labels, one for each pane. `samples`, `panes_` and StatusPane
 * share one order, since a pane's number is the index into both arrays. Callers then change a
 * pane's text or hide the value pane without affecting the measured widths.
 */
#include "cartavel/control/status_bar.h"

#include "cartavel/mapwnd/map_window.h"

#include <QLabel>

namespace cartavel {
namespace {

constexpr int barHeight = 20;
constexpr int paneIndent = 4;
/// Each pane is as wide as its sample, with a digit to spare for a longitude beyond 100.
constexpr std::array samples{"Calculating Gradient Map...999%", "Value:  5.5555", "Lat:  -55.555555",
                             "Lon:  -55.555555"};

} // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    setFixedHeight(barHeight);
    for (std::size_t index = 0; index < panes_.size(); ++index) {
        QLabel* pane = panes_[index] = new QLabel(this);
        pane->setTextFormat(Qt::PlainText);
        pane->setIndent(paneIndent);
        if (StatusPane(index) == StatusPane::activity) {
            // This pane takes the spare width, and ignoring its size hint keeps a long message
            // from widening the bar.
            pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            addPermanentWidget(pane, 1);
        } else {
            // The label indents its text, so room for the indent is added twice, 8 pixels in all.
            pane->setFixedWidth(fontMetrics().horizontalAdvance(QString(samples[index]) + '5') + 2 * paneIndent);
            addPermanentWidget(pane);
        }
    }
    setPaneText(StatusPane::activity, "Idle");
    showValuePane(false);
}

void StatusBar::setPaneText(StatusPane pane, const QString& text) {
    panes_[std::size_t(pane)]->setText(text);
}

void StatusBar::showValuePane(bool shown) {
    panes_[std::size_t(StatusPane::value)]->setVisible(shown);
}

} // namespace cartavel
