/*
 * Makes an audit's documents from templates and prints, collects or opens them. Each Make adds a
 * saved path to `waiting_`; a later Show hands the whole list over to be opened together, while
 * Print sends its document straight to the office suite. The two free functions below also serve
 * forms that open files without making a document first.
 */
#include "ordavo/print/word_report.h"

#include "ordavo/core/error.h"
#include "ordavo/core/text.h"
#include "ordavo/print/print_report.h"
#include "ordavo/print/word/documents.h"
#include "ordavo/ui/work_form.h"

#include <QUrl>

namespace ordavo::print {

bool WordReport::printreport(WordState state, const QString& dotName, const PrintData& data, const QString& title) {
    // Reading and clearing the flag in one step makes a request to drop the collected documents
    // count once. It comes before the Show branch, so dropped documents are not opened.
    if (std::exchange(form_.context().gcloseworddocs, false))
        waiting_.clear();
    bool done = true;
    // Show with nothing waiting succeeds. The list is emptied before opening, so a second Show
    // does not open the same files again, even when the first one failed.
    if (state == WordState::Show)
        return waiting_.isEmpty() || openInOffice(form_, std::exchange(waiting_, {}));
    const QString name = normalized(dotName);
    // `process` leaves its answer in `done`, because a document can fail without an exception.
    // Both results must be true for success.
    return produce(form_, title.isEmpty() ? name : title, [&] { done = process(state, name, data); }) && done;
}

bool WordReport::process(WordState state, const QString& dotName, const PrintData& data) {
    installTemplate(form_.store(), form_.paths(), dotName);
    const auto bookmarks = fillbookmarklist(form_.store(), dotName, data);
    if (!bookmarks) {
        form_.inform("Failed to process " + dotName, "Open Document Failed");
        return false;
    }
    const AuditDocument document = auditDocument(form_.store(), form_.paths(), dotName, data, bookmarks->values);
    // Unfilled bookmarks do not stop the document: it is still kept or printed after the warning.
    if (document.isNew && !bookmarks->failures.isEmpty())
        form_.warn(
            QString("These bookmarks of %1 could not be filled:\n\n%2").arg(dotName, bookmarks->failures.join('\n')));
    if (state == WordState::Make)
        waiting_.append(document.path);
    else if (!form_.desktop().start("soffice", {"--headless", "-p", document.path}))
        throw Error("The document is saved, but no office suite is installed that can print it.");
    return true;
}

bool openInOffice(WorkForm& form, const QString& path) {
    return openInOffice(form, QStringList{path});
}

bool openInOffice(WorkForm& form, const QStringList& paths) {
    const bool opened = form.desktop().openTogether(paths);
    if (!opened) {
        QStringList shown;
        for (const QString& path : paths)
            shown << QDir::toNativeSeparators(path);
        form.warn(paths.size() == 1
                      ? "No program could be started for the file. It is saved as\n" + shown[0]
                      : "No program could be started for the files. They are saved as\n" + shown.join('\n'));
    }
    return opened;
}

} // namespace ordavo::print
