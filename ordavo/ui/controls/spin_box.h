#pragma once

#include "ordavo/ui/controls/editor.h"

#include <QSpinBox>

namespace ordavo {

/// A small whole number with arrows. Every step, and every digit typed, is handed over at once.
class SpinBox : public BoundWidget<QSpinBox> {
public:
    SpinBox(WorkForm& form, Binding binding, int least, int most);

protected:
    void display(const Value& value) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace ordavo
