#include "ordavo/survey/forms/directions_box.h"

#include <algorithm>
#include <numeric>

namespace ordavo::survey {

namespace {

/// The one width of all the font's printable ASCII letters, or none when they differ.
std::optional<qreal> evenWidthOf(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(u' ');
    for (char16_t letter = u'!'; letter < 0x7F; ++letter) {
        if (metrics.horizontalAdvance(QChar(letter)) != width)
            return std::nullopt;
    }
    return width;
}

} // namespace

void alignColumns(QPlainTextEdit& box, const QString& text) {
    constexpr int gap = 18;
    // In a font whose letters all have one width, a cell of those letters is as wide as their count: a report of
    // megabytes would otherwise take seconds to measure.
    const std::optional<qreal> evenWidth = evenWidthOf(box.font());
    const auto widthOf = [&](QStringView cell) {
        if (evenWidth && std::ranges::all_of(cell, [](QChar letter) { return letter >= u' ' && letter < u'\x7F'; }))
            return qRound(qreal(cell.size()) * *evenWidth);
        return box.fontMetrics().horizontalAdvance(cell.toString());
    };
    QList<qreal> stops;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        qsizetype column = 0;
        for (qsizetype start = 0, tab; (tab = line.indexOf(u'\t', start)) >= 0; start = tab + 1, ++column) {
            if (column == stops.size())
                stops.append(0);
            stops[column] = std::max<qreal>(stops[column], widthOf(line.sliced(start, tab - start)) + gap);
        }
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
