/*
 * Renders the legend once into an image, which is then blitted, whole or in part, as the legend
 * slides. `BuildLegend` makes a short-lived artist whose constructor collects the chosen sections
 * and settles the body's width; its `draw` adds up their heights, sizes the image and runs each
 * section's callback from top to bottom. Layout is in pixels of the view throughout, and only the
 * image's own size and the source rectangle of a blit are in device pixels.
 */
#include "cartavel/mapwnd/overlays/legend_picture.h"

#include "cartavel/mapwnd/overlays/scale_bar.h"
#include "cartavel/mapwnd/render/drawing_resources.h"
#include "cartavel/mapwnd/render/map_fonts.h"

#include <QPainter>

#include <functional>

namespace cartavel {
namespace {

// In the order of the road pens, which start at 1: "Toll" is drawn with `roadPens[1]`.
constexpr std::array roadClassNames{"Toll",      "Limited Acc", "MultiLn", "Primary",
                                    "Secondary", "Local",       "Ferry",   "Truck Res"};
constexpr auto title = "Legend";
constexpr int margin = 6;
constexpr int textLeft = 5;
constexpr int swatchLeft = 2;
constexpr int swatchWidth = 28;
/// Beyond the longest road class's name, which the swatch's width and a little more stand before.
constexpr int bodyWidthOverName = 35;
constexpr QColor ruleColour(0x80, 0x80, 0x80);
constexpr QColor tabColour(0xDC, 0xE2, 0xF4);

// Measuring comes before drawing because the image cannot be made until every section has had its
// say on width and height. The section callbacks hold `this`, so the artist must not move once it
// is built.
class LegendArtist {
public:
    LegendArtist(const DisplaySettings& settings, const DrawingResources& resources, const LegendFacts& facts)
        : resources_(resources), facts_(facts) {
        const QString length =
            QString::asprintf(facts.kilometres ? "Km: %.1f" : "Miles: %.1f", facts.tripTenths / 10.0);
        const QString level = QString::asprintf("Display Level: %d", facts.level);
        // The order of these tests is the order of the sections from the top. The scale bar reads
        // the width only when it is drawn, so it also fits a body that a later text has widened.
        if (settings.ShowScaleInLegend)
            sections_.push_back({2 * line_ + line_ / 2, [this] { drawScaleBar(); }});
        // Eight classes and the trip make nine rows; the tenth line is the space around the
        // section's rule.
        if (settings.ShowRoadsInLegend)
            sections_.push_back({int(roadClassNames.size() + 2) * line_, [this] { drawRoads(); }});
        if (settings.ShowMilesInLegend)
            addTextSection(length);
        if (settings.ShowDisplayLevelInLegend)
            addTextSection(level);
    }

    LegendPicture draw(double pixelRatio) {
        constexpr int leastHeight = 10;
        constexpr int tabPadding = 4;
        int height = 0;
        for (const Section& section : sections_)
            height += section.height;
        // With no section chosen the height would be 0, and an image without rows cannot be
        // painted on.
        height = std::max(height, +leastHeight);
        const QFontMetrics titleMetrics(titleFont_);
        // The title runs down the tab, so it is the body's height that must hold its length and a
        // margin at both ends.
        const bool hasTab = height >= titleMetrics.horizontalAdvance(title) + 2 * margin;

        LegendPicture legend{{}, width_, hasTab ? titleMetrics.height() + tabPadding : 0, height};
        // At a ratio of 2, a body of 120 with a tab of 20 and a height of 200 gives an image of
        // 280 by 400. Setting the ratio on the image lets the painter go on in pixels of the view.
        legend.image =
            QImage(QSize(width_ + legend.tabWidth, height) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        legend.image.setDevicePixelRatio(pixelRatio);
        legend.image.fill(Qt::transparent);
        painter_.begin(&legend.image);
        // The tab goes first: it restores the painter, while `drawBody` leaves it shifted down
        // past the last section.
        if (hasTab)
            drawTab(legend.tabWidth, height);
        drawBody(height);
        painter_.end();
        return legend;
    }

private:
    struct Section {
        int height;
        std::function<void()> draw; ///< With the section's top at y 0.
    };

    void addTextSection(const QString& text) {
        width_ = std::max(width_, metrics_.horizontalAdvance(text) + 2 * textLeft);
        // The text is captured by value, as the constructor's strings are gone when the callback
        // runs.
        sections_.push_back({2 * line_, [this, text] { drawText(textLeft, 0, text); }});
    }

    void drawText(int left, int top, const QString& text) {
        painter_.setPen(Qt::black);
        painter_.drawText(left, top + metrics_.ascent(), text);
    }

    void drawCentredText(int centre, int top, const QString& text) {
        drawText(centre - metrics_.horizontalAdvance(text) / 2, top, text);
    }

    void drawBody(int height) {
        painter_.setFont(captionFont());
        painter_.setPen(ruleColour);
        painter_.setBrush(Qt::white);
        painter_.drawRect(0, 0, width_ - 1, height - 1);
        // NOLINTNEXTLINE(bugprone-integer-division): whole pixels, so that the lines stay sharp.
        painter_.translate(0, line_ / 2);
        for (const Section& section : sections_) {
            if (&section != &sections_.front()) {
                painter_.setPen(Qt::lightGray);
                painter_.drawLine(2, -line_ / 2, width_ - 3, -line_ / 2);
            }
            section.draw();
            painter_.translate(0, section.height);
        }
    }

    void drawTab(int tabWidth, int height) {
        const int right = width_ + tabWidth - 1;
        painter_.save();
        painter_.setPen(ruleColour);
        painter_.setBrush(tabColour);
        // The edge at the body has the full height, and the outer edge is shorter by the margin at
        // both ends, which slants the corners.
        painter_.drawPolygon(
            QPolygon({{width_ - 1, 0}, {width_ - 1, height - 1}, {right, height - margin}, {right, margin}}));
        // After the turn x runs down the tab and y runs from its outer edge towards the body, so
        // the title's rectangle is `height` wide and `tabWidth` high.
        painter_.translate(right, 0);
        painter_.rotate(90);
        painter_.setFont(titleFont_);
        painter_.setPen(Qt::black);
        painter_.drawText(QRect(0, 0, height, tabWidth), Qt::AlignCenter, title);
        painter_.restore();
    }

    void drawScaleBar() {
        const ScaleBar bar = scaleBarFor(facts_.view, width_, facts_.kilometres);
        const int left = (width_ - bar.pixels) / 2;
        const int right = left + bar.pixels;
        const int base = line_ / 2;
        painter_.setPen(Qt::black);
        painter_.drawLine(left, base, right, base);
        for (int tick = 0; tick <= bar.divisions; ++tick) {
            // Multiplies before dividing, so that rounding does not add up: 100 pixels in 3
            // divisions put the ticks at 0, 33, 66 and 100.
            const int x = left + tick * bar.pixels / bar.divisions;
            const bool isEnd = tick == 0 || tick == bar.divisions;
            painter_.drawLine(x, isEnd ? 0 : line_ / 4, x, isEnd ? base + 2 : base);
        }

        const QString value = QString::number(bar.value);
        const QString unit = writtenUnit(bar, metrics_.horizontalAdvance(bar.unit));
        // Half the margin past the unit's right end. In a body 120 wide, a unit of 30 ends at 75
        // and this is 78.
        const int unitEnd = width_ / 2 + (metrics_.horizontalAdvance(unit) + margin) / 2;
        const int top = base + 3;
        // A figure of four digits at the bar's end would touch the frame.
        const int lastValueCentre = width_ - margin - metrics_.horizontalAdvance(value) / 2;
        // On a short bar the figures move outwards from its ends to clear the unit. With the
        // numbers above, the zero is centred at 39 at most, while the unit starts at 45.
        drawCentredText(std::min(left, width_ - unitEnd - margin / 2), top, "0");
        drawCentredText(width_ / 2, top, unit);
        // The limit at the frame is applied last and so wins over the distance from the unit.
        drawCentredText(std::min(std::max(right, unitEnd + metrics_.horizontalAdvance(value) / 2), lastValueCentre),
                        top, value);
    }

    void drawRoads() {
        constexpr int inset = 3;
        const QRect swatch(swatchLeft, 0, swatchWidth, int(roadClassNames.size() + 1) * line_);
        painter_.setPen(ruleColour);
        painter_.setBrush(resources_.land);
        painter_.drawRect(swatch);
        int top = 0;
        // Each call moves `top` down a line, so the rows come out in the order of the calls, with
        // the trip below the classes.
        const auto drawRow = [&](const QPen& pen, const QString& name) {
            painter_.setPen(pen);
            painter_.drawLine(swatch.left() + inset, top + line_ / 2, swatch.right() - inset - 1, top + line_ / 2);
            drawText(swatch.right() + 1, top, name);
            top += line_;
        };
        for (std::size_t row = 0; row < roadClassNames.size(); ++row)
            drawRow(resources_.roadPens[row + 1], roadClassNames[row]);
        drawRow(resources_.tripPen(facts_.tripIndex), "Trip");
    }

    const DrawingResources& resources_;
    // Held by reference, like the resources, so an artist must not outlive the call that made it.
    const LegendFacts& facts_;
    const QFont titleFont_ = sansFont(captionFont().pixelSize(), QFont::Bold);
    // Must stay ahead of `line_` and `width_`: members are initialised in the order of their
    // declaration, and both measure with it.
    const QFontMetrics metrics_{captionFont()};
    const int line_ = metrics_.height();
    // Wide enough for the road rows from the start; text sections can only raise it.
    int width_ = metrics_.horizontalAdvance(roadClassNames[1]) + bodyWidthOverName;
    std::vector<Section> sections_;
    QPainter painter_;
};

} // namespace

// The target is in pixels of the view and the source in those of the image: at a ratio of 2,
// column 100 is read from 200 on.
void LegendPicture::draw(QPainter& painter, int first, int width) const {
    const double ratio = image.devicePixelRatio();
    painter.drawImage(QRectF(0, legendTop, width, height), image,
                      QRectF(first * ratio, 0, width * ratio, height * ratio));
}

QRect LegendPicture::area(bool withTab) const {
    return {0, legendTop, bodyWidth + (withTab ? tabWidth : 0), height};
}

LegendPicture BuildLegend(const DisplaySettings& settings, const DrawingResources& resources, const LegendFacts& facts,
                          double pixelRatio) {
    return LegendArtist(settings, resources, facts).draw(pixelRatio);
}

} // namespace cartavel
