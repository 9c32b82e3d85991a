/*
 * Moves, saves and deletes for forms that work on one row at a time. The moves first pass through
 * settlePendingRow(), which takes the typed entries, drops an untouched new row and asks about
 * unsaved changes. Only then are position and count read, since settling can change both.
 */
#include "ordavo/ui/work_form.h"

// The work form's operations on the current row of its work cursor.

namespace ordavo {

bool WorkForm::settlePendingRow() {
    if (!writebuffer())
        return false;
    if (isnewandempty())
        restore();
    // Yes has saved the row and No has reverted it by the time asktosave() returns, so only Cancel
    // blocks.
    return !datachanged() || asktosave() != Answer::Cancel;
}

bool WorkForm::moveTo(int position) {
    // Also false when the cursor is already there, which the callers report as NotMoved unless
    // they handle it themselves.
    return position != workCursor().position() && attempt([&] { workCursor().moveTo(position); });
}

WorkForm::Move WorkForm::next() {
    if (!workCursor().hasCurrent())
        return Move::AtLast;
    if (!settlePendingRow())
        return Move::NotMoved;
    const int position = workCursor().position() + 1;
    return position >= workCursor().count() ? Move::AtLast : moveTo(position) ? Move::Moved : Move::NotMoved;
}

WorkForm::Move WorkForm::prior() {
    if (!settlePendingRow())
        return Move::NotMoved;
    // Without a current row the search starts past the end: with 3 rows it goes to position 2.
    const int position = (workCursor().hasCurrent() ? workCursor().position() : workCursor().count()) - 1;
    return position < 0 ? Move::AtFirst : moveTo(position) ? Move::Moved : Move::NotMoved;
}

WorkForm::Move WorkForm::first() {
    if (!settlePendingRow())
        return Move::NotMoved;
    return workCursor().count() == 0 ? Move::AtLast : moveTo(0) ? Move::AtFirst : Move::NotMoved;
}

WorkForm::Move WorkForm::last() {
    if (!writebuffer())
        return Move::NotMoved;
    // Noted before settling, which drops the row. The cursor may then already stand on the last
    // row, where moveTo() returns false although the end is reached.
    const bool dropsEmptyRow = isnewandempty();
    if (!settlePendingRow())
        return Move::NotMoved;
    const bool moved = moveTo(workCursor().count() - 1);
    return moved || dropsEmptyRow || workCursor().count() == 0 ? Move::AtLast : Move::NotMoved;
}

bool WorkForm::save() {
    if (!takeStorableEntries())
        return false;
    if (!datachanged())
        return true;
    if (!runAction([this] { workCursor().commit(); }))
        return false;
    notice("Information saved.");
    return true;
}

bool WorkForm::deleteRecord() {
    if (!confirm("Are you sure you want to delete this record?", "Delete Warning"))
        return false;
    // A row still being appended is not stored yet, so reverting it is enough.
    if (workCursor().isAppending()) {
        restore();
        return true;
    }
    if (!runAction([this] { workCursor().removeCurrent(); }))
        return false;
    if (workCursor().count() > 0)
        return true;
    if (confirm("That was the last record. Do you want to add a new one?"))
        addnew();
    else
        done(Rejected);
    return true;
}

bool WorkForm::addnew() {
    const bool settled = settlePendingRow();
    refreshform();
    return settled;
}

void WorkForm::restore() {
    revertEdits();
    if (workCursor().count() == 0)
        done(Rejected);
    refreshform();
}

Answer WorkForm::asktosave() {
    const Answer answer = ask(
        {"Do you want to save your changes first?", "Ordavo", Message::Icon::Question, Message::Buttons::YesNoCancel});
    // A failed save counts as Cancel, so that the caller stays on the row.
    if (answer == Answer::Yes && !save())
        return Answer::Cancel;
    if (answer == Answer::No)
        restore();
    return answer;
}

} // namespace ordavo
