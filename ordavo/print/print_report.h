#pragma once

#include "ordavo/print/outlet.h"

namespace ordavo {
class Cursor;
}

namespace ordavo::print {

/// The `auditData` of the form's audit.
PrintData dataOf(WorkForm& form);

/// Runs `work`. If that fails, tells the auditor which output it was and gives false, so that a run can go on.
bool produce(WorkForm& form, const QString& outputName, const std::function<void()>& work);

/// Prints layouts for a form. Each failure is reported to the auditor, and gives false. Not inside a transaction.
class PrintReport {
public:
    /// A failure names the paper by `title`, as the auditor chose it, or else by its layout's name.
    explicit PrintReport(WorkForm& form, QString title = {}) : form_(form), title_(std::move(title)) {}

    /// A layout of the table `reports`. The orientation, 0 or 1, overrides the stored one.
    bool printreport(const QString& name, Output output, const PrintData& data, std::optional<int> orientation = {});
    /// A layout file that comes with the program.
    bool printFile(const QString& name, Output output, const PrintData& data);

    /// Keeps the default printer's present settings as those of every printout. Throws Error.
    void save_printer_info() const;
    /// The saved settings; the default printer's own while none are saved.
    PrinterBlock restore_printer_info() const;

    /// Throws Error.
    void run(Markup layout, Output output, const PrintData& data, std::optional<int> orientation = {});

private:
    QString titleOr(const QString& name) const { return title_.isEmpty() ? name : title_; }

    WorkForm& form_;
    QString title_;
};

/// Previews a layout file over the cursor's rows as they stand; the layout may also read them by the cursor's alias.
bool preview(WorkForm& form, const QString& layoutName, const Cursor& cursor, Output output = Output::Preview);

/// A record bar's Print, for `Workspace::printCursor`: the layout named by the first eight characters of the alias,
/// else one that the auditor chooses, or a quick list of the rows. The form goes on while the preview is open.
void printCursor(WorkForm& form, const Cursor& cursor);

} // namespace ordavo::print
