/*
 * Asks for a backup archive and restores it as one audit, as a merge into the current audit, or
 * over all data. Each of these passes its own restore step to readArchive, which keeps the file
 * dialog, the log text and the outcome messages the same for them. The steps run from work
 * buttons, so the form cannot be closed in the middle of a restore.
 */
#include "ordavo/exchange/forms/restore_forms.h"

#include "ordavo/exchange/backup/restore.h"
#include "ordavo/ui/file_dialog_labels.h"

#include <QDir>
#include <QLabel>
#include <QScopeGuard>

namespace ordavo::exchange {
namespace {

const QString aboutToRestore = "You are about to restore the data set for \n";

} // namespace

RestoreForm::RestoreForm(const Opening& opening, const QString& caption) : LogForm(opening, caption) {
    // The auditor's number is read afresh whenever one of these forms is built.
    context().set("guserno", auditor("userno"));
}

void RestoreForm::readArchive(const QString& subject, const std::function<void(const QString&)>& restore) {
    setLog(subject.isEmpty() ? QString() : aboutToRestore + subject);
    const FileDialogLabels labels("File To Restore", "&Restore");
    const QString zipPath =
        desktop().chooseFileToOpen(this, "Select File for Restore", paths().transfer(), "ZIP (*.zip *.ZIP)");
    if (zipPath.isEmpty())
        return inform("No filename given ... Quiting ", pleaseNote);
    // Without a subject the log was left empty above, because the archive's path is only known
    // from here on.
    if (subject.isEmpty())
        setLog(aboutToRestore + QDir::toNativeSeparators(zipPath));
    withFiles([&] {
        try {
            {
                // The inner block ends this guard as soon as restore does, also by an exception,
                // so the notice is gone before a message box opens.
                const auto hideNotice = qScopeGuard([this] { statusBox()->clear(); });
                restore(zipPath);
            }
            // A restore can change the current audit's row, so the main window is brought up to
            // date before success is reported.
            followAudit();
            inform("Restore is complete.", pleaseNote);
        } catch (const RestoreRefused& refusal) {
            // A refusal ends here with its own message. Other errors are noted in the log and
            // thrown on to withFiles, which reports them or, for a StoreError, passes them
            // further.
            warn(refusal.message(), "Please note...");
        } catch (const Error&) {
            log().update_gui();
            log().update_gui("Nothing has been restored.");
            throw;
        }
    });
}

RestoreOneForm::RestoreOneForm(const Opening& opening) : RestoreForm(opening, "Restore One Audit") {
    QWidget* totalButton = workButton("Restore  -  &Total", {}, [this](const StatusLine& status) { total(status); });
    QWidget* mergeButton = workButton("Restore  -  &Merge", "Merges trips and fuel purchases.",
                                      [this](const StatusLine& status) { merge(status); });
    arrangeWith({column({totalButton, mergeButton}),
                 column({caption("Taxpayer must NOT exist."), caption("Taxpayer must exist.")})});
}

void RestoreOneForm::total(const StatusLine& status) {
    // The audit is chosen only when restoreTotal returns. The followAudit call in readArchive then
    // shows the restored audit in the main window.
    readArchive(
        {}, [&](const QString& zipPath) { context().chooseAudit(restoreTotal(store(), paths(), zipPath, status)); });
}

void RestoreOneForm::merge(const StatusLine& status) {
    const auto audit = namedAudit("Please select the Taxpayer Name.");
    // No archive is asked for without an audit to merge into; namedAudit has already said what is
    // missing.
    if (!audit)
        return done(Rejected);
    readArchive(QString("'%1'.").arg(audit->text("name").trimmed()),
                [&](const QString& zipPath) { restoreMerge(store(), paths(), audit->keyid(), zipPath, status); });
}

RestoreAllForm::RestoreAllForm(const Opening& opening) : RestoreForm(opening, "Restore All Audits") {
    const auto restore = [this](const StatusLine& status) {
        // No audit is chosen here. If the current one no longer exists after the restore,
        // followAudit clears it from the main window.
        readArchive({}, [&](const QString& zipPath) { restoreAll(store(), paths(), zipPath, status); });
    };
    arrangeWith(
        {workButton("Restore  -  &Total", {}, restore), caption("This restores all audits.  It overwrites all data.")});
}

} // namespace ordavo::exchange
