/*
 * Lets the auditor pick one place from the rows of `citylookup`, in one window through a search
 * box that also drives the list, in the other from the list alone. Both build the same grid, and
 * in both the choice is the row the cursor stands on when the window is accepted. The first window
 * hands its result back through that position, the second copies the city into a context variable.
 */
#include "ordavo/survey/forms/map/place_lists.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/grid/grid.h"

#include <QApplication>
#include <QKeyEvent>

namespace ordavo::survey {
namespace {

Grid* candidateList(WorkForm& form, Cursor& candidates, const Action& choose) {
    auto* list = new Grid(form, candidates,
                          {{.heading = "Leg", .field = "countx", .mask = "99999", .width = 4},
                           {.heading = "City", .field = "cityx", .width = 24},
                           {"State", "statex"},
                           {"Zip", "zipx"},
                           {.heading = "County", .field = "countyx", .width = 18}});
    return list->onActivate(choose);
}

} // namespace

// The members are set up in the order the header declares them: the cursor is borrowed first, its
// current city then gives the first letter, and the box is bound to that variable. With "Dayton"
// as the current row the box starts with "D".
PlaceLookupForm::PlaceLookupForm(const Opening& opening)
    : WorkForm(opening, "Lookup"), searched_(candidates_.current().text("cityx").left(1)),
      searchBox_(new SearchBox(*this, bindVariable(field::text("search", 60), searched_), candidates_, "cityx")),
      list_(candidateList(*this, candidates_, [this] { select(); })) {
    setMovable(true);
    // Puts `eventFilter` in front of the box, which has the focus and would otherwise keep the
    // arrow and Enter keys from the list.
    searchBox_->installEventFilter(this);
    // The trip map's own search box, of the older kind: typing goes on after the first letter, and it is never yellow.
    searchBox_->keepTextOnEntry();
    searchBox_->withoutFocusColour();
    arrange(this, {row({caption("City"), {searchBox_, 1}}),
                   {list_, 1},
                   row({stretch, new Button(*this, "&Select", [this] { select(); }), closeButton(*this)})});
}

bool PlaceLookupForm::start() {
    searchBox_->focus();
    return true;
}

bool PlaceLookupForm::eventFilter(QObject* watched, QEvent* event) {
    // The list is worked from the search box, so that a place is chosen without leaving the keys.
    switch (event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0) {
    case Qt::Key_Return:
    case Qt::Key_Enter: attempt([this] { select(); }); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // A pending entry is written before the list gets the key. Returning true then keeps the
        // box from handling the same key as well.
        writebuffer();
        QApplication::sendEvent(list_, event);
        return true;
    default: return WorkForm::eventFilter(watched, event);
    }
}

void PlaceLookupForm::select() {
    if (!candidates_.hasCurrent())
        inform("No record to select. Process canceled.", "Please note...");
    accept();
}

CityLookupForm::CityLookupForm(const Opening& opening) : WorkForm(opening, "City Look Up") {
    Cursor& candidates = borrow("citylookup");
    // The variable is set before the window is accepted, so the opener finds it filled on return.
    // The same function serves the grid and the OK button.
    const auto choose = [this, &candidates] {
        context().set("gthiscity", candidates.current().text("cityx"));
        accept();
    };
    setHelpTopic("velmoranew");
    arrange(this, {{candidateList(*this, candidates, choose), 1}, row({stretch, new Button(*this, "&OK", choose)})});
}

} // namespace ordavo::survey
