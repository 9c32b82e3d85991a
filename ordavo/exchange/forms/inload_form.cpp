/*
 * Loads text and XML downloads into the current audit and hands its XML upload to deliver. Each
 * text button carries a TextDownload, which gives loadText the dialog texts, the staging table and
 * the function that works on the staged lines. Loading and uploading both stop at requireAudit
 * when no audit is current. After a load, followAudit makes the main window show the audit as it
 * is now stored.
 */
#include "ordavo/exchange/forms/inload_form.h"

#include "ordavo/exchange/files.h"
#include "ordavo/exchange/registration/inloads.h"
#include "ordavo/exchange/registration/uploads.h"
#include "ordavo/store/settings.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/file_dialog_labels.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace ordavo::exchange {
namespace {

constexpr int formWidth = 600;

QLineEdit* shownBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    // Without focus the box is skipped by the Tab key and serves for display alone.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

// What sets one text download apart from another; loadText holds the steps they have in common.
struct InloadForm::TextDownload {
    const char* dialogTitle;
    const char* dialogPrompt;
    std::string_view stagingTable;
    void (*take)(Store&, Context&, const Download&);
    const char* whileLoading;
    /// Shown in turn; the last one stays.
    QStringList whenLoaded;
};

InloadForm::InloadForm(const Opening& opening)
    : ExchangeForm(opening, "Ordavo"), nameBox_(shownBox("taxpayer")), statusText_(shownBox("status")) {
    const TextDownload ifta{
        "Open IFTA Down Load Information",
        "Open IFTA File",
        "qzifta",
        getifta,
        "Inloading IFTA.",
        {"Finished inloading IFTA.", "Calculating Reported Taxes.", "Finished computing taxes for IFTA."}};
    const TextDownload irp{"Open IRP Down Load Information", "Open IRP File", "qzirp", getirp, "Inloading IRP.",
                           {"Finished inloading IRP."}};
    const TextDownload vehicles{"Open Trucks Down Load Information",
                                "Open IRP File",
                                "qztrucks",
                                getvehicles,
                                "Inloading vehicle information.",
                                {"Finished inloading vehicle information."}};
    const auto loadButton = [this](const QString& text, const TextDownload& download) {
        // The download is captured by value, because the three descriptions are locals of the
        // constructor and are gone when a button is pressed.
        return new Button(*this, text, [this, download] { loadText(download); });
    };
    auto* audit = new FieldGroup(*this);
    audit->add("Taxpayer", nameBox_);
    audit->add("Status", statusText_);
    arrange(
        this,
        {audit,
         caption("When you add a new taxpayer, the name and other information will be added during the inload.  "
                 "Do not inload over an existing taxpayer unless you intend to do so."),
         row({{titled("Text Downloads",
                      {loadButton("Load &IFTA Information", ifta), loadButton("Load I&RP Information", irp),
                       loadButton("Load &Vehicle Information", vehicles)}),
               1},
              {titled("XML Files",
                      {new Button(*this, "New &March 2008 Inload - New IRP", [this] { loadXml(); }),
                       new Button(*this, "New March 2008 &Outload - New IRP", [this] { getxmlirpout(); }), stretch}),
               1}}),
         row({new Button(*this, "&New Taxpayer", [this] { newTaxpayer(); }), stretch, closeButton(*this)})});
    // The height needed for wrapped text depends on the width, so it is asked for at the fixed
    // width. heightForWidth gives -1 when the layout has no such dependence, and the minimum size
    // hint then wins.
    setFixedSize(formWidth, std::max(heightForWidth(formWidth), minimumSizeHint().height()));
    showInvitation();
}

void InloadForm::refreshing() {
    const auto audit = currentAudit();
    nameBox_->setText(audit ? audit->text("name") : "No taxpayer selected.");
}

void InloadForm::showStatus(const QString& text) {
    statusText_->setText(text);
    // repaint draws at once. setText alone would wait for the event loop, which gets no turn while
    // a load is running.
    statusText_->repaint();
}

void InloadForm::showInvitation() {
    showStatus(currentAudit() ? "Inload for this taxpayer or Press Add a new Taxpayer."
                              : "Press Add a new taxpayer - none is selected.");
}

bool InloadForm::requireAudit() {
    if (currentAudit())
        return true;
    warn("Use the new taxpayer button or exit and select a taxpayer.", "Taxpayer is not selected.");
    return false;
}

void InloadForm::newTaxpayer() {
    showStatus("Loading new taxpayer.");
    addNewTaxpayer(store(), context());
    followAudit();
    showStatus("Finished loading new taxpayer.");
}

void InloadForm::loadText(const TextDownload& download) {
    // Ways out that do not dismiss this guard, such as a canceled dialog, a missing audit or a
    // file error, leave the status at this text.
    auto unlessLoaded = qScopeGuard([this] { showStatus("Nothing was loaded."); });
    showStatus(download.whileLoading);
    const FileDialogLabels labels(download.dialogPrompt);
    const QString path =
        desktop().chooseFileToOpen(this, download.dialogTitle, paths().home(), "TXT Files (*.txt *.TXT)");
    if (path.isEmpty())
        return;
    withFiles([&] {
        // A return inside the transaction's lambda leaves only that lambda, so this flag tells the
        // code after it whether the download was taken.
        bool loaded = false;
        // The staged lines and what is made of them are stored together or not at all, as on a full disk.
        store().transaction([&] {
            const Download lines = stageDownload(store(), download.stagingTable, path);
            if (!requireAudit())
                return;
            showStatus("Inload for this taxpayer.");
            download.take(store(), context(), lines);
            loaded = true;
        });
        if (!loaded)
            return;
        // Reached only when the transaction has ended without an exception, so the finishing texts
        // do not appear for a load that failed.
        unlessLoaded.dismiss();
        followAudit();
        for (const QString& status : download.whenLoaded)
            showStatus(status);
    });
}

void InloadForm::loadXml() {
    if (!requireAudit())
        return;
    const QFileInfo file(
        desktop().chooseFileToOpen(this, "Open IRP Down Load Information", paths().home(), "XML Files (*.xml *.XML)"));
    // A canceled dialog gives an empty path, which does not exist either, so canceling ends
    // quietly. Something that exists but is a folder or cannot be read gets the message below.
    if (!file.exists())
        return;
    if (!file.isFile() || !file.isReadable())
        return inform("Cannot open xml file.", pleaseNote, Message::Icon::Stop);
    showInvitation();
    // withFiles gives false after it has reported a file error, and the main window is then left
    // as it was.
    if (withFiles([&] { getxmlirp(store(), context(), readLines(file.filePath())); }))
        followAudit();
}

void InloadForm::getxmlirpout() {
    if (!requireAudit())
        return;
    // Trimming comes before the check, so a number of blanks only counts as missing. The rest
    // becomes the file name: " 12-345 " gives 12-345.xml.
    const QString caseNumber = currentAudit()->text("otexplain").trimmed();
    if (caseNumber.isEmpty())
        return warn("The upload is named after the audit's case number. Enter it as the Control Number on the "
                    "taxpayer's Audit Jacket Questions page.",
                    pleaseNote);
    // This form puts the key of the chosen year into gyearirpid, which the query below reads, so
    // it has to come first.
    if (!openForm("setirpout"))
        return;
    std::optional<AuditedYear> audited;
    // The year is looked up within the current audit, so a key from another audit finds nothing.
    // audited then stays empty and is passed on that way.
    if (const auto year = store().first(ofAudit("ir_yr", context().gauditid).where("keyid", context().gyearirpid)))
        audited = {*year, store().load(Query("ir_yrjr").where("yr_keyid", year->keyid()))};
    deliver(caseNumber + ".xml", auditUploadXml(auditorName(store()), caseNumber, audited), "XML Files (*.xml)");
}

} // namespace ordavo::exchange
