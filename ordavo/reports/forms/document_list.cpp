/*
 * Keeps a list of an audit's named Word documents or Excel workbooks and ties each entry to a file
 * on disk. One class serves both kinds: `Texts` supplies the wording, view, extension and `pkey`,
 * and `isWord_` decides the few differences in behaviour. File names are checked before an entry
 * is stored or left, and a commit passes through `beforeStoring`, which moves the file of a
 * renamed entry. The file itself is made only when the entry is first opened.
 */
#include "ordavo/reports/forms/document_list.h"

#include "ordavo/core/error.h"
#include "ordavo/core/file_failure.h"
#include "ordavo/core/text.h"
#include "ordavo/core/whole_file.h"
#include "ordavo/print/files.h"
#include "ordavo/print/sheets/workbook.h"
#include "ordavo/print/word_report.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/text_boxes.h"
#include "ordavo/ui/file_dialog_labels.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::reports {

// `pkey` and `alias` select the data, while `extension` goes into generated file names and into
// the `image` field of new entries. The other texts are shown to the auditor.
struct DocumentList::Texts {
    QString caption, heading, alias, extension, templateFilter, fileLabel, templateStep, openStep, hint;
    int pkey;

    static const Texts word, excel;
};

const DocumentList::Texts DocumentList::Texts::word = {
    "Ordavo - Word Document Management",
    "Word Documents with User Defined Names",
    "v_wordlistdoc",
    "doc",
    "Word templates (*.dot *.DOT)",
    "File Name on the disk under \\ Data\\ Documents",
    " 3. Click on Templates, Search for a template",
    " 5. Click on Open to go to Word",
    {},
    1,
};

const DocumentList::Texts DocumentList::Texts::excel = {
    "Ordavo - Excel Document Management",
    "Excel Documents with User Defined Names",
    "v_wordlistxls",
    "xls",
    "Excel templates (*.xlt *.XLT)",
    "File Name on the disk under \\ Data\\ Workbooks",
    " 3. Click on Templates, click on the c:\\...\\templates\\ to get a template",
    " 5. Click on Open to go to Excel",
    "If you do not want to search for templates, store them under Quorvane directory.",
    2,
};

namespace {

constexpr int listCharacters = 60;
constexpr int longestPath = 1000;
const QString notAFileName = "\"%1\" cannot be a file name. It must not be empty or name a folder.";
// This is RTF although it is saved with the extension doc; word processors recognise RTF by its
// content.
const QByteArray blankDocument = R"({\rtf1\ansi{\fonttbl{\f0\froman Times New Roman;}}\pard\f0\fs22\par})";

} // namespace

// The caption is chosen from `kind`, because the base class is built before `isWord_` exists.
// After that the order of declaration in the header matters: `texts_` needs `isWord_`, and opening
// `entries_` needs `texts_`.
DocumentList::DocumentList(const Opening& opening, Kind kind)
    : WorkForm(opening, (kind == Kind::Word ? Texts::word : Texts::excel).caption), isWord_(kind == Kind::Word),
      texts_(isWord_ ? Texts::word : Texts::excel),
      entries_(openCursor(texts_.alias,
                          [this] { return ofAudit("wordlist", context().gauditid).where("pkey", texts_.pkey); })),
      taxpayer_(openView("v_taxpayer")) {
    setModal(isWord_);
    entries_.beforeCommit = [this](Record& entry) { beforeStoring(entry); };
    list_ = new Grid(*this, entries_, {{texts_.heading, "users_filename"}});
    list_->setMinimumWidth(listCharacters * fontMetrics().averageCharWidth());
    list_->onActivate([this] { opendoc(); });
    // Without this check, moving to another row could store an entry whose file name cannot be
    // used.
    list_->leavesRowWhen([this] { return mayLeaveEntry(); });

    const auto button = [this](const QString& text, void (DocumentList::*action)()) {
        return new Button(*this, text, [this, action] { (this->*action)(); });
    };
    arrange(this, {caption("List box.  Click on an item in this box before selecting Open"),
                   {row({{list_, 1}, instructions()}), 1},
                   entryFields(),
                   row({button("&New", &DocumentList::addEntry)->withIcon("new")->enabledWhen([this] {
                            return taxpayer_.hasCurrent();
                        }),
                        button("&Save", &DocumentList::saveEntry)->withIcon("save"),
                        button("&Delete", &DocumentList::deleteEntry)->withIcon("delete")->enabledWhen([this] {
                            return entries_.hasCurrent();
                        }),
                        button("&Open", &DocumentList::opendoc), stretch,
                        (new Button(*this, "&Close", [this] { requestClose(); }))->withIcon("close")})});
}

QWidget* DocumentList::entryFields() {
    auto* name = new TextBox(*this, bindField(entries_, "users_filename"));
    nameBox_ = name;
    if (isWord_)
        name->onEnter([this] { entries_.bottom(); });
    // `textEdited` fires for typing, not for text set by the program, so showing another entry
    // does not overwrite its stored file name. Each keystroke in the name replaces a file name
    // that was entered by hand.
    connect(name, &QLineEdit::textEdited, this,
            [this](const QString& typed) { entries_.set("filename", fileNameFor(typed)); });
    // The template belongs to the form and not to an entry, so selecting another entry does not by
    // itself change it.
    auto* templateBox = new TextBox(*this, bindVariable(field::text("templatename", longestPath), templatename_));
    auto* fileBox = new TextBox(*this, bindField(entries_, "filename"));
    fileBox_ = fileBox;
    return titled("Entry", {caption("User Defined Name,  you will see this in the above list box."), name,
                            caption(texts_.fileLabel), fileBox, caption("Templates"),
                            row({{templateBox, 1}, new Button(*this, "&Get Template", [this] { chooseTemplate(); })})});
}

QWidget* DocumentList::instructions() {
    return titled("Steps",
                  {caption(" 1. Click on New"), caption(" 2. Enter user defined name"), caption(texts_.templateStep),
                   caption(" 4. Click on Save"), caption(texts_.openStep), caption(texts_.hint), stretch});
}

// With type code "IF", fedid "123" and the typed name " June ", a Word entry gives
// "IF_123_June.doc" before `safeName` sees it. All four parts go into one `arg` call, so a typed
// "%1" is not taken for a placeholder.
QString DocumentList::fileNameFor(const QString& typedName) const {
    const Record& audit = taxpayer_.current();
    return Paths::safeName(
        QString("%1_%2_%3.%4")
            .arg(audit.text("taxtypecode"), audit.text("fedid").trimmed(), typedName.trimmed(), texts_.extension));
}

// Joins a file name to the folder of this form's kind. It throws where `isUsable` would warn, so
// callers that want the auditor to correct the name must ask `isUsable` first.
QString DocumentList::pathOf(const QString& fileName) const {
    if (!Paths::isBareName(fileName))
        throw Error(notAFileName.arg(fileName));
    return paths().resolve((isWord_ ? paths().documents() : paths().workbooks()) + '/' + fileName.trimmed());
}

/// An entry that is renamed takes its file along, unless its new name is that of a file already there.
void DocumentList::beforeStoring(Record& entry) {
    // The new path is worked out before the early return, so an unusable name throws for new and
    // unchanged entries too.
    const QString now = pathOf(entry.text("filename")), oldName = entry.original("filename").text();
    // A new entry has no stored name to move from, and an old name that is not a bare one would
    // make `pathOf` throw below.
    if (entry.isNew() || !entry.isChanged("filename") || !Paths::isBareName(oldName))
        return;
    const QString before = pathOf(oldName);
    // The entry's own row still holds the old name in the store and is counted. A count of 1 means
    // the file is its alone; with 2, another entry needs the file where it is.
    const bool isShared = store().count(Query("wordlist").whereSame("filename", oldName)) > 1;
    if (!QFileInfo::exists(before) || QFileInfo::exists(now) || isShared)
        return;
    // Not QFile::rename, which copies the file to wherever a dangling link in the new place leads.
    try {
        moveFile(before, now);
    } catch (const WriteFailure&) {
        // `QFileInfo::exists` is false for a dangling link, so one can get past the check above.
        // Its failure is passed on as it is, since the message below would blame an open file.
        if (QFileInfo(now).isSymLink())
            throw;
        throw Error(QString("The file %1 cannot be renamed. Is it open?").arg(before));
    }
    // A rollback restores the row but not the disk, so the move is undone separately. The paths
    // are captured by value because this method has returned by then.
    store().onRollback([=] { QFile::rename(now, before); });
}

void DocumentList::chooseTemplate() {
    // The labels object must live until the dialog has returned, hence a named local.
    const FileDialogLabels labels("File Name", "&Create");
    templatename_ = desktop().chooseFileToOpen(this, "Create a file using a Template",
                                               paths().resolve("DATA/templates"), texts_.templateFilter);
}

// A new Word entry starts as type code and taxpayer name, such as "IF_Blue Line.doc", and stays
// uncommitted until it is saved or left. A workbook starts with an empty name part, such as
// "IF_123_.xls", and is committed at once.
void DocumentList::addEntry() {
    if (!mayLeaveEntry())
        return;
    const Record& audit = taxpayer_.current();
    const QString wordName = Paths::safeName(audit.text("taxtypecode") + '_' + audit.text("name").trimmed() + ".doc");
    entries_.append({{"key", createguid()},
                     {"taxtype", audit["taxtypecode"]},
                     {"image", texts_.extension},
                     {"filename", isWord_ ? wordName : fileNameFor({})}});
    if (!isWord_)
        entries_.commit();
    refreshform();
    nameBox_->focus();
}

// Only a current entry has a file name to check; with an empty list the commit is still made.
bool DocumentList::storeEntry() {
    if (entries_.hasCurrent() && !isUsable(entries_.current().text("filename")))
        return false;
    entries_.commit();
    return true;
}

// An entry without pending changes may be left whatever its file name is, so an old unusable name
// does not hold the auditor on its row.
bool DocumentList::mayLeaveEntry() {
    return !entries_.isPending() || isUsable(entries_.current().text("filename"));
}

bool DocumentList::isUsable(const QString& fileName) {
    if (Paths::isBareName(fileName))
        return true;
    warn(notAFileName.arg(fileName));
    fileBox_->focus();
    return false;
}

// On failure the focus stays in the file name box, where `isUsable` put it.
void DocumentList::saveEntry() {
    if (storeEntry())
        list_->setFocus();
}

void DocumentList::deleteEntry() {
    if (!confirm("Are you sure you want to delete this record?", "Delete Warning"))
        return;
    // The file goes only if it is this entry's alone, by the name under which the entry is stored.
    const QString name = entries_.current().original("filename").text();
    // This must be settled before the entry is removed, as the count relies on its stored row. A
    // workbook's file stays on disk, and so does one that a second entry names.
    const bool ownsFile = isWord_ && !entries_.isAppending() && Paths::isBareName(name) &&
                          store().count(Query("wordlist").whereSame("filename", name)) == 1;
    runAction([&] {
        entries_.removeCurrent();
        // A file that is already missing is no error; the entry may never have been opened.
        if (ownsFile && QFileInfo::exists(pathOf(name)) && !QFile::remove(pathOf(name)))
            throw Error(QString("The file %1 cannot be deleted. Is it open?").arg(pathOf(name)));
    });
}

void DocumentList::opendoc() {
    if (!entries_.hasCurrent())
        return inform("Select a File or Create an New File.", "Please Note...");
    // Storing first lets a pending rename move the existing file, so the path below finds it
    // instead of a new file being created.
    if (!storeEntry())
        return;
    const QString path = pathOf(entries_.current().text("filename"));
    if (!QFileInfo::exists(path))
        createFile(path);
    print::openInOffice(*this, path);
}

// Runs only when the file does not exist yet, so a template chosen later does not touch it. The
// template is read in full before the new file is written.
void DocumentList::createFile(const QString& path) const {
    if (!templatename_.trimmed().isEmpty())
        writeFile(path, print::readFile(paths().resolve(templatename_)));
    else if (isWord_)
        writeFile(path, blankDocument);
    else
        print::Workbook().save(path);
}

// If the pending input cannot be written, the form stays open without a question. Otherwise it
// asks only about an edited entry, and Cancel is the one answer that keeps the form open.
bool DocumentList::mayClose() {
    return writebuffer() && (!entries_.isEdited() || asktosave() != Answer::Cancel);
}

} // namespace ordavo::reports
