/*
 * Two forms that only show information: the desktop's programs for two document types, and the
 * program's name and version. The first gets its texts from programFor(), which asks the desktop
 * through a separate process.
 */
#include "ordavo/shell/forms/information_forms.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/theme.h"

#include <QLabel>
#include <QProcess>
#include <QStandardPaths>

namespace ordavo::shell {
namespace {

// Works in two steps: xdg-mime names a desktop entry, and that entry's file gives the readable
// name. An answer of "editor.desktop" whose file has the line "Name=Editor" gives "Editor".
QString programFor(const QString& mimeType) {
    constexpr int patience = 3000;
    QProcess query;
    query.start("xdg-mime", {"query", "default", mimeType});
    // Blocks for three seconds at most. If xdg-mime cannot be started there is no output, and the
    // fallback text below is returned.
    query.waitForFinished(patience);
    QString entry = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    if (entry.isEmpty())
        return "No program is registered.";

    QFile description(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry));
    // An entry whose file is not found does not open, so the loop is skipped and the entry's own
    // name is returned.
    for (description.open(QFile::ReadOnly); description.isOpen() && !description.atEnd();) {
        // The first match wins. Translated names such as "Name[de]=" do not match, and an equals
        // sign within the name is kept.
        if (const QString line = description.readLine(); line.startsWith("Name="))
            return line.section('=', 1).trimmed();
    }
    return entry;
}

} // namespace

RegisteredProgramsForm::RegisteredProgramsForm(const Opening& opening)
    : WorkForm(opening, "File Registry Information") {
    setHelpTopic("file_locations");
    auto* fields = new FieldGroup(*this, "Programs that this desktop opens them with");
    // Each program is looked up once, while the form is built, and the lambda keeps the answer, so
    // repainting starts no process.
    for (const auto& [label, mimeType] :
         {std::pair("Word documents", "application/msword"), {"Excel workbooks", "application/vnd.ms-excel"}})
        fields->shown(label, bindShown(field::memo("program"), [program = programFor(mimeType)] { return program; }));
    arrange(this, {fields, row({stretch, closeButton(*this)})});
    setMinimumWidth(420);
}

AboutForm::AboutForm(const Opening& opening) : WorkForm(opening, "About Quorvane Ordavo") {
    setHelpTopic("index");
    auto* emblem = new QLabel;
    emblem->setPixmap(icon("ordavo").pixmap(72));
    auto* text =
        new QLabel("<h2>Ordavo</h2><p>Version 4.0.0</p>"
                   "<p>Audits of motor carriers for fuel tax (IFTA)<br>and apportioned registration (IRP).</p>");
    text->setMargin(12);
    arrange(this, {row({emblem, text}), row({stretch, new Button(*this, "&OK", [this] { accept(); })})});
}

} // namespace ordavo::shell
