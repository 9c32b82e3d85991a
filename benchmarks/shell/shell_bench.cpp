/*
 * Measures how a grid of 50'000 rows opens and moves, and how long the program takes to start on a
 * store of a million rows. The program runs in two roles: without an argument it fills a temporary
 * store, times the grid and then launches itself three times, and with a folder as argument it
 * only starts up on the store there, paints its window and ends.
 */
#include "benchmarks/measure.h"
#include "ordavo/shell/all_forms.h"
#include "ordavo/shell/window/main_window.h"
#include "ordavo/store/settings.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/grid/grid.h"
#include "ordavo/ui/record_bar.h"
#include "ordavo/ui/theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace ordavo;

constexpr int audits = 200;
constexpr int rowsInAll = 1'000'000;
constexpr int rowsInGrid = 50'000;

/// The first audit gets the grid's rows, the others share the rest.
void fill(Store& store, Context& context) {
    // One transaction for all the rows, since committing each by itself would take far longer.
    store.transaction([&] {
        // Counts down so that audit 0, the one with the grid's rows, is chosen last and is still
        // the current one when the form opens.
        for (int audit = audits - 1; audit >= 0; --audit) {
            context.chooseAudit(store.insert("taxpayer", {{"name", QString("Carrier %1").arg(audit)}}));
            // The other 199 audits get 950'000 / 199 + 1 = 4774 rows each. The 1 makes up for the
            // rounding down, so the total is 1'000'026 and not short of a million.
            for (int row = 0; row < (audit == 0 ? rowsInGrid : (rowsInAll - rowsInGrid) / (audits - 1) + 1); ++row)
                store.insert("if_missm", {{"taxpayerid", context.gauditid},
                                          {"junitno", QString::number(row % 977)},
                                          {"jjurisdict", "KS"},
                                          {"jfueltype", "DIESEL"},
                                          {"jtripdate", QDate(2024, 1, 1)},
                                          {"jmilesrep", row % 700},
                                          {"jmilesaud", row % 710}});
        }
    });
}

class LinesForm : public WorkForm {
public:
    explicit LinesForm(const Opening& opening) : WorkForm(opening, "Lines") {
        // Reads the audit chosen when the form is made. The grid and the record bar share this
        // cursor.
        Cursor& lines = openCursor("lines", ofAudit("if_missm", context().gauditid).orderBy("junitno"));
        auto* grid = new Grid(*this, lines,
                              {{"Unit", "junitno"},
                               {"Date", "jtripdate"},
                               {"Jurisdiction", "jjurisdict"},
                               {.heading = "Reported", .field = "jmilesrep", .total = true},
                               {.heading = "Audited", .field = "jmilesaud", .total = true}});
        arrange(this, {grid->preferRows(25), new RecordBar(*this, lines)});
    }
};

/// What the program does up to its first painted window.
void startUp(const Paths& paths) {
    Store store(paths.database());
    Context context;
    loadSettings(store, context);
    Desktop desktop;
    Workspace workspace(store, context, paths, desktop);
    shell::registerAllForms(workspace);
    shell::MainWindow window(workspace);
    window.showMaximized();
    // Paints at once, as no event loop runs here to do it.
    window.grab();
}

void measureGrid(Workspace& workspace) {
    workspace.add<LinesForm>("lines");
    // Declared outside the timed part, because the key presses below need the form still open.
    std::unique_ptr<WorkForm> form;
    const double opening = bench::milliseconds([&] {
        form = workspace.make("lines", nullptr);
        form->show();
        QApplication::processEvents();
    });
    bench::report("shell.grid_open", opening, 150, "ms");
    const double moving = bench::medianMilliseconds(101, [&] {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, {});
        // sendEvent returns only after the table has handled the key, and the events processed
        // next include the repaint it asked for.
        QApplication::sendEvent(form->findChild<QTableView*>(), &down);
        QApplication::processEvents();
    });
    bench::report("shell.grid_move", moving, 16, "ms");
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    applyTheme();
    if (argc > 1) { // Started by the run below, so that loading the program is measured too.
        startUp(Paths(argv[1]));
        return 0;
    }

    const QTemporaryDir home;
    const Paths paths(home.path());
    paths.create();
    {
        // This block closes the store before the launched processes open the same database.
        Store store(paths.database());
        Context context;
        fill(store, context);
        Desktop desktop;
        Workspace workspace(store, context, paths, desktop);
        measureGrid(workspace);
    }
    int failure = 0;
    const double starting = bench::medianMilliseconds(
        3, [&] { failure |= QProcess::execute(QApplication::applicationFilePath(), {home.path()}); });
    bench::report("shell.start", starting, 1000, "ms");
    return failure;
}
