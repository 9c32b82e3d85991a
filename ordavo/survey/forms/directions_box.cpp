#include "ordavo/survey/forms/directions_box.h"

#include <numeric>

namespace ordavo::survey {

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
    if (option.tabArray() == stops)
        return;
    option.setTabArray(stops);
    box.document()->setDefaultTextOption(option);
}

void DirectionsBox::display(const Value& value) {
    alignColumns(*this, value.text());
    MemoBox::display(value);
}

} // namespace ordavo::survey
