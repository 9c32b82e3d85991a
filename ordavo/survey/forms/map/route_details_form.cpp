/*
 * Shows the driving directions of the borrowed `mappedtrip` row in a text box bound straight to
 * its field, with a Close button that asks the form to close, so that `mayClose` can store the
 * edits first.
 */
#include "ordavo/survey/forms/map/route_details_form.h"

#include "ordavo/survey/forms/directions_box.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"

namespace ordavo::survey {

RouteDetailsForm::RouteDetailsForm(const Opening& opening) : WorkForm(opening, "Route Details") {
    setMovable(true);
    Cursor& trip = borrow("mappedtrip");
    auto* directions = new DirectionsBox(*this, bindField(trip, "drivinst"), 22);
    // Without wrapping, a long line of directions stays one line and is reached by scrolling
    // sideways.
    directions->setLineWrapMode(QPlainTextEdit::NoWrap);
    directions->setMinimumWidth(720);
    auto* close = new Button(*this, "&Close", [this] { requestClose(); });
    arrange(this, {{directions, 1}, row({stretch, close})});
    close->setFocus(); // The directions are mostly just read.
}

} // namespace ordavo::survey
