#pragma once

#include "ordavo/print/print_data.h"

namespace ordavo {
class WorkForm;
}

namespace ordavo::print {

enum class WordState {
    Make,  ///< Make the document, and keep it for Show.
    Print, ///< Make it and print it.
    Show,  ///< Open the documents that were made.
};

/// Makes an audit's letters for a form. Each failure is reported to the auditor, and gives false.
class WordReport {
public:
    explicit WordReport(WorkForm& form) : form_(form) {}

    /// A failure names the document by `title`, as the auditor chose it, or else by its template's name.
    bool printreport(WordState state, const QString& dotName = {}, const PrintData& data = {},
                     const QString& title = {});

private:
    bool process(WordState state, const QString& dotName, const PrintData& data);

    WorkForm& form_;
    QStringList waiting_;
};

/// Opens a file in the desktop's own program; tells the auditor where it lies when there is none.
bool openInOffice(WorkForm& form, const QString& path);
/// Opens files together, one program for them all where the desktop's program takes several.
bool openInOffice(WorkForm& form, const QStringList& paths);

} // namespace ordavo::print
