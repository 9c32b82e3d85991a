#pragma once

#include "cartavel/mapwnd/objects/letter_stamps.h"
#include "cartavel/mapwnd/objects/placed_object.h"

#include <QFont>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace cartavel {

struct RenderFrame;

/// Draws placed objects into one render, passing over those that are out of sight.
class ObjectPainter {
public:
    ObjectPainter(RenderFrame& frame, int labelSize);

    void draw(const CMapPointObject& object);
    void draw(const CMapShapeObject& shape);
    /// Paints what was drawn, in bands of the picture at once.
    void finish();

private:
    bool isInSight(const CMapPointObject& object, QPointF centre, QSizeF size) const;
    void drawMarks(const MarksLook& marks, QPoint centre);
    void drawCircle(const CircleLook& circle, const QString& text, QPoint centre);
    void drawFreeText(const TextLook& look, const QString& text, QPoint centre);
    void drawLabel(const QString& text, std::optional<QRgb> colour, QPoint centre, QSizeF size);
    /// In the colour asked for, with a shadow; without one or without `UseShadowText`, plain in the `LocationColor`.
    std::shared_ptr<const CLabelPath> textStyle(const QFont& font, std::optional<QRgb> colour) const;
    /// Null while labels are better painted one by one.
    LetterStamps* letterStamps(std::optional<QRgb> colour);
    void drawText(const QString& text, const QFont& font, QRgb colour, QPoint centre);
    void paintText(std::shared_ptr<const CLabelPath> style, const QString& text, QPoint centre);
    /// What the objects paint is kept in order and painted at the end: mostly pictures, now and then a figure.
    void paintPicture(QPoint topLeft, const QImage& picture);
    void paintFigure(std::function<void(QPainter&)> figure);
    /// Of shields and, where they can go elsewhere, of the map's labels.
    void keepClear(QRect area);

    RenderFrame& frame_;
    QPainter& painter_;
    QFont labelFont_;
    int areasKeptClear_ = 0;
    /// Copying a picture is many times faster than filling smooth figures, and most objects look alike.
    std::map<MarksLook, QImage> stamps_;
    std::map<std::optional<QRgb>, LetterStamps> letterStamps_;

    struct Step {
        /// Else the figure.
        const QImage* picture;
        QPoint topLeft;
        std::function<void(QPainter&)> figure;
    };
    std::vector<Step> steps_;
};

} // namespace cartavel
