/*
 * Builds the cursors, columns, grids and the deletion question that several registration forms use
 * in the same way. The column helpers return plain descriptions that a form combines into a grid,
 * while the grid helpers bind them to a cursor that the caller owns.
 */
#include "ordavo/irp/forms/common.h"

#include "ordavo/irp/fees.h"
#include "ordavo/irp/periods.h"
#include "ordavo/store/views.h"

namespace ordavo::irp {

// The key is taken from the context at the time of the call, so the year must have been chosen
// before.
Cursor& openCurrentYear(WorkForm& form) {
    return form.openCursor("year", view("v_ir_yr", form.context()).where("keyid", form.context().gyearirpid));
}

QString firstPeriod(const WorkForm& form) {
    const std::optional<Record> profile = form.store().first(view("v_taxpayer_irp", form.context()));
    return profile ? profile->text("firstperiod") : QString();
}

Column summed(const QString& heading, const char* field) {
    return {.heading = heading, .field = field, .total = true};
}

// `name` labels the column, while its values come from calling `figure` with a row's record.
Column summed(const QString& heading, const char* name, const QString& mask, Decimal (*figure)(const Record&)) {
    return {.heading = heading, .field = name, .mask = mask, .value = figure, .total = true};
}

Column factoredMilesColumn(const QString& heading) {
    return summed(heading, "factoredmiles", milesMask, factoredMiles);
}

Column factorColumn() {
    return {.heading = "Error Factor", .field = "errorfactor", .width = 8};
}

Grid* yearList(WorkForm& form, Cursor& years, const QString& accountHeading) {
    return new Grid(form, years,
                    {{"Year Ending", "regyearend"},
                     {.heading = accountHeading, .field = "irpaccnt", .width = 9},
                     {.heading = "Fleet No.", .field = "fleet_no", .width = 5}});
}

// A heading's index selects its field through periodField(), so the headings must come in period
// order. More headings than quarters, such as twelve months, get the fixed width 8.
Grid* periodGrid(WorkForm& form, Cursor& rows, const Column& first, const QStringList& headings, Typing typing) {
    const int width = headings.size() > quartersInYear ? 8 : 0;
    Columns columns{first, summed("Total", "ptotal")};
    for (int period = 0; period < headings.size(); ++period) {
        columns.push_back({.heading = headings[period],
                           .field = periodField(period),
                           .mask = milesMask,
                           .editable = true,
                           .edited =
                               [&rows] {
                                   // The total is renewed before the commit, so that the stored
                                   // row never has new miles beside an old total.
                                   rows.edit(totalPeriods);
                                   rows.commit();
                               },
                           .total = true,
                           .width = width,
                           .goesDown = typing == Typing::DownColumns});
    }
    return new Grid(form, rows, std::move(columns));
}

bool confirmDeletion(WorkForm& form, const QString& question) {
    constexpr int noButton = 1;
    const bool confirmed =
        form.ask({question, noteTitle, Message::Icon::Question, Message::Buttons::YesNo, noButton}) == Answer::Yes;
    // An answer other than Yes counts as a refusal.
    if (!confirmed)
        form.notice("Process Canceled");
    return confirmed;
}

} // namespace ordavo::irp
