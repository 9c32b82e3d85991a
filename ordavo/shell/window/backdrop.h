#pragma once

#include <QWidget>

namespace ordavo {
struct Context;
}

namespace ordavo::shell {

/// What fills the main window behind the forms: the current audit, or how to choose one.
class Backdrop : public QWidget {
public:
    explicit Backdrop(const Context& context) : context_(context) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Context& context_;
};

} // namespace ordavo::shell
