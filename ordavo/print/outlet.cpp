#include "ordavo/print/outlet.h"

#include "ordavo/core/error.h"
#include "ordavo/print/preview/print_preview.h"

#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>

namespace ordavo::print {

void Outlet::deliver(WorkForm& form, const Paper& paper, Output output, const PrinterBlock& settings) {
    if (output == Output::Preview)
        form.openChild<PrintPreview>(paper, settings);
    else if (output == Output::PreviewAlongside)
        form.showChild<PrintPreview>(paper, settings);
    else
        printPages(form, paper, paper.allPages(), settings, output == Output::Prompt);
}

void printPages(WorkForm& form, const Paper& paper, std::vector<int> pages, const PrinterBlock& settings, bool prompt) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(paper.name());
    printer.setFullPage(true);
    if (printer.outputFormat() != QPrinter::NativeFormat)
        printer.setPageSize(QPageSize(QPageSize::Letter));
    settings.applyTo(printer);
    if (prompt) {
        QPrintDialog dialog(&printer, &form);
        dialog.setMinMax(1, paper.pageCount());
        form.desktop().runModal(dialog);
        if (dialog.result() != QDialog::Accepted)
            return;
        if (const QPageRanges ranges = printer.pageRanges(); !ranges.isEmpty())
            std::erase_if(pages, [&](int page) { return !ranges.contains(page + 1); });
        // The pages are chosen here; the print system must not choose among them again.
        printer.setPrintRange(QPrinter::AllPages);
        printer.setPageRanges({});
    }
    if (printer.outputFormat() != QPrinter::NativeFormat && printer.outputFileName().isEmpty())
        throw Error("No printer is installed. The preview can save the pages as a PDF file.");
    if (pages.empty())
        return;
    // Qt's own PDF file would be cut short on a full disk without a word, and written through a link in its place.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        paper.writePdf(printer.outputFileName(), pages,
                       {printer.pageLayout().pageSize(), printer.pageLayout().orientation(), {}});
    else
        paper.print(printer, pages);
}

} // namespace ordavo::print
