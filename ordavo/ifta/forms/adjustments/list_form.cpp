/*
 * Shows the adjustments in a sortable grid with the comments box beneath it, and offers buttons
 * that post, clear, renumber, delete and print them. Grid, comments box and buttons work on one
 * cursor, so the order picked by clicking a heading is also what renumbering starts from. Posting
 * and clearing take the same path: pending edits are committed, then the rule handed to the button
 * runs on the store within the same action.
 */
#include "ordavo/ifta/forms/adjustments/list_form.h"

#include "ordavo/ifta/adjustments.h"
#include "ordavo/ifta/forms/masks.h"
#include "ordavo/ifta/forms/texts.h"
#include "ordavo/print/print_report.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/text_boxes.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::ifta {
namespace {

// Used as the opening order, as the order of the # column and as the value reorder() tests for.
// The three must stay the same text, or reorder() no longer notices that the list is sorted by
// number.
const std::string numberOrder = "adjnbr";

} // namespace

AdjustmentListForm::AdjustmentListForm(const Opening& opening)
    : StoringForm(opening, "Audit Adjustment Tracking - Adjustment Listing") {
    removeCloseBox();
    setMovable(true);
    adjustments_.setOrder(numberOrder);
    auto* comments = new MemoBox(*this, bindField(adjustments_, "comments"), 3);
    comments->tip("Comments");
    auto* renumberButton = new Button(*this, "&Reorder #", [this] { reorder(); });
    renumberButton->tip("Reorder based on the current order selection: click on column heading to change.");
    arrange(this, {{list(), 1},
                   caption("Comments"),
                   comments,
                   row({postingButton("P&ost", postAdjustments)->tip("Posts adjustments marked Post."),
                        postingButton("Clear All", clearPostedAdjustments)
                            ->tip("Clear all amount from the isolated adjustments column."),
                        renumberButton, deleteButton(*this, adjustments_), stretch,
                        new Button(*this, "&Print", [this] { print::preview(*this, "audtrack2", adjustments_); }),
                        closingButton()})});
}

QWidget* AdjustmentListForm::list() {
    // Makes the two posting ticks exclude each other. With postbefore ticked, ticking post runs
    // the handler of post, which finds its own flag set and turns postbefore off. Unticking finds
    // the flag off and leaves the other column alone, so both may be blank.
    const auto excluding = [this](FieldName ticked, FieldName other) {
        // The field names are captured by copy because the grid calls this after list() has
        // returned.
        return [=, this] {
            if (adjustments_.current().flag(ticked))
                adjustments_.set(other, false);
        };
    };
    return new Grid(*this, adjustments_,
                    {{.heading = "#", .field = "adjnbr", .mask = "9999", .order = numberOrder},
                     {.heading = "Jur", .field = "jur", .order = "cattype, jur, adjtype"},
                     {.heading = "Jurisdiction", .field = "jurname", .order = "jurname, retperiod"},
                     {.heading = "Ret. Period", .field = "retperiod", .order = "retperiod, adjtype"},
                     {.heading = "Adj. Type", .field = "adjtype", .order = "adjtype, retperiod"},
                     {.heading = "Fuel Type", .field = "fueltype", .order = "fueltype, retperiod"},
                     {.heading = "Identifier", .field = "type", .editable = true},
                     {.heading = "Adj. Amount", .field = "adjamount", .mask = wholeMask, .order = "adjamount desc"},
                     {.heading = "Post Bef.",
                      .field = "postbefore",
                      .editable = true,
                      .edited = excluding("postbefore", "post"),
                      .tip = "Post before error factors."},
                     {.heading = "Post Af.",
                      .field = "post",
                      .editable = true,
                      .edited = excluding("post", "postbefore"),
                      .order = "post"},
                     {"Posted", "posted"}});
}

// The commit comes first so that the rule, which is given the store and not this cursor, also
// finds the ticks and identifiers just typed.
Button* AdjustmentListForm::postingButton(const QString& caption, void (*rule)(Store&, const Context&)) {
    return new Button(*this, caption, [this, rule] {
        runAction([&] {
            commitAll();
            rule(store(), context());
        });
    });
}

bool AdjustmentListForm::start() {
    // The message explains the refusal; the result tells the caller whether an audit was selected.
    if (!context().hasAudit())
        inform("You must select a taxpayer to use this.", pleaseNote);
    return context().hasAudit();
}

void AdjustmentListForm::reorder() {
    // Sorted by number, the list offers no new sequence to number by, so the user is sent to
    // another heading first.
    if (adjustments_.order() == numberOrder)
        return inform("To reorder the adj. #, Click on any column heading except #.", pleaseNote);
    adjustments_.updateAll(renumber);
    // Returns to the first row once the numbers have been changed.
    adjustments_.top();
}

} // namespace ordavo::ifta
