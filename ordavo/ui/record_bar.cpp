/*
 * Drives a cursor through one flag, editmode_, which decides what New and Edit do, what they are
 * called and which buttons are enabled. Store work goes mostly through write(), which runs it in a
 * transaction and turns a StoreError into a warning and false. The form's optional steps run
 * inside that transaction or, once it has succeeded, after it. After a change of mode or
 * restrictions the form is refreshed, so that its controls follow.
 */
#include "ordavo/ui/record_bar.h"

#include "ordavo/store/store_error.h"
#include "ordavo/ui/controls/editor.h"
#include "ordavo/ui/theme.h"

#include <QBoxLayout>
#include <QTabBar>
#include <QTabWidget>

namespace ordavo {
namespace {

void run(const Action& step) {
    if (step)
        step();
}

QString reasonFor(const StoreError& error) {
    switch (error.cause) {
    case StoreError::Cause::Trigger: return "Trigger failed.";
    case StoreError::Cause::NotNull: return "Field doesn't accept NULL";
    case StoreError::Cause::Rule: return "Field rule violated";
    case StoreError::Cause::Unique: return "Unique index violation";
    case StoreError::Cause::Locked: return "Record in use by another user";
    case StoreError::Cause::Other: break;
    }
    return "Error: " + error.message();
}

// Takes plain captions without "&", since the lower-cased caption is also the icon's name: "Save"
// loads "save". A face that is already right is left alone.
void showFace(Button& button, const QString& caption) {
    if (button.text() == caption)
        return;
    button.setText(caption);
    button.setIcon(icon(caption.toLower()));
}

} // namespace

RecordBar::RecordBar(WorkForm& form, Cursor& cursor) : QWidget(&form), FormControl(form), cursor_(cursor) {
    form.recordBar_ = this;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(4);
    const auto add = [&](const QString& caption, const QString& picture, const QString& status, const Action& action) {
        auto* button = new Button(form, caption, action);
        button->setIcon(icon(picture));
        button->setStatusTip(status);
        row->addWidget(button);
        return button;
    };
    cmdTop = add("&Top", "top", "Go to top of table", [this] { navigate(0); });
    cmdPrev = add("&Prev", "previous", "Skip to previous record", [this] { navigate(cursor_.position() - 1); });
    cmdNext = add("Ne&xt", "next", "Skip to next record", [this] { navigate(cursor_.position() + 1); });
    cmdEnd = add("&Bottom", "bottom", "Go to bottom of table", [this] { navigate(cursor_.count() - 1); });
    row->addStretch();
    // One button serves as New and Save, the next as Edit and Undo; the mode at the moment of the
    // click decides.
    cmdAdd = add("New", "new", "Add new record / Save edits", [this] { editmode_ ? void(save()) : startNew(); });
    cmdEdit =
        add("Edit", "edit", "Edit existing record / Revert edits", [this] { editmode_ ? undo() : startEditing(); });
    cmdDelete = add("&Delete", "delete", "Delete existing record", [this] { deleteCurrent(); });
    row->addStretch();
    cmdPrint = add("P&rint", "print", "Print to report",
                   [this, &form] { steps.print ? steps.print() : form.workspace().printCursor(form, cursor_); });
    cmdExit = add("&Close", "close", "Exit form", [this, &form] { steps.close ? steps.close() : form.requestClose(); });

    const Condition mayMove = [this] { return !editmode_ || whileEditing.navigation; };
    // The lambdas copy mayMove, a local that is gone when the constructor returns. With 3 rows,
    // position 0 disables Top and Prev, and position 2 disables Next and Bottom.
    for (Button* back : {cmdTop, cmdPrev})
        back->enabledWhen([=, this] { return mayMove() && cursor_.position() > 0; });
    for (Button* forward : {cmdNext, cmdEnd})
        forward->enabledWhen([=, this] { return mayMove() && cursor_.position() < cursor_.count() - 1; });
    // While editing this button is Save, so noNew does not apply to it.
    cmdAdd->enabledWhen([this] { return editmode_ || !(restrictions_ & noNew); });
    // A restricted Edit is also a restricted Undo: the row is then left only by Save.
    cmdEdit->enabledWhen([this] { return (editmode_ || cursor_.hasCurrent()) && !(restrictions_ & noEdit); });
    cmdEdit->skipsChecks();
    cmdDelete->enabledWhen([this] { return !editmode_ && cursor_.hasCurrent() && !(restrictions_ & noDelete); });
    cmdPrint->enabledWhen([this] { return !editmode_; });
    cmdExit->enabledWhen([this] { return !editmode_; });
}

void RecordBar::navigate(int position) {
    if (write([&] { cursor_.moveTo(position); }))
        run(steps.moved);
}

// Commits what is pending before a row is appended; if that fails, the bar stays in browsing mode
// and nothing is appended.
void RecordBar::startNew() {
    if (!write([this] { cursor_.commit(); }))
        return;
    steps.append ? steps.append() : cursor_.append();
    enterEditing();
}

void RecordBar::startEditing() {
    if (form().writebuffer() && cursor_.hasCurrent())
        enterEditing();
}

// Sets the flag before the refresh, because the captions, button conditions and page lock are
// worked out from it.
void RecordBar::enterEditing() {
    editmode_ = true;
    form().refreshform();
    if (steps.editingStarted)
        steps.editingStarted();
    else
        form().focusFirst([](QWidget* stop) { return dynamic_cast<Editor*>(stop) != nullptr; });
}

// Entries are taken and maySave is asked before the transaction starts, so a refusal there writes
// nothing. After a failed write the mode is unchanged and the user can correct the row and try
// again.
bool RecordBar::save() {
    if (!form().takeStorableEntries() || (steps.maySave && !steps.maySave()))
        return false;
    // A StoreError from either step fails the save just as one from the commit does.
    const bool stored = write([this] {
        run(steps.beforeSave);
        form().commitAll();
        run(steps.withSave);
    });
    if (!stored)
        return false;
    // Sorted again only after the commit, as the saved values may belong elsewhere in the order.
    cursor_.resort();
    stopEditing();
    cmdAdd->setFocus(); // So that Enter goes on to the next new row.
    run(steps.saved);
    return true;
}

void RecordBar::undo() {
    if (steps.mayUndo && !steps.mayUndo())
        return;
    // Typing not yet taken into the row is dropped too, so that it does not outlast the revert.
    for (FormControl* control : form().controls_)
        control->discardTyping();
    cursor_.revert();
    stopEditing();
    cmdEdit->setFocus();
    run(steps.undone);
}

void RecordBar::stopEditing() {
    editmode_ = false;
    form().refreshform();
}

void RecordBar::deleteCurrent() {
    if (!(steps.confirmDelete ? steps.confirmDelete() : form().confirm("Do you want to delete this record?")))
        return;
    // beforeDelete needs the row to be current still, so it precedes the removal; `deleted` waits
    // until the transaction has succeeded.
    const bool gone = write([this] {
        run(steps.beforeDelete);
        cursor_.removeCurrent();
        run(steps.withDelete);
    });
    if (gone)
        run(steps.deleted);
}

bool RecordBar::updaterows() {
    return write([this] { form().commitAll(); });
}

// Only a StoreError is caught; any other exception passes through to the caller. Callers check the
// result before they run the steps that assume success.
bool RecordBar::write(const Action& work) {
    try {
        form().store().transaction(work);
        return true;
    } catch (const StoreError& error) {
        form().warn("Failed to update table: " + reasonFor(error));
        return false;
    }
}

void RecordBar::disableaed(bool restricted, int which) {
    // Each call replaces the whole set. After noNew (1) and then noDelete (4) the value is 4, so
    // New is free again; a call with false lifts all restrictions, whatever `which` says.
    restrictions_ = restricted ? which : 0;
    form().refreshform();
}

void RecordBar::refresh() {
    showFace(*cmdAdd, editmode_ ? "Save" : "New");
    showFace(*cmdEdit, editmode_ ? "Undo" : "Edit");
    lockPages();
}

void RecordBar::lockPages() {
    const bool locked = editmode_ && !whileEditing.otherPages;
    // exchange() stores the new state and returns the old one, so the tab bars are touched only
    // when the lock changes.
    if (std::exchange(pagesLocked_, locked) == locked)
        return;
    // Only the tabs are locked, so that the form itself can still bring another page to the front.
    for (QTabWidget* pages : form().findChildren<QTabWidget*>(Qt::FindDirectChildrenOnly))
        pages->tabBar()->setEnabled(!locked);
}

} // namespace ordavo
