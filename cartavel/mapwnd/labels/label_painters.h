#pragma once

#include <QColor>
#include <QFontMetrics>

class QPainter;
class QStaticText;

namespace cartavel {

/// One style of label: it measures a text for the placer and paints it where the placer says.
class CLabelPath {
public:
    explicit CLabelPath(const QFont& font);
    virtual ~CLabelPath() = default;

    QSize MeasureText(const QString& text) const;
    /// Centred on the point; the angle is a LabelCandidate's.
    void Paint(QPainter& painter, const QString& text, QPoint centre, int angle = 0) const;

private:
    /// The painter's origin is the text's upper left corner.
    virtual void paintText(QPainter& painter, const QStaticText& text) const = 0;

    QFont font_;
    QFontMetrics metrics_;
    QString fontKey_;
};

/// Plain text.
class CLabelFill : public CLabelPath {
public:
    CLabelFill(const QFont& font, QRgb fill) : CLabelPath(font), fill_(fill) {}

protected:
    void paintText(QPainter& painter, const QStaticText& text) const override;

private:
    QRgb fill_;
};

/// Text on a wide halo.
class CLabelOutlinedText : public CLabelFill {
public:
    CLabelOutlinedText(const QFont& font, QRgb fill, QRgb halo, float haloWidth)
        : CLabelFill(font, fill), halo_(halo), haloWidth_(haloWidth) {}

private:
    void paintText(QPainter& painter, const QStaticText& text) const override;

    QRgb halo_;
    float haloWidth_;
};

/// Text with a thin outline and a shadow, which reads on any ground.
class CLabelShadowedText : public CLabelFill {
public:
    CLabelShadowedText(const QFont& font, QRgb fill, QRgb outline) : CLabelFill(font, fill), outline_(outline) {}

private:
    void paintText(QPainter& painter, const QStaticText& text) const override;

    QRgb outline_;
};

/// Whether a label reuses the layout and the width of its text from an earlier paint or measure, which is many times
/// faster than laying it out anew. For tests that compare the two.
void setReusingTextLayouts(bool reuse);

/// The shadow that labels and dots cast.
constexpr QRgb shadowColour = 0x64000000;
constexpr QPoint shadowOffset(2, 2);

} // namespace cartavel
