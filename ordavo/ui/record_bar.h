#pragma once

#include "ordavo/ui/controls/button.h"

namespace ordavo {

/// The nine buttons that browse, add, edit and delete a cursor's rows. Its state, browsing or editing, is the form's.
class RecordBar : public QWidget, public FormControl {
public:
    RecordBar(WorkForm& form, Cursor& cursor);

    /// What a form adds to the buttons' own steps. Any may be left empty.
    struct Steps {
        /// In place of appending a blank row: `cursor.append({...})` with the form's presets.
        Action append;
        /// After New and after Edit: where the focus goes. By default, to the first field.
        Action editingStarted;
        /// False keeps the form editing.
        Condition maySave;
        /// In Save's transaction, before and after the cursors are committed.
        Action beforeSave, withSave;
        Action saved;
        /// False keeps the form editing.
        Condition mayUndo;
        Action undone;
        /// In place of the bar's question.
        Condition confirmDelete;
        /// In the deletion's transaction, while the row is still current: delete its children here.
        Action beforeDelete;
        /// In the same transaction, when the row is gone.
        Action withDelete;
        Action deleted;
        /// After Top, Prev, Next and Bottom.
        Action moved;
        /// In place of the bar's own.
        Action print, close;
    } steps;

    /// What stays usable while a row is being edited.
    struct WhileEditing {
        bool navigation = false;
        bool closeBox = false;
        bool otherPages = false;
    } whileEditing;

    Button *cmdTop, *cmdPrev, *cmdNext, *cmdEnd, *cmdPrint, *cmdAdd, *cmdEdit, *cmdDelete, *cmdExit;

    Cursor& cursor() const { return cursor_; }
    bool isEditing() const { return editmode_; }
    bool isAdding() const { return editmode_ && cursor_.isAppending(); }
    bool allowsClosing() const { return !editmode_ || whileEditing.closeBox; }

    void startNew();
    void startEditing();
    /// False, and still editing, when it fails.
    bool save();
    void undo();
    /// Back to browsing, whatever is pending.
    void stopEditing();
    void deleteCurrent();

    /// Commits every cursor of the form, all or none, and reports a failure.
    bool updaterows();

    enum Restriction { noNew = 1, noEdit = 2, noDelete = 4 };
    /// Keeps New (while browsing), Edit or Undo, or Delete disabled until it is called with false.
    void disableaed(bool restricted, int which = noNew | noEdit | noDelete);

    void refresh() override;

private:
    void navigate(int position);
    void enterEditing();
    void lockPages();
    bool write(const Action& work);

    Cursor& cursor_;
    bool editmode_ = false;
    bool pagesLocked_ = false;
    int restrictions_ = 0;
};

} // namespace ordavo
