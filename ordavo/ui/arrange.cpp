/*
 * Builds Qt layouts from nested lists of widgets and walks the finished layouts again to find the
 * tab order. The builders share one routine that adds the items in the order given, and the walk
 * follows that same order, so the way a form is written also decides how Tab moves through it.
 * `Pages` adds a tab frame that runs a page's action through the form's `attempt`.
 */
#include "ordavo/ui/arrange.h"

#include "ordavo/ui/grid/grid.h"
#include "ordavo/ui/work_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>

namespace ordavo {
namespace {

QBoxLayout* filled(QBoxLayout* layout, Placements items) {
    layout->setSpacing(8);
    for (const auto& [item, share] : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item))
            layout->addWidget(*widget, share);
        else if (const auto* nested = std::get_if<QLayout*>(&item))
            layout->addLayout(*nested, share);
        else
            layout->addStretch(share);
    }
    return layout;
}

// Declared ahead because the two overloads call each other: layouts hold widgets, and widgets hold
// layouts.
void collectTabStops(QWidget& widget, QWidgetList& stops);

void collectTabStops(QLayout& layout, QWidgetList& stops) {
    for (int index = 0; index < layout.count(); ++index) {
        // An item that is neither widget nor layout is a stretch and has no stop.
        if (QWidget* widget = layout.itemAt(index)->widget())
            collectTabStops(*widget, stops);
        else if (QLayout* nested = layout.itemAt(index)->layout())
            collectTabStops(*nested, stops);
    }
}

void collectTabStops(QWidget& widget, QWidgetList& stops) {
    if (auto* pages = qobject_cast<QTabWidget*>(&widget)) {
        // The tab bar comes before the contents of its pages, and pages not in front are walked as
        // well.
        stops << pages->tabBar();
        for (int page = 0; page < pages->count(); ++page)
            collectTabStops(*pages->widget(page), stops);
    } else if (auto* splitter = qobject_cast<QSplitter*>(&widget)) {
        for (int pane = 0; pane < splitter->count(); ++pane)
            collectTabStops(*splitter->widget(pane), stops);
    } else if (auto* scrolled = qobject_cast<QScrollArea*>(&widget); scrolled && scrolled->widget()) {
        collectTabStops(*scrolled->widget(), stops);
    } else if (widget.layout()) {
        // A widget with a layout is taken as a container: its contents become stops, but it does
        // not itself, whatever its focus policy.
        collectTabStops(*widget.layout(), stops);
    } else if (widget.focusPolicy() != Qt::NoFocus) {
        stops << &widget;
        if (const auto* grid = dynamic_cast<const Grid*>(&widget))
            stops << grid->totalBoxes();
    }
}

} // namespace

QBoxLayout* row(Placements items) {
    return filled(new QHBoxLayout, items);
}

QBoxLayout* column(Placements items) {
    return filled(new QVBoxLayout, items);
}

void arrange(QWidget* container, Placements items) {
    // The container must not have a layout yet, as Qt refuses a second one. Only this outer layout
    // sets margins here; rows and columns nested in it keep their own.
    filled(new QVBoxLayout(container), items)->setContentsMargins(10, 10, 10, 10);
}

QWidget* titled(const QString& title, Placements items) {
    auto* box = new QGroupBox(title);
    arrange(box, items);
    return box;
}

QWidget* caption(const QString& text) {
    // A text of 60 characters stays on one line, one of 61 may wrap.
    constexpr int longestUnwrapped = 60;
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(text.size() > longestUnwrapped);
    return label;
}

Pages::Pages(WorkForm& form) : QTabWidget(&form) {
    setUsesScrollButtons(false);
    connect(this, &QTabWidget::currentChanged, &form, [this, &form](int page) {
        // Adding the first tab signals a change before `addPage` has stored its action, which the
        // size check catches. A page without an action still goes through `attempt`, with one that
        // does nothing.
        if (page >= 0 && page < int(activations_.size()) && form.isVisible())
            form.attempt(activations_[page] ? activations_[page] : [] {});
    });
}

QWidget* Pages::addPage(const QString& title, Placements items, std::function<void()> activated) {
    auto* page = new QWidget;
    arrange(page, items);
    addTab(page, title);
    // An empty action is stored too, since actions are found by page index. Pages must therefore
    // be added through here and keep their order.
    activations_.push_back(std::move(activated));
    return page;
}

QWidgetList tabStops(QWidget& form) {
    QWidgetList stops;
    collectTabStops(form, stops);
    return stops;
}

} // namespace ordavo
