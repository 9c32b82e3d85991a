/*
 * The preview window: a row of controls over a PageView, with printing and saving of the paper
 * shown. The page number and the view follow each other through signals, with the view's scroll
 * position deciding which page is current. Both print buttons end in `printPages` with the print
 * dialog, the second after narrowing the pages to a range. Saving paints the paper afresh and does
 * not depend on the zoom or the place in the view.
 */
#include "ordavo/print/preview/print_preview.h"

#include "ordavo/core/error.h"
#include "ordavo/print/outlet.h"
#include "ordavo/print/preview/page_view.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/text_boxes.h"

#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>

namespace ordavo::print {
namespace {

constexpr int pageDigits = 5;
// Must contain `PageView::trueSize`, which `zoomList` looks up to show the zoom that the view
// starts with.
constexpr std::array zoomSteps = {50, 75, 100, 125, 150, 200, 300};

/// The dialog `frmprange`.
class PageRangeDialog : public WorkForm {
public:
    // Edits the caller's `from` and `to` in place, so both must outlive the dialog.
    PageRangeDialog(const Opening& opening, int pageCount, Decimal& from, Decimal& to)
        : WorkForm(opening, "Ordavo - Print Page Range") {
        removeCloseBox();
        // Runs on leaving either box. `from` is settled first, as it is the lower limit for `to`:
        // of 10 pages, 12 to 3 becomes 10 to 10, and 0 to 20 becomes 1 to 10.
        const auto clamp = [&from, &to, last = Decimal(pageCount)] {
            from = std::clamp(from, Decimal(1), last);
            to = std::clamp(to, from, last);
        };
        const auto box = [&](const char* name, Decimal& page) {
            auto* made = new TextBox(*this, bindVariable(field::number(name, 0, pageDigits), page));
            made->onLeave(clamp);
            return made;
        };
        arrange(this, {row({caption("Pages"), box("from", from), caption("To"), box("to", to), stretch}),
                       row({stretch, new Button(*this, "&OK", [this] { accept(); })})});
        setMinimumWidth(2 * fontMetrics().horizontalAdvance(windowTitle()));
    }
};

} // namespace

// `view_` is built from `paper_`, so `paper_` must stay declared before it in the class. The
// view's copy shares the same finished pages.
PrintPreview::PrintPreview(const Opening& opening, Paper paper, PrinterBlock settings)
    : WorkForm(opening, "AUDIT REPORT PREVIEW"), paper_(std::move(paper)), settings_(std::move(settings)),
      view_(new PageView(paper_, this)) {
    setObjectName("printpreview");
    setHelpTopic("printpreview");
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setMovable(true);
    resize(screen()->availableSize() * 0.9);
    setWindowState(Qt::WindowMaximized);

    const auto printAll = [this] { printPages(*this, paper_, paper_.allPages(), settings_, true); };
    arrange(this,
            {row({pageControls(), zoomList(), stretch, (new Button(*this, "&Print...", printAll))->withIcon("print"),
                  new Button(*this, "Print Pa&ges...", [this] { printRange(); }),
                  (new Button(*this, "&Save as PDF...", [this] { savePdf(); }))->withIcon("save"), closeButton(*this)}),
             {view_, 1}});
    // Lets Home, End and the scrolling keys work at once, without a click on the pages.
    view_->setFocus();
}

QLayout* PrintPreview::pageControls() {
    auto* number = new QSpinBox(this);
    number->setRange(1, paper_.pageCount());
    number->setPrefix("Page ");
    number->setSuffix(QString(" of %1").arg(paper_.pageCount()));
    number->setButtonSymbols(QSpinBox::NoButtons);
    number->setAlignment(Qt::AlignCenter);
    // Typing 12 goes to page 12 when the entry is finished, not to page 1 on the way.
    number->setKeyboardTracking(false);
    connect(number, &QSpinBox::valueChanged, view_, [this](int page) { view_->showPage(page - 1); });
    connect(view_, &PageView::scrolled, number, [this, number] {
        // Without this the new number would call `showPage`, and every scroll would jump to the
        // top of a page.
        const QSignalBlocker quiet(number);
        number->setValue(view_->currentPage() + 1);
    });

    // Moves by a number of pages and leaves the limits to `showPage`. First and Last move by the
    // whole page count, which overshoots from anywhere: in a paper of 10, page 4 goes to -6 or 14,
    // and so to 0 or 9.
    const auto step = [this](const QString& text, const QString& picture, int pages) {
        Button* button = new Button(*this, text, [this, pages] { view_->showPage(view_->currentPage() + pages); });
        // A click then leaves the keyboard with the pages.
        button->setFocusPolicy(Qt::TabFocus);
        return button->withIcon(picture);
    };
    return row({step("&First", "top", -paper_.pageCount()), step("Pre&v", "previous", -1), number,
                step("&Next", "next", 1), step("&Last", "bottom", paper_.pageCount())});
}

QWidget* PrintPreview::zoomList() {
    auto* list = new QComboBox(this);
    list->setToolTip("Zoom");
    list->addItem("Whole page", PageView::wholePage);
    list->addItem("Page width", PageView::pageWidth);
    for (const int percent : zoomSteps)
        list->addItem(QString("%1%").arg(percent), percent);
    // Set before the signal is connected, so filling the list does not change the view's zoom.
    list->setCurrentIndex(list->findData(PageView::trueSize));
    connect(list, &QComboBox::currentIndexChanged, view_,
            [this, list] { view_->setZoom(list->currentData().toInt()); });
    return list;
}

void PrintPreview::printRange() {
    Decimal from = 1, to = paper_.pageCount();
    if (!openChild<PageRangeDialog>(paper_.pageCount(), from, to))
        return;
    std::vector<int> pages = paper_.allPages();
    // Pages are counted from 0 and the dialog's numbers from 1: a range of 2 to 3 keeps pages 1
    // and 2. The print dialog that follows can narrow these further, but not bring back a page
    // dropped here.
    std::erase_if(pages, [&](int page) { return page + 1 < from || page + 1 > to; });
    printPages(*this, paper_, pages, settings_, true);
}

void PrintPreview::savePdf() {
    const QString proposed = QDir(paths().documents()).filePath(Paths::safeName(paper_.name()) + ".pdf");
    const QString path = desktop().chooseFileToSave(this, "Save as PDF", proposed, "PDF files (*.pdf)");
    if (path.isEmpty())
        return;
    // Until the file is written, or the auditor gives up: a folder can be made, or a disk freed, in the meantime.
    for (;;) {
        try {
            // Throws Error when it fails, which leads to the question below; a Retry then writes
            // to the same path again.
            paper_.writePdf(path);
            notice("The pages have been saved.");
            return;
        } catch (const Error& error) {
            const QString folder = QFileInfo(path).absolutePath();
            // A folder that is not there is named as the cause, in place of the error's own
            // message.
            const QString why = QFileInfo(folder).isDir()
                                    ? error.message()
                                    : QString("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
            // Any answer but Retry gives up, and the window stays open.
            if (ask({why + "\nThe pages have not been saved.", "Save as PDF", Message::Icon::Exclamation,
                     Message::Buttons::RetryCancel}) != ordavo::Answer::Retry)
                return;
        }
    }
}

} // namespace ordavo::print
