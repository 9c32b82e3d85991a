#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

namespace cartavel {

enum class StatusPane;

/// The strip under the map: what the control is doing, and the value and position under the mouse.
class StatusBar : public QStatusBar {
public:
    explicit StatusBar(QWidget* parent);

    void setPaneText(StatusPane pane, const QString& text);
    void showValuePane(bool shown);

private:
    std::array<QLabel*, 4> panes_{};
};

} // namespace cartavel
