/*
 * Shows a panel that fills the gps table from a DBF file the auditor picks, for the audit and trip
 * held in the context, and opens a grid over that table in a form of its own. Importing and
 * processing report through showLog(), which keeps the text in log_, where the memo box reads it
 * through its binding. The import runs as an action, and its outcome decides how the log ends.
 */
#include "ordavo/survey/forms/trips/gps_form.h"

#include "ordavo/survey/gps.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/file_dialog_labels.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::survey {
namespace {

constexpr auto emptyingGps = "Deleting all records in GPS for import.\r\n";

class GpsRowsForm : public WorkForm {
public:
    explicit GpsRowsForm(const Opening& opening) : WorkForm(opening, "GPS File, Press x Button to Quit") {
        auto* list = new Grid(*this, openCursor("gps", Query("gps")),
                              {{"Unit", "unitno"},
                               {"Date", "gpsdate"},
                               {"Time", "gpstime"},
                               {"Latitude", "latitude"},
                               {"Longitude", "longitude"},
                               {"Odometer", "odometer"},
                               {"City", "city"},
                               {"State", "state"},
                               {"Zip", "zip"}});
        arrange(this, {list->preferRows(20)});
    }
};

} // namespace

GpsForm::GpsForm(const Opening& opening) : WorkForm(opening, "Control Panel") {
    // These would count converted rows, and nothing is converted.
    auto* counters = new FieldGroup(*this);
    counters->shown("Records Count:", bindShown(field::text("records", 11), [] { return Value(); }));
    counters->nextColumn();
    counters->shown("Errors :", bindShown(field::text("errors", 7), [] { return Value(); }));

    arrange(this, {row({new Button(*this, "&Import to GPS table", [this] { importFile(); }),
                        new Button(*this, "&Detail View - GPS", [this] { openChild<GpsRowsForm>(); })}),
                   new Button(*this, "&Process GPS table to Trips Table, Convert GPS to Miles", [this] { process(); }),
                   {new MemoBox(*this, bindShown(field::memo("log"), [this] { return log_; }), 8), 1},
                   counters,
                   row({stretch, closeButton(*this)})});
}

void GpsForm::importFile() {
    // A trip id of nothing but spaces counts as missing. This refusal is added to the log, whereas
    // a cancelled file choice replaces it.
    if (!context().hasAudit() || context().gtripid.trimmed().isEmpty())
        return showLog(log_ + "Process aborted, missing Taxpayerid or Tripid\r\n");
    const FileDialogLabels labels("Browse for import file", "&Select");
    const QString path = desktop().chooseFileToOpen(this, "Select", paths().home(), "DBF Files (*.dbf *.DBF)");
    if (path.isEmpty())
        return showLog("Did not select file, process canceled.");
    showLog(emptyingGps);
    const bool imported = runAction([&] { importGps(store(), context(), path); });
    showLog(imported ? log_ + "Finished\r\n" : "The file was not imported. The GPS table is as it was.\r\n");
}

// The query has no condition, so the rows of cvelmoragps go for all trips, not just for the
// current one.
void GpsForm::process() {
    showLog("Deleting all records in Velmora table for computation setup.\r\n");
    store().remove(Query("cvelmoragps"));
    showLog(emptyingGps);
}

// Replaces the whole log, so a caller that wants to keep the earlier lines passes log_ along with
// its own. The repaint comes at once because an import that follows would hold up the event loop,
// and with it an ordinary update.
void GpsForm::showLog(const QString& text) {
    log_ = text;
    refreshform();
    repaint();
}

} // namespace ordavo::survey
