/*
 * Gives the exchange forms their shared steps: looking up the current audit, telling the main
 * window about it, and turning file errors into messages. An upload goes through deliver, which
 * writes the home copy first and then offers a second one elsewhere.
 */
#include "ordavo/exchange/forms/exchange_form.h"

#include "ordavo/exchange/files.h"
#include "ordavo/store/store_error.h"
#include "ordavo/ui/file_dialog_labels.h"

#include <QDir>

namespace ordavo::exchange {
namespace {

// The name is checked before it is joined to the folder, so a refused name writes nothing.
bool createIn(const QDir& folder, const QString& fileName, const QByteArray& content) try {
    if (!isFileName(fileName))
        return false;
    writeFile(folder.filePath(fileName), content);
    return true;
} catch (const Error&) {
    return false;
}

} // namespace

std::optional<Record> ExchangeForm::currentAudit() const {
    return context().hasAudit() ? store().first(ofAudit("taxpayer", context().gauditid)) : std::nullopt;
}

void ExchangeForm::followAudit() {
    if (const auto audit = currentAudit())
        workspace().chooseAudit(*audit);
    else
        workspace().clearAudit();
}

bool ExchangeForm::withFiles(const Action& work) try {
    work();
    return true;
} catch (const StoreError&) {
    // StoreError has to be caught ahead of Error, or a database failure could end here as a file
    // message.
    throw;
} catch (const Error& error) {
    inform(error.message(), pleaseNote, Message::Icon::Stop);
    return false;
}

bool ExchangeForm::deliver(const QString& fileName, const QByteArray& content, const QString& filter) {
    if (!createIn(paths().home(), fileName, content)) {
        warn("File could not be created.", pleaseNote);
        inform(fileName, "Name was...");
        return false;
    }
    const FileDialogLabels labels("Outload", "&Save");
    const QString copy = desktop().chooseFileToSave(this, "Outload", paths().transfer() + '/' + fileName, filter);
    // An empty path means that the second copy was canceled. That still counts as success, since
    // the home copy exists by then.
    return copy.isEmpty() || withFiles([&] { writeFile(copy, content); });
}

} // namespace ordavo::exchange
