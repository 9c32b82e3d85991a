/*
 * Enters adjustments for the current audit one by one. On opening it notes which jurisdiction and
 * period pairs have lines, then appends a first record filled from the context. The controls edit
 * that record through their bindings; each successful save commits it, appends the next and puts
 * the focus back on the jurisdiction.
 */
#include "ordavo/ifta/forms/adjustments/entry_form.h"

#include "ordavo/core/text.h"
#include "ordavo/ifta/forms/texts.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/choice_boxes.h"
#include "ordavo/ui/controls/field_group.h"

namespace ordavo::ifta {
namespace {

/// A preset type that cannot be posted is kept but not shown, so that the auditor sees that a choice is due.
Binding bindPostableType(Cursor& adjustments) {
    Binding binding = bindField(adjustments, "adjtype");
    // The getter hides other types but leaves the field untouched, and the setter from `bindField`
    // stays in force. It holds the cursor by reference, so the cursor must outlive the binding.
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
    setMovable(true);
    addJurisdiction_ = new Button(*this, "Add &Jurisdiction...", [this] {
        openForm("ifta1");
        addJurisdiction_->hide();
    });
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
    fuel->setFocusPolicy(Qt::ClickFocus);
    fields->add("Return Period", {period, fuel});

    jurisdiction_ = new ListBox(*this, bindField(adjustments_, "jur"), jurisdictions_.choices());
    // Without this hook the record would keep the former jurisdiction's name, as the name box
    // takes no typing.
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
    // Only these two columns are loaded; `saveAdjustment` needs them to tell whether an adjustment
    // has a line to go to.
    store().forEach(view("v_if_jrtax", context()).only({"jurisdict", "retperiod"}),
                    [this](const Record& line) { reported_.emplace(line.code("jurisdict"), line.date("retperiod")); });
    prepareNext(context().gcodetype, jurisdictions_.nameOf(context().gcodetype));
    return true;
}

void AdjustmentEntryForm::prepareNext(const QString& jurisdiction, const QString& name) {
    const Context& presets = context();
    // Sorting downwards makes the first row the one with the highest number. Gaps are not filled:
    // after 1, 2 and 5 comes 6.
    const std::optional<Record> last = store().first(view("v_audtrack", presets).orderBy("adjnbr desc"));
    // A fuel preset of blanks counts as none and becomes `Diesel`; other presets are taken over
    // untrimmed.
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
    // `hasLine` must be settled while the entered record is still current, for the action below
    // appends the next one.
    const bool hasLine = reported_.contains({adjustment.code("jur"), adjustment.date("retperiod")});
    // The commit comes before `prepareNext`, whose query for the last number would otherwise miss
    // this record and give its number out again.
    const bool saved = runAction([this] {
        adjustments_.commit();
        prepareNext("XW", "Estravia");
    });
    if (!saved)
        return;
    if (!hasLine)
        addJurisdiction_->show();
    jurisdiction_->focus();
}

} // namespace ordavo::ifta
