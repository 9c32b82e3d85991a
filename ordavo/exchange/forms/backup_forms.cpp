/*
 * Runs the backup of one audit or of all audits from a form with a log. The button calls backUp
 * with a status line; each form works out the archive's name there and hands writeArchive a
 * function that does the backup itself. writeArchive settles the folder, calls that function with
 * the full path and puts the outcome into the log.
 */
#include "ordavo/exchange/forms/backup_forms.h"

#include "ordavo/exchange/backup/backup.h"
#include "ordavo/exchange/backup/zip.h"
#include "ordavo/exchange/files.h"

#include <QDir>

namespace ordavo::exchange {

BackupForm::BackupForm(const Opening& opening, const QString& caption) : LogForm(opening, caption) {
    arrangeWith({workButton("&Backup", {}, [this](const StatusLine& status) { backUp(status); })});
}

// The name is checked before the user is asked for a folder. Choosing none does not cancel: the
// archive then goes to the transfer folder. A ZipError ends here with a notice and a warning,
// while any other Error is logged and passed on; as ZipError derives from Error, its handler has
// to stand first.
void BackupForm::writeArchive(const QString& zipfilename, const QString& whenCanceled,
                              const std::function<void(const QString&)>& write) {
    log().update_gui();
    log().update_gui(R"(Copying into \DATA\TRANSFER\. You can pick another dir. )");
    log().update_gui('"' + zipfilename + '"');
    withFiles([&] {
        try {
            if (!isFileName(zipfilename))
                throw ZipError(ZipError::Code::CannotCreate, R"(A file name cannot hold any of  / \ : * ? " < > |)");
            const QString folder = desktop().chooseFolder(this, "Select Directory", paths().transfer());
            write(QDir(folder.isEmpty() ? paths().transfer() : folder).filePath(zipfilename));
            log().update_gui();
            log().update_gui("Finished");
        } catch (const ZipError& error) {
            log().update_gui();
            log().update_gui(error.message());
            notice(error.notice(ZipError::Operation::Add));
            // The prescribed words guess at the name; the cause itself may be another, such as a full disk.
            warn(whenCanceled + "\n\n" + error.message(), "");
        } catch (const Error& error) {
            log().update_gui();
            log().update_gui(error.message());
            throw;
        }
    });
}

BackupOneForm::BackupOneForm(const Opening& opening) : BackupForm(opening, "Backup One Audit") {}

bool BackupOneForm::start() {
    const auto audit = namedAudit("Please select the Taxpayer Name in the treeview");
    if (audit)
        setLog(QString("You are about to backup the data set for \n'%1'.\nThe tax type is: %2.  \n\n"
                       "You will be prompted to save a ZIP file...\nPress Backup to begin\n")
                   .arg(audit->text("name").trimmed(), audit->text("taxtype1").trimmed()));
    return audit.has_value();
}

void BackupOneForm::backUp(const StatusLine& status) {
    if (!context().hasAudit())
        return warn("A Taxpayer has not been selected, exit and click on Taxpayer name.", pleaseNote);
    const auto audit = currentAudit();
    if (!audit)
        return warn("Taxpayer ID not found, processing canceled.", "Error, Please Note...");
    // The name of the archive is built from the tax type, so a blank one is filled in first, and
    // in the context itself, not just for this name.
    if (context().gtaxtypecode.trimmed().isEmpty())
        context().gtaxtypecode = "IFTA";
    writeArchive(oneAuditZipName(context().gtaxtypecode, audit->text("name"), auditor("lastname").text()),
                 "Zip is canceled, check the taxpayer name for invalid character.",
                 [&](const QString& zipPath) { backUpAudit(store(), paths(), audit->keyid(), zipPath, status); });
}

BackupAllForm::BackupAllForm(const Opening& opening) : BackupForm(opening, "Backup All Audits") {
    setLog("You are about to backup all the data set for \n'All Taxpayers'.\n"
           "You will be prompted to save a ZIP file...\nPress Backup All to begin");
}

// Needs no selected audit, and takes the tax type as it stands, even when blank.
void BackupAllForm::backUp(const StatusLine& status) {
    writeArchive(allAuditsZipName(context().gtaxtypecode, auditor("lastname").text()),
                 "Zip is canceled, check for invalid character.",
                 [&](const QString& zipPath) { backUpAllAudits(store(), paths(), zipPath, status); });
}

} // namespace ordavo::exchange
