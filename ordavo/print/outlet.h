#pragma once

#include "ordavo/print/paper.h"
#include "ordavo/print/printer_block.h"

#include <QObject>

namespace ordavo {
class WorkForm;
}

namespace ordavo::print {

/// A preview is waited for, so that a run of papers is read one after the other; one alongside is not.
enum class Output { Preview, PreviewAlongside, Printer, Prompt };

/// Where finished papers go: the preview window or the printer. One that is a child of the Workspace takes the
/// place of the usual one.
class Outlet : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Returns when the preview has been closed, or shown for one alongside, or the pages sent. Throws Error.
    virtual void deliver(WorkForm& form, const Paper& paper, Output output, const PrinterBlock& settings);
};

/// Sends pages to the printer, after the print dialog if `prompt` is set. Throws Error.
void printPages(WorkForm& form, const Paper& paper, std::vector<int> pages, const PrinterBlock& settings, bool prompt);

} // namespace ordavo::print
