#pragma once

#include "cartavel/mapwnd/labels/shield_rule.h"

#include <QColor>
#include <QFontMetricsF>

class QPainter;

namespace cartavel {

/// Draws what names a road: its route shield, or its name when it has none.
class ShieldArt {
public:
    explicit ShieldArt(float scale);

    /// The room that the label asks for, with the margin that keeps shields from crowding.
    QRect footprint(const RoadLabel& label, QPoint centre) const;
    void DrawShield(QPainter& painter, const RoadLabel& label, QPoint centre, QRgb textColour) const {
        DrawShield(painter, label, centre, textColour, textWidth(label));
    }
    /// With the width of its text measured before, on the thread that made the art: so it may be drawn on any.
    void DrawShield(QPainter& painter, const RoadLabel& label, QPoint centre, QRgb textColour, double textWidth) const;
    double textWidth(const RoadLabel& label) const;

private:
    double scale_;
    QFont font_;
    QFontMetricsF metrics_;
    double capHeight_;
};

} // namespace cartavel
