#pragma once

#include "ordavo/print/paper.h"
#include "ordavo/print/printer_block.h"
#include "ordavo/ui/work_form.h"

namespace ordavo::print {

class PageView;

/// The window `printpreview`, in which a paper is read, and from which it can be printed or saved.
class PrintPreview : public WorkForm {
public:
    PrintPreview(const Opening& opening, Paper paper, PrinterBlock settings);

private:
    QLayout* pageControls();
    QWidget* zoomList();
    void printRange();
    void savePdf();

    Paper paper_;
    PrinterBlock settings_;
    PageView* view_;
};

} // namespace ordavo::print
