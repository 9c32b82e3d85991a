/*
 * Lets the auditor tick which papers an audit's index includes, and prints the list. The grid, the
 * print button and `start` all work on one cursor, limited to the current audit. On the first
 * opening that cursor is empty, so `start` copies the standard lines for the audit and reads them
 * back.
 */
#include "ordavo/reports/forms/audit_index_form.h"

#include "ordavo/print/print_report.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::reports {
namespace {

/// The surcharge schedule is required only of a carrier that drove where one is levied.
bool isOptional(const Record& line) {
    // Only the beginning of the name counts, so a required line called "AUDITED SURCHARGE BY
    // QUARTER 2" can still be unticked.
    return !line.flag("mustinclude") || line.code("indexname").startsWith("AUDITED SURCHARGE BY QUARTER");
}

/// Keeps the focus in its first column.
class IndexGrid : public Grid {
public:
    using Grid::Grid;

protected:
    // The index is copied first, because the base class may move the focus while `current` still
    // refers to the old place.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        const QModelIndex entered = current;
        Grid::currentChanged(current, previous);
        // This call enters the method again, but with column 0, where it stops.
        if (entered.column() > 0)
            setCurrentIndex(entered.siblingAtColumn(0));
    }
};

} // namespace

AuditIndexForm::AuditIndexForm(const Opening& opening)
    : WorkForm(opening, "IFTA Index"),
      lines_(openCursor("v_aindex", ofAudit("aindex", context().gauditid).orderBy("lineno"))) {
    auto* grid = new IndexGrid(
        *this, lines_,
        {{.heading = "include", .field = "include", .editable = true, .edited = [this] { lines_.commit(); }},
         {"line no", "lineno"},
         {"index code", "indexcode"},
         {.heading = "index name", .field = "indexname", .width = 44}});
    grid->editableWhen([this] { return isOptional(lines_.current()); })->preferRows(18);
    grid->setTabKeyNavigation(false);
    arrange(this, {{grid, 1},
                   row({new Button(*this, "&Print", [this] { print::preview(*this, "aindex", lines_); }), stretch,
                        okButton(*this)})});
}

bool AuditIndexForm::start() {
    // Lines already there are left alone, so the auditor's earlier ticks survive a reopening.
    if (lines_.count() > 0)
        return true;
    return runAction([&] {
        for (const Record& standard : store().load(Query("aindexstatic"))) {
            Record line = Store::create("aindex", {{"taxpayerid", context().gauditid}});
            line.assign(standard);
            store().save(line);
        }
        // The cursor was read before the lines were saved, so without this the grid would stay
        // empty.
        lines_.requery();
        lines_.top();
    });
}

} // namespace ordavo::reports
