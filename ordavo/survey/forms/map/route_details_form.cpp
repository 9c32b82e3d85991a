#include "ordavo/survey/forms/map/route_details_form.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/text_boxes.h"

namespace ordavo::survey {
namespace {

/// Sets the tab stops so that the steps stand in columns.
void alignColumns(QPlainTextEdit& box, const QString& text) {
    constexpr int gap = 18;
    QList<qreal> stops;
    for (const QString& line : text.split(u'\n')) {
        const QStringList cells = line.split(u'\t');
        stops.resize(std::max(stops.size(), cells.size() - 1));
        for (qsizetype column = 0; column < cells.size() - 1; ++column)
            stops[column] = std::max<qreal>(stops[column], box.fontMetrics().horizontalAdvance(cells[column]) + gap);
    }
    std::partial_sum(stops.begin(), stops.end(), stops.begin());
    QTextOption option = box.document()->defaultTextOption();
    option.setTabArray(stops);
    box.document()->setDefaultTextOption(option);
}

} // namespace

RouteDetailsForm::RouteDetailsForm(const Opening& opening) : WorkForm(opening, "Route Details") {
    Cursor& trip = borrow("mappedtrip");
    auto* directions = new MemoBox(*this, bindField(trip, "drivinst"), 22);
    directions->setLineWrapMode(QPlainTextEdit::NoWrap);
    directions->setMinimumWidth(720);
    alignColumns(*directions, trip.current().text("drivinst"));
    auto* close = new Button(*this, "&Close", [this] { requestClose(); });
    arrange(this, {{directions, 1}, row({stretch, close})});
    close->setFocus(); // The directions are mostly just read.
}

} // namespace ordavo::survey
