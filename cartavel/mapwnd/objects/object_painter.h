#pragma once

#include "cartavel/mapwnd/objects/placed_object.h"

#include <QFont>

#include <map>

namespace cartavel {

class CLabelPath;
struct RenderFrame;

/// Draws placed objects into one render, passing over those that are out of sight.
class ObjectPainter {
public:
    ObjectPainter(RenderFrame& frame, int labelSize);

    void draw(const CMapPointObject& object);
    void draw(const CMapShapeObject& shape);

private:
    bool isInSight(const CMapPointObject& object, QPointF centre, QSizeF size) const;
    void drawMarks(const MarksLook& marks, QPoint centre);
    void drawCircle(const CircleLook& circle, const QString& text, QPoint centre);
    void drawFreeText(const TextLook& look, const QString& text, QPoint centre);
    /// In the colour asked for, with a shadow; without `UseShadowText`, plain and in the `LocationColor`.
    void drawText(const QString& text, const QFont& font, QRgb colour, QPoint centre);
    void paintText(const CLabelPath& style, const QString& text, QPoint centre);
    /// Of shields and, where they can go elsewhere, of the map's labels.
    void keepClear(QRect area);
    QPoint labelCentre(const QString& text, QPoint centre, QSizeF size) const;

    RenderFrame& frame_;
    QPainter& painter_;
    QFont labelFont_;
    int areasKeptClear_ = 0;
    /// Copying a picture is many times faster than filling smooth figures, and most objects look alike.
    std::map<MarksLook, QImage> stamps_;
};

} // namespace cartavel
