/*
 * Hands each change of the number to choose(), while display() blocks signals so that showing a
 * value is not taken for choosing one.
 */
#include "ordavo/ui/controls/spin_box.h"

#include <QWheelEvent>

namespace ordavo {

SpinBox::SpinBox(WorkForm& form, Binding binding, int least, int most) : BoundWidget(form, std::move(binding)) {
    // Set before connecting: a range of 1 to 12 moves the initial 0 to 1, which must not be handed
    // over.
    setRange(least, most);
    setAlignment(Qt::AlignRight);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QSpinBox::valueChanged, this, [this](int number) { choose(number); });
}

void SpinBox::display(const Value& value) {
    const QSignalBlocker notChosen(this);
    if (value.number() != QSpinBox::value())
        setValue(value.number().toInt());
}

void SpinBox::wheelEvent(QWheelEvent* event) {
    event->ignore(); // Scrolling past it must not change a figure.
}

} // namespace ordavo
