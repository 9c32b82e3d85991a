/*
 * Three forms for settings: the options, the auditor's details and the paths of outside programs.
 * Each edits its table through a cursor, and the first two also bring the running context up to
 * date, since it holds copies of what they store. The options do so in apply(), the auditor's form
 * in mayClose().
 */
#include "ordavo/shell/forms/settings_forms.h"

#include "ordavo/store/settings.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/file_dialog_labels.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::shell {

OptionsForm::OptionsForm(const Opening& opening) : WorkForm(opening, "Options") {
    removeCloseBox();
    setFixedToContents();
    // Without a user row, as without the superuser flag, the descriptions are read-only. The
    // values can be edited by everyone.
    const std::optional<Record> user = store().first(Query("user"));
    auto* grid = new Grid(
        *this, options_,
        {
            {.heading = "Description", .field = "comments", .editable = user && user->flag("superuser"), .width = 60},
            {.heading = "Value",
             .field = "value",
             .editable = true,
             .edited = [this] { options_.commit(); },
             .refuses = [](const Record& option, const Value& typed) -> std::optional<QString> {
                 // No result means that the value is accepted; a text is the reason for refusing
                 // it. What suits depends on the type stored in the option's own row.
                 if (suitsOption(typed.text(), option.code("type")))
                     return std::nullopt;
                 return EntryFormat::misplacedComma;
             },
             .width = 50},
        });
    // Skips apply(), so the context keeps its old values. Values already committed when their
    // cells were left stay in the table.
    auto* cancel = new Button(*this, "Cancel", [this] { done(Rejected); });
    arrange(this, {caption("Make sure the auditor number is correct.  And 100 % fuel audits is set to TRUE."),
                   {grid->preferRows(18), 1},
                   row({stretch, new Button(*this, "&OK", [this] { apply(); }), cancel})});
}

void OptionsForm::apply() {
    // Descriptions have no commit of their own, so this stores them before the rows are applied to
    // the context.
    options_.commit();
    for (const Record& option : options_.rows())
        applyOption(option, context());
    accept();
}

AuditorForm::AuditorForm(const Opening& opening) : WorkForm(opening, "Ordavo") {
    Cursor& user = openCursor("user", Query("user"));
    // The boxes need a row to write to, so an empty table gets its first one here.
    if (!user.hasCurrent())
        user.append();
    auto* fields = new FieldGroup(*this, user, "Auditor");
    fields->box("First Name", "firstname");
    fields->box("Last Name", "lastname");
    fields->box("User Number", "userno", "-999999");
    fields->box("Title", "title");
    arrange(this, {fields, row({stretch, new Button(*this, "&OK", [this] { requestClose(); })})});
}

bool AuditorForm::mayClose() {
    // The order matters: auditorName() reads from the store, so the edits must be there first. If
    // storing fails, the close is refused and the context keeps the old name.
    if (!storeEdits())
        return false;
    context().gauditorname = auditorName(store());
    return true;
}

FileLocationsForm::FileLocationsForm(const Opening& opening)
    : WorkForm(opening, "ORDAVO - File Locations"),
      grid_(new Grid(*this, files_,
                     {
                         {.heading = "Application Name", .field = "exe", .editable = true, .width = 18},
                         {.heading = "Path Including Filename", .field = "path", .editable = true, .width = 64},
                         {.field = "browse", .value = [](const Record&) { return Value(); }, .width = 3},
                     })) {
    setMovable(true); // A form of its own kind, not a work form.
    setFixedToContents();
    // Double-click is left out as a way to edit, because on a path it opens the chooser instead.
    grid_->setEditTriggers(Grid::EditKeyPressed | Grid::AnyKeyPressed);
    connect(grid_, &Grid::doubleClicked, this, [this](const QModelIndex& cell) {
        if (cell.column() == grid_->columnOf("path"))
            attempt([&] { browse(cell.row()); });
    });
    arrange(this, {{grid_->preferRows(6), 1},
                   caption("For Velmora, give the folder of the map's data. Left empty, it is the starter map."),
                   row({stretch, new Button(*this, "&Close", [this] { requestClose(); })})});
}

// Puts a button into the browse column, whose cells are otherwise blank. The test for an existing
// widget keeps repeated refreshes from building the buttons again.
void FileLocationsForm::refreshing() {
    for (int line = 0; line < files_.count(); ++line) {
        const QModelIndex cell = grid_->model()->index(line, grid_->columnOf("browse"));
        if (!grid_->indexWidget(cell))
            grid_->setIndexWidget(cell, new Button(*this, " ... ", [this, line] { browse(line); }));
    }
}

void FileLocationsForm::browse(int line) {
    // The button knows only its line, and the cursor may stand elsewhere. Without this move the
    // path would be written to another program's row.
    files_.moveTo(line);
    const QString title = "Set Path Information";
    const QString present = files_.current().text("path");
    const FileDialogLabels labels(title, "&Set");
    // This one entry stands for a folder of data, the others for a file.
    const QString chosen = files_.current().code("exe") == "VELMORA"
                               ? desktop().chooseFolder(this, title, present)
                               : desktop().chooseFileToOpen(this, title, present, "Application (*)");
    // An empty answer means that the chooser was cancelled, and the old path stays. To empty a
    // path, the user edits its cell.
    if (chosen.isEmpty())
        return;
    files_.set("path", chosen.trimmed());
    files_.commit();
}

} // namespace ordavo::shell
