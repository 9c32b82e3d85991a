#include "cartavel/mapwnd/labels/label_painters.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>

#include <atomic>

namespace cartavel {

namespace {

std::atomic<bool> reusesLayouts{true};

/// What one thread keeps of each text in each font, made by `make` where it has none: a map shows mostly the same
/// names from one render to the next.
template <class Kept, class Make>
const Kept& keptFor(QHash<QString, QHash<QString, Kept>>& byFont, const QString& fontKey, const QString& text,
                    Make&& make) {
    constexpr qsizetype mostTexts = 4096;
    QHash<QString, Kept>& texts = byFont[fontKey];
    if (!reusesLayouts)
        texts.clear();
    if (const auto found = texts.constFind(text); found != texts.cend())
        return *found;
    if (texts.size() >= mostTexts)
        texts.clear();
    Kept& added = texts[text];
    make(added);
    return added;
}

/// The widths of the texts that one thread has measured, by font and text: measuring lays a text out.
int advanceOf(const QFontMetrics& metrics, const QString& fontKey, const QString& text) {
    thread_local QHash<QString, QHash<QString, int>> byFont;
    return keptFor(byFont, fontKey, text, [&](int& advance) { advance = metrics.horizontalAdvance(text); });
}

/// A text laid out in one font, and its width.
struct LaidOutText {
    QStaticText text;
    int advance = 0;
    int height = 0;
};

/// The texts that one thread has laid out, by font and text. Of the thread's own, since a layout keeps the thread's
/// font engine.
const LaidOutText& laidOut(const QPainter& painter, const QString& fontKey, const QString& text) {
    thread_local QHash<QString, QHash<QString, LaidOutText>> byFont;
    return keptFor(byFont, fontKey, text, [&](LaidOutText& added) {
        added.text.setText(text);
        added.text.setTextFormat(Qt::PlainText);
        added.text.prepare(QTransform(), painter.font());
        const QFontMetrics metrics = painter.fontMetrics();
        added.advance = metrics.horizontalAdvance(text);
        added.height = metrics.height();
    });
}

} // namespace

void setReusingTextLayouts(bool reuse) {
    reusesLayouts = reuse;
}

CLabelPath::CLabelPath(const QFont& font) : font_(font), metrics_(font), fontKey_(font.key()) {}

QSize CLabelPath::MeasureText(const QString& text) const {
    constexpr int sideBearings = 4;
    const QString fontKey = fontKey_ + QLatin1Char('/') + QString::number(metrics_.fontDpi());
    return {advanceOf(metrics_, fontKey, text) + sideBearings, metrics_.height()};
}

void CLabelPath::Paint(QPainter& painter, const QString& text, QPoint centre, int angle) const {
    constexpr int halfTurn = 180;
    painter.save();
    painter.setFont(font_);
    painter.translate(centre);
    if (angle != 0)
        painter.rotate(angle - halfTurn);
    // Laid out with the painter's own copy of the font, for a label may be painted on several threads at once, and a
    // shared font works out its metrics in place. Whole pixels, so that the letters are not smeared over two.
    const QString fontKey = fontKey_ + QLatin1Char('/') + QString::number(painter.device()->logicalDpiY());
    const LaidOutText& laid = laidOut(painter, fontKey, text);
    // NOLINTNEXTLINE(bugprone-integer-division)
    painter.translate(-laid.advance / 2, -laid.height / 2);
    paintText(painter, laid.text);
    painter.restore();
}

void CLabelFill::paintText(QPainter& painter, const QStaticText& text) const {
    painter.setPen(QColor::fromRgba(fill_));
    painter.drawStaticText(QPoint(), text);
}

void CLabelOutlinedText::paintText(QPainter& painter, const QStaticText& text) const {
    QPainterPath outline;
    outline.addText(0, painter.fontMetrics().ascent(), painter.font(), text.text());
    painter.strokePath(outline, QPen(QColor::fromRgba(halo_), haloWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    CLabelFill::paintText(painter, text);
}

void CLabelShadowedText::paintText(QPainter& painter, const QStaticText& text) const {
    painter.setPen(QColor::fromRgba(shadowColour));
    painter.drawStaticText(shadowOffset, text);
    // Stamping the cached glyphs all round is many times faster than stroking their outlines.
    constexpr QPoint neighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    painter.setPen(QColor::fromRgba(outline_));
    for (const QPoint offset : neighbours)
        painter.drawStaticText(offset, text);
    CLabelFill::paintText(painter, text);
}

} // namespace cartavel
