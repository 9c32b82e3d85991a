#pragma once

#include "ordavo/core/progress.h"
#include "ordavo/store/cursor.h"
#include "ordavo/ui/workspace.h"

#include <QDialog>

#include <source_location>

class QLabel;
class QTimer;

namespace ordavo {

class FormControl;
class RecordBar;

using Action = std::function<void()>;
using Condition = std::function<bool()>;

/// The base of every form: its cursors, the refresh of its controls, its prompts, and the handling of its failures.
/// docs/forms.md shows how one is written.
class WorkForm : public QDialog {
    Q_OBJECT

public:
    /// Modal, until the constructor says setModal(false).
    WorkForm(const Opening& opening, const QString& caption);
    ~WorkForm() override;

    Workspace& workspace() const { return workspace_; }
    Store& store() const { return workspace_.store(); }
    Context& context() const { return workspace_.context(); }
    Desktop& desktop() const { return workspace_.desktop(); }
    const Paths& paths() const { return workspace_.paths(); }
    /// What the opener passed under this name; blank when it passed nothing.
    Value argument(const QString& name) const { return arguments_.value(name); }

    // The data session. Its first cursor is the work cursor, on which the record operations act.

    /// A cursor over one of the views of store/views.h.
    Cursor& openView(const QString& name);
    Cursor& openCursor(const QString& alias, std::function<Query()> query);
    Cursor& openCursor(const QString& alias, const Query& query);
    Cursor& openScratch(TablePtr shape);
    /// A cursor of the form that opened this one, or of the one that opened that.
    Cursor& borrow(const QString& alias);
    Cursor& workCursor() const { return *cursors_.at(0); }

    // Running the auditor's actions.

    /// Runs `action` as one transaction, then refreshes. A failure rolls it back and is reported; the result is then
    /// false. Say "Finished" only after this has returned true.
    bool runAction(const Action& action, std::source_location where = std::source_location::current());
    /// The same without a transaction: for steps that prompt or open other forms. Every control's handler runs in one.
    bool attempt(const Action& action, std::source_location where = std::source_location::current());
    /// Brings the cursors up to date and refreshes every control.
    void refreshform();
    /// Has the control being typed in hand over its value. False when that is refused.
    bool writebuffer();
    /// Whether every field holds a value that may be stored, typed or not; the first that does not says why.
    bool holdsStorableValues();
    /// Both: what is typed handed over, and every field one that may be stored.
    bool takeStorableEntries() { return writebuffer() && holdsStorableValues(); }
    /// Commits every cursor of the session. Throws on failure.
    void commitAll();
    /// Hands over what is being typed and commits every cursor. False, after saying why, when that fails.
    bool storeEdits();
    /// Drops what is being typed and the work cursor's pending edits.
    void revertEdits();

    bool openForm(const QString& name, const Arguments& arguments = {});
    /// Opens a modal form of the same feature, whose constructor takes the Opening and then `extras`.
    template <class Form, class... Extras>
    bool openChild(Extras&&... extras) {
        Form child({workspace_, this}, std::forward<Extras>(extras)...);
        return runChild(child);
    }
    /// Shows a form of the same feature beside this one, without waiting for it; it lives until it or this one closes.
    template <class Form, class... Extras>
    void showChild(Extras&&... extras) {
        showBeside(std::make_unique<Form>(Opening{workspace_, this}, std::forward<Extras>(extras)...));
    }

    // Prompts.

    Answer ask(const Message& message);
    void inform(const QString& text, const QString& title = "Ordavo", Message::Icon icon = Message::Icon::Information);
    void warn(const QString& text, const QString& title = "Ordavo") { inform(text, title, Message::Icon::Exclamation); }
    /// A question with Yes and No.
    bool confirm(const QString& text, const QString& title = "Ordavo");
    void notice(const QString& text) { desktop().notice(text); }
    /// What a box or cell does with a key or paste that its mask refuses: a beep, and why where it says.
    void refuseEntry(const QString& why);
    /// A label to place in the form, which shows what statusLine() is told until the action ends.
    QLabel* statusBox();
    StatusLine statusLine();

    // Record operations on the work cursor, which ask before they leave unsaved changes.

    enum class Move { Moved, AtFirst, AtLast, NotMoved };
    Move next();
    Move prior();
    Move first();
    Move last();
    bool save();
    bool deleteRecord();
    bool addnew();
    void restore();
    Answer asktosave();
    bool datachanged() const { return workCursor().isEdited(); }
    bool isnewandempty() const { return workCursor().isAppending() && !workCursor().isEdited(); }

    // State.

    /// Null on a form without one.
    RecordBar* recordBar() const { return recordBar_; }
    bool isEditing() const;
    /// Whether fields can be changed: always, or on a form with a record bar, while it is editing.
    bool acceptsInput() const { return !recordBar_ || isEditing(); }
    bool isRefreshing() const { return refreshing_; }
    bool hasOpenField() const;

    /// From now until the form whose data session this is closes, a full field of the session's forms waits for Enter
    /// or Tab rather than moving on by itself.
    void holdFullFields() { sessionForm().holdsFullFields_ = true; }
    bool holdsFullFields() const { return sessionForm().holdsFullFields_; }

    /// The help page that F1 shows; at first the one named as the form is registered.
    void setHelpTopic(const QString& topic) { helpTopic_ = topic; }
    /// Leaves the form's own buttons as the only way out.
    void removeCloseBox();
    /// A form stays where it was placed, unless its constructor says setMovable(true). The window manager is asked
    /// not to let it be moved, and a move by anything but the program is undone.
    void setMovable(bool movable) { movable_ = movable; }
    /// The form takes the size its contents ask for, and cannot be resized.
    void setFixedToContents() { fixedSize_ = true; }
    /// Closes as the close box does: `mayClose` is asked first. accept() closes without asking.
    void requestClose();
    void reject() override;
    void done(int result) override;

protected:
    /// Runs once, when the form is built and about to show. False keeps it from opening.
    virtual bool start() { return true; }
    virtual bool mayClose();
    /// Runs in every refresh, before the controls show their values.
    virtual void refreshing() {}

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    /// Set by a form that adds a row without a record bar, so that closing it asks about that row.
    bool addmode = false;
    /// Keeps the session's conventions, such as holdFullFields, apart from those of the form that opened this one.
    void keepOwnSession() { ownSession_ = true; }

private:
    friend class FormControl;
    friend class RecordBar;
    friend class Workspace;

    bool prepare();
    void centreOverMainWindow();
    void showBeside(std::unique_ptr<WorkForm> child);
    bool runChild(WorkForm& child);
    void focusFirst(const std::function<bool(QWidget*)>& suits);
    Cursor& adopt(Cursor& cursor);
    void refreshControls();
    void refreshSoon();
    Answer report(const std::exception& error, const std::source_location& where);
    bool settlePendingRow();
    bool moveTo(int position);
    /// The form that opened this one, unless this one keeps its own session.
    const WorkForm& sessionForm() const;
    WorkForm& sessionForm() { return const_cast<WorkForm&>(std::as_const(*this).sessionForm()); }

    Workspace& workspace_;
    Arguments arguments_;
    QString helpTopic_;
    std::vector<Cursor*> cursors_;
    std::vector<FormControl*> controls_;
    RecordBar* recordBar_ = nullptr;
    QLabel* statusBox_ = nullptr;
    bool closeBox_ = true;
    bool movable_ = false;
    bool fixedSize_ = false;
    /// Where the program last put it.
    std::optional<QPoint> placed_;
    QTimer* keepPlace_ = nullptr;
    bool prepared_ = false;
    bool closed_ = false;
    bool refreshing_ = false;
    bool refreshDue_ = false;
    bool ownSession_ = false;
    bool holdsFullFields_ = false;
};

} // namespace ordavo
