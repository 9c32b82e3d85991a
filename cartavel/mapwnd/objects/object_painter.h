#pragma once

#include "cartavel/mapwnd/objects/hidden_pixels.h"
#include "cartavel/mapwnd/objects/letter_stamps.h"
#include "cartavel/mapwnd/objects/placed_object.h"

#include <QFont>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace cartavel {

struct RenderFrame;

/// The pictures that objects are painted with, kept from one render to the next.
class ObjectStamps {
private:
    friend class ObjectPainter;

    /// Of the labels, which their letters' pictures depend on.
    struct Look {
        int labelSize;
        bool shadowed;
        QRgb plainColour;
        bool operator==(const Look&) const = default;
    };

    std::optional<Look> look_;
    /// Copying a picture is many times faster than filling smooth figures, and most objects look alike.
    std::map<MarksLook, QImage> marks_;
    std::map<std::optional<QRgb>, LetterStamps> letters_;
    std::map<qint64, PictureMask> masks_;
    /// The masks last looked up, by a hash of the picture's key.
    std::array<std::pair<qint64, const PictureMask*>, 64> recentMasks_{};
};

/// Draws placed objects into one render, passing over those that are out of sight.
class ObjectPainter {
public:
    ObjectPainter(RenderFrame& frame, int labelSize, ObjectStamps& stamps);
    ~ObjectPainter();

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
    ObjectStamps& stamps_;
    /// Of the labels painted one by one, by colour.
    std::map<std::optional<QRgb>, std::shared_ptr<const CLabelPath>> labelStyles_;

    /// A picture whose upper left corner is the area's, or the figure of that number, which may paint anywhere.
    struct Step {
        const QImage* picture;
        /// Of the picture, where it has one.
        const PictureMask* mask;
        QRect area;
        int figure;
    };
    /// Null where there are too many or the picture is too large.
    const PictureMask* maskOf(const QImage& picture);
    /// For each step, the rows of it that lie in `band` and are not wholly painted over by the pictures after it.
    void findShownRows(QRect band, std::vector<std::pair<int, int>>& shown) const;

    static std::vector<Step>& spareSteps();

    std::vector<Step> steps_;
    std::vector<std::function<void(QPainter&)>> figures_;
};

/// Whether the rows of objects' pictures that later pictures wholly paint over are passed over, which paints the same
/// pixels sooner; at first true. For tests that compare the two.
void setPassingOverPaintedOver(bool passing);

} // namespace cartavel
