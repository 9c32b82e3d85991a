/*
 * Brings a mileage program's report from the clipboard into the current trip. bringUp() starts the
 * program and names the kind of report to wait for; a timer then has poll() look at the clipboard
 * until a text of an awaited kind is there. take() shows that text for confirmation and passes it
 * on by kind: reports of miles by state are parsed, put into the audit's codes and stored, while a
 * PC*Miler detail report is kept as plain text. Storing a PC*Miler state report can start a second
 * wait, for the detail. The kinds still expected are shared through awaited_, and the timer rests
 * when it is empty.
 */
#include "ordavo/survey/forms/trips/mileage_import.h"

#include "ordavo/core/error.h"
#include "ordavo/survey/forms/directions_box.h"
#include "ordavo/survey/quarter_lines.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/long_lines.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QPlainTextEdit>

namespace ordavo::survey {
namespace {

constexpr std::chrono::seconds pollingInterval(2);

/// PC*MILER may begin the titles of its miles by state at the line's start, over rows whose first column is empty.
/// Shown one column on, each title stands over its figures.
QString withStateTitlesOverTheirColumns(QString text) {
    constexpr QStringView titles = u"Total\tToll";
    // With "Total\tToll\n\t120\t15" the first line starts with no tab and the second with one, so
    // a tab is put before Total, and Total then stands over 120 and Toll over 15. Titles whose
    // line already begins with a tab are left as they are.
    for (qsizetype at = text.indexOf(titles); at >= 0; at = text.indexOf(titles, at + titles.size())) {
        // For titles in the first line lastIndexOf() gives -1, which makes the line's start 0. For
        // titles in the last line indexOf() gives -1, so nextLine is 0 and the test below leaves
        // them alone.
        const qsizetype lineStart = text.lastIndexOf(u'\n', at) + 1, nextLine = text.indexOf(u'\n', at) + 1;
        if (text[lineStart] != u'\t' && nextLine > 0 && nextLine < text.size() && text[nextLine] == u'\t') {
            text.insert(lineStart, u'\t');
            // The inserted tab has moved the titles by one, so the search must go on from their
            // new place.
            ++at;
        }
    }
    return text;
}

class ClipboardForm : public WorkForm {
public:
    ClipboardForm(const Opening& opening, const QString& text)
        : WorkForm(opening, "Ordavo - Paste from PC*Miler/MileMaker") {
        const QString shown = inShownPieces(withStateTitlesOverTheirColumns(text));
        // Laid out as the box will show it, before the text is there to be laid out again.
        auto* report = new QPlainTextEdit;
        report->setReadOnly(true);
        report->setFocusPolicy(Qt::ClickFocus);
        report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        report->setLineWrapMode(QPlainTextEdit::NoWrap);
        report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        alignColumns(*report, shown);
        report->setPlainText(shown);
        report->setMinimumSize(680, 380);
        setHelpTopic("clipboard");
        arrange(this, {caption("Paste this information into current trip?"),
                       {report, 1},
                       row({stretch, new Button(*this, "&OK", [this] { accept(); }), cancelButton(*this)})});
    }
};

} // namespace

MileageImport::MileageImport(WorkForm& form, Cursor& trips) : form_(form), trips_(trips), timer_(&form) {
    timer_.setObjectName("clipboard");
    timer_.setInterval(pollingInterval);
    // One shot at a time: poll() starts the timer again at its end, after a report it found has
    // been dealt with, and not at all once nothing is awaited.
    timer_.setSingleShot(true);
    timer_.callOnTimeout([this] { poll(); });
}

void MileageImport::bringUp(MilesSource program) {
    const QString text = QApplication::clipboard()->text();
    // A state summary that is already on the clipboard is offered at once, whichever program was
    // asked for, and no program is started.
    if (holdsStateSummary(text))
        return take(ReportKind::PcMilerStates, text);

    // A report must not come back after it has been taken, or it would be offered for the next trip too.
    savedText_ = looksLike(ReportKind::MileMakerStates, text, form_.context().gpcmilerversion) ? QString() : text;
    const bool isPcMiler = program == MilesSource::PcMiler;
    const QString name = isPcMiler ? "PC*Miler" : "MileMaker";
    const std::optional<Record> location = form_.store().first(Query("files").whereSame("exe", name));
    const QString path = location ? location->text("path").trimmed() : QString();
    // Without a path in the files table nothing is started and the auditor is just told to route
    // the trip. The message about a failed start is kept for a path that is there but did not
    // work.
    const bool runs = !path.isEmpty() && (isPcMiler ? pcMiler_ : mileMaker_).start(form_.paths().resolve(path));
    form_.notice(runs || path.isEmpty()
                     ? QString("Route the trip in %1 and copy its report.").arg(name)
                     : QString("%1 could not be started. Start it yourself and copy its report.").arg(name));
    // The wait begins even if the program did not start, since the auditor may start it by hand
    // and copy the report all the same.
    await(isPcMiler ? ReportKind::PcMilerStates : ReportKind::MileMakerStates);
}

void MileageImport::await(ReportKind kind) {
    // A set, so asking twice for the same kind still waits for one report. Starting a timer that
    // is already running begins its two seconds anew.
    awaited_.insert(kind);
    timer_.start();
}

void MileageImport::poll() {
    // A report waits while a trip is being edited, or while another form is working on it.
    const QWidget* inFront = QApplication::activeModalWidget();
    // This form may itself be the active modal window, and that must not count as another form in
    // front of it.
    if (!form_.isEditing() && trips_.hasCurrent() && (!inFront || inFront == &form_)) {
        const QString text = QApplication::clipboard()->text();
        const auto arrived = std::ranges::find_if(
            awaited_, [&](ReportKind kind) { return looksLike(kind, text, form_.context().gpcmilerversion); });
        // The kind is copied into the lambda because take() erases the very element of awaited_
        // that `arrived` points to.
        if (arrived != awaited_.end())
            form_.attempt([&, kind = *arrived] { take(kind, text); });
    }
    if (!awaited_.empty())
        timer_.start();
}

// The kind is struck off before the auditor answers, so a report that is turned down is not waited
// for any longer.
void MileageImport::take(ReportKind kind, const QString& text) {
    awaited_.erase(kind);
    form_.activateWindow();
    const bool confirmed = form_.openChild<ClipboardForm>(text);
    // Done before the answer is looked at. Otherwise a refused report would stay on the clipboard
    // and be found again by a later wait.
    QApplication::clipboard()->setText(savedText_);
    if (!confirmed)
        return;
    // The parsers run outside runAction(), so an Error thrown over an unreadable report is caught
    // here and shown as a warning, with the trip not yet touched.
    try {
        if (kind == ReportKind::PcMilerStates)
            addfrompcmiler(text);
        else if (kind == ReportKind::MileMakerStates)
            addfrommilemaker(text);
        else
            form_.runAction([&] {
                // The detail report is not parsed. It goes whole into the field that the trip form
                // shows as Route Detail, replacing what was there.
                trips_.set("drivinst", text);
                trips_.commit();
            });
    } catch (const Error& unreadable) {
        form_.warn(unreadable.message(), "Warning...");
    }
}

void MileageImport::addfrompcmiler(const QString& text) {
    // chkjur() is called for an argument of storeReport(), so its messages come up before the trip
    // is stored. The offer of the detail report follows only if storing succeeded, and accepting
    // it sends the next report through poll() and take() again.
    const MileageReport report = inAuditsCodes(parsePcMiler(text));
    // Always offered: the report may have come from a copy of the program that the auditor started.
    if (storeReport(report, chkjur(report)) && form_.confirm("Return to PC*Miler for Detail Information?\r\n"
                                                             "(Press [F5] followed by Edit|Copy Report in PC*MILER)",
                                                             "Get Additional Info..."))
        await(ReportKind::PcMilerDetail);
}

void MileageImport::addfrommilemaker(const QString& text) {
    // A first line without the mark brings a warning but does not stop the import; the parser
    // still gets the text.
    if (!text.section(u'\n', 0, 0).contains("SMB:"))
        form_.warn("State Mileage Breakdown (SMB) not found in buffer!", "Warning...");
    // The list of missing jurisdictions is empty here: chkjur() is not asked, and a MileMaker
    // report adds none to the audit.
    storeReport(inAuditsCodes(parseMileMaker(text, form_.store().load(Query("states")))), {});
}

// Must come before chkjur(), which compares the report's codes with those the audit has reported
// and would take the same jurisdiction under another code for a missing one.
MileageReport MileageImport::inAuditsCodes(MileageReport report) const {
    for (JurisdictionMiles& line : report.jurisdictions)
        line.code =
            codeAsReported(form_.store(), form_.context().gauditid, trips_.current().date("tripqtr"), line.code);
    return report;
}

QStringList MileageImport::chkjur(const MileageReport& report) {
    QStringList known = reportedJurisdictions(form_.store(), form_.context(), trips_.current().date("tripqtr"));
    QStringList missing;
    for (const auto& [code, miles] : report.jurisdictions) {
        if (known.contains(code))
            continue;
        // Remembering the code keeps a jurisdiction that is listed twice from being announced or
        // added twice. If the audit has OK and TX, a report of TX, AR, AR gives one message, for
        // AR.
        known << code;
        if (isIftaMember(code)) {
            form_.inform(code + " will need to be added to Audit!", "State Missing from Reported Info.");
            missing << code;
        } else {
            form_.inform(code + " will NOT be added to Audit!", "Not an IFTA Jurisdiction.");
        }
    }
    return missing;
}

bool MileageImport::storeReport(const MileageReport& report, const QStringList& missing) {
    // Starts as true so that an action which fails before the quarter is looked for does not also
    // bring the warning about the quarter. A quarter that is not found is no failure: the result
    // is still true.
    bool quarterFound = true;
    const bool stored = form_.runAction([&] {
        trips_.edit([&](Record& trip) { takeReport(form_.store(), trip, report); });
        trips_.commit();
        quarterFound = addJurisdictions(form_.store(), form_.context(), missing);
    });
    if (stored && !quarterFound)
        form_.warn("Quarter not found, no update");
    return stored;
}

} // namespace ordavo::survey
