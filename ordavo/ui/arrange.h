#pragma once

#include <QBoxLayout>
#include <QTabWidget>

#include <variant>

// Layouts written as they look: arrange(this, {row({list, details}), bar}).

namespace ordavo {

class WorkForm;

/// Empty room that takes up whatever is left.
struct Stretch {};
constexpr Stretch stretch;

/// A widget or a nested layout; `{grid, 1}` gives it a share of the spare room.
struct Placed {
    Placed(QWidget* widget, int share = 0) : item(widget), share(share) {}
    Placed(QLayout* layout, int share = 0) : item(layout), share(share) {}
    Placed(Stretch) : item(stretch), share(1) {}
    std::variant<QWidget*, QLayout*, Stretch> item;
    int share;
};
using Placements = std::initializer_list<Placed>;

QBoxLayout* row(Placements items);
QBoxLayout* column(Placements items);
/// Fills a form or a page from top to bottom.
void arrange(QWidget* container, Placements items);
/// A framed box with a title.
QWidget* titled(const QString& title, Placements items);
/// Plain text, which wraps when it is long.
QWidget* caption(const QString& text);

/// A page frame. Bringing a page to the front refreshes the form.
class Pages : public QTabWidget {
public:
    explicit Pages(WorkForm& form);

    /// `activated` runs whenever the page comes to the front.
    QWidget* addPage(const QString& title, Placements items, std::function<void()> activated = {});

private:
    std::vector<std::function<void()>> activations_;
};

/// The controls that take the focus, in the order in which the form's layouts hold them: its tab order.
QWidgetList tabStops(QWidget& form);

} // namespace ordavo
