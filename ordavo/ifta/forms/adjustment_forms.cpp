/*
 * Lets the auditor log adjustments and, in a second form, list, number and post them. The entry
 * form keeps one unsaved record at the cursor: saving commits it, then prepares the next, and
 * offers to add a jurisdiction line if the adjustment had none when the form opened. The list form
 * works on the same view; edits in its grid are committed before a posting rule runs on the store,
 * and its sort order decides how adjustments are renumbered.
 */
#include "ordavo/ifta/forms/adjustment_forms.h"

#include "ordavo/core/text.h"
#include "ordavo/ifta/adjustments.h"
#include "ordavo/print/print_report.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::ifta {
namespace {

// One constant serves as the opening order, as that of the `#` column and in the test in
// `reorder`, which would miss if they differed.
const std::string numberOrder = "adjnbr";

/// A preset type that cannot be posted is kept but not shown, so that the auditor sees that a choice is due.
Binding bindPostableType(Cursor& adjustments) {
    Binding binding = bindField(adjustments, "adjtype");
    // Just the reading side is replaced. A preset of `Allocation` shows as blank while the record
    // still holds it, until a choice is written through the binding.
    binding.get = [&adjustments] {
        const QString type = adjustments.current().text("adjtype");
        return sameText(type, u"Miles") || sameText(type, u"Fuel") ? type : QString();
    };
    return binding;
}

} // namespace

AdjustmentEntryForm::AdjustmentEntryForm(const Opening& opening)
    : WorkForm(opening, "Audit Adjustment Tracking - Add Adjustment") {
    removeCloseBox();
    addJurisdiction_ = new Button(*this, "Add &Jurisdiction...", [this] {
        openForm("ifta1");
        addJurisdiction_->hide();
    });
    // Shown after a save that finds no line for the jurisdiction and period, and hidden again once
    // `ifta1` has been opened from it.
    addJurisdiction_->hide();
    auto* saveButton = new Button(*this, "&Save", [this] { saveAdjustment(); });
    arrange(this, {{fields(), 1}, row({saveButton, closeButton(*this)->skipsChecks(), stretch, addJurisdiction_})});
}

QWidget* AdjustmentEntryForm::fields() {
    auto* fields = new FieldGroup(*this, adjustments_);
    fields->shown("Adj. No.", "adjnbr", "9999");

    auto* period = new TextBox(*this, bindField(adjustments_, "retperiod"));
    auto* fuel = new ListBox(*this, bindField(adjustments_, "fueltype"), fuelChoices(*this));
    fuel->tip("Fuel type");
    // Tab passes over the fuel list, which takes the focus by a click.
    fuel->setFocusPolicy(Qt::ClickFocus);
    fields->add("Return Period", {period, fuel});

    jurisdiction_ = new ListBox(*this, bindField(adjustments_, "jur"), jurisdictions_.choices());
    // The name box is read-only, so a changed code has to bring its name along here.
    jurisdiction_->onChange([this] { nameJurisdiction(); });
    auto* name = new TextBox(*this, bindField(adjustments_, "jurname"));
    name->Editor::readOnly();
    fields->add("Jurisdiction", {jurisdiction_->widget(), name});

    fields->list("Adjustment Type", bindPostableType(adjustments_), choicesOf({"Miles", "Fuel"}));
    fields->list("Adjustment Identifier", "type",
                 choicesOf({"Allocation", "Clerical", "Disallowed", "Miscellaneous", "Rounding"}));
    fields->box("Adjustment Amount", "adjamount", masks::largeNumber);
    const auto flag = [this](FieldName field, const QString& caption) {
        return (new CheckBox(*this, bindField(adjustments_, field), caption))
            ->tip("Post to Isolated Adjustments")
            ->widget();
    };
    fields->add("Error Factor", {flag("postbefore", "Post &Before"), flag("post", "Post &After")});
    fields->memo("Comments", "comments", 4)->tip("Comments");
    return fields;
}

bool AdjustmentEntryForm::start() {
    if (!context().hasAudit()) {
        inform("You have to select a taxpayer to use this.", pleaseNote);
        return false;
    }
    // The pairs are built with `code` for the jurisdiction and `date` for the period, and
    // `saveAdjustment` has to look them up in the same way.
    store().forEach(view("v_if_jrtax", context()).only({"jurisdict", "retperiod"}),
                    [this](const Record& line) { reported_.emplace(line.code("jurisdict"), line.date("retperiod")); });
    prepareNext(context().gcodetype, jurisdictions_.nameOf(context().gcodetype));
    return true;
}

void AdjustmentEntryForm::prepareNext(const QString& jurisdiction, const QString& name) {
    const Context& presets = context();
    // The next number is the highest stored one plus 1, or 1 for the first. On a save this runs
    // after the commit, so with 7 just stored the new record gets 8.
    const std::optional<Record> last = store().first(view("v_audtrack", presets).orderBy("adjnbr desc"));
    adjustments_.append({{"adjnbr", last ? last->number("adjnbr") + 1 : 1},
                         {"jur", jurisdiction},
                         {"jurname", name},
                         {"adjtype", presets.gaudcode},
                         {"retperiod", presets.ggretperiod},
                         {"cattype", "Detail"},
                         {"fueltype", presets.gfueltype.trimmed().isEmpty() ? "Diesel" : presets.gfueltype},
                         {"comments", presets.gaudtext}});
}

void AdjustmentEntryForm::nameJurisdiction() {
    adjustments_.set("jurname", jurisdictions_.nameOf(adjustments_.current().text("jur")));
}

void AdjustmentEntryForm::saveAdjustment() {
    const Record& adjustment = adjustments_.current();
    // Looked up before the save, because `prepareNext` then moves the cursor to a new record and
    // `adjustment` would no longer be the one entered.
    const bool hasLine = reported_.contains({adjustment.code("jur"), adjustment.date("retperiod")});
    const bool saved = runAction([this] {
        adjustments_.commit();
        // The context presets the jurisdiction for the first record alone; after a save the next
        // one starts at `XW`.
        prepareNext("XW", "Estravia");
    });
    // A failed action leaves the focus and the button as they are.
    if (!saved)
        return;
    if (!hasLine)
        addJurisdiction_->show();
    jurisdiction_->focus();
}

AdjustmentListForm::AdjustmentListForm(const Opening& opening)
    : StoringForm(opening, "Audit Adjustment Tracking - Adjustment Listing") {
    removeCloseBox();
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
    // Ticking one of the two boxes unticks the other, so that an adjustment is marked for posting
    // before or after the error factors, not both; unticking changes nothing else. The names are
    // captured by value, as the handler runs after this function has returned.
    const auto excluding = [this](FieldName ticked, FieldName other) {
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

Button* AdjustmentListForm::postingButton(const QString& caption, void (*rule)(Store&, const Context&)) {
    return new Button(*this, caption, [this, rule] {
        runAction([&] {
            // Edits in the grid have to reach the store first, since the rule is given the store
            // and the context but not the cursor.
            commitAll();
            rule(store(), context());
        });
    });
}

bool AdjustmentListForm::start() {
    if (!context().hasAudit())
        inform("You must select a taxpayer to use this.", pleaseNote);
    return context().hasAudit();
}

void AdjustmentListForm::reorder() {
    // Sorted by number there is no new order to take over, so nothing is changed. After a click on
    // the amount heading, for example, the numbers follow falling amounts.
    if (adjustments_.order() == numberOrder)
        return inform("To reorder the adj. #, Click on any column heading except #.", pleaseNote);
    adjustments_.updateAll(renumber);
    adjustments_.top();
}

} // namespace ordavo::ifta
