#pragma once

#include "cartavel/mapdata/map_point.h"
#include "cartavel/mapwnd/display_settings.h"

#include <QImage>

#include <variant>
#include <vector>

namespace cartavel {

/// When an object is drawn.
struct Visibility {
    short Layer = 0;
    short MaxDisplayLevel = 0;
    short MinDisplayLevel = 0;
    bool Hidden = false;

    bool includesLevel(int level) const { return level >= MinDisplayLevel && level <= MaxDisplayLevel; }
    bool shows(int layer, int level) const { return !Hidden && layer == Layer && includesLevel(level); }
};

enum MarkShape : short { markCircle, markSquare, markTriangle, markDiamond };

/// A filled figure of `size` pixels. One of an unknown shape draws nothing.
struct Mark {
    short shape = markCircle;
    short size = 0;
    QRgb colour = 0;

    auto operator<=>(const Mark&) const = default;
};

struct MarksLook {
    Mark inner;
    Mark outer;
    /// Around the outer mark.
    QRgb OLColor = 0;
    short OLThickness = 0;

    auto operator<=>(const MarksLook&) const = default;
};

/// The face name may hold the words "Bold" and "Italic".
struct Lettering {
    QString FontFaceName;
    short height = 0;
    QRgb colour = 0;
};

struct CircleLook {
    short radius = 0;
    bool inMetres = false; ///< Else in pixels.
    Lettering lettering;
    QRgb FillColor = 0;
    QRgb OutLineColor = 0;

    /// A circle without a radius fits its text.
    double radiusInPixels(float metersPerPixel) const {
        const int units = radius > 0 ? radius : lettering.height / 2 + 2;
        return inMetres ? units / double(metersPerPixel) : units;
    }
};

struct TextLook {
    Lettering lettering;
    short OutLineThickness = 0;
    QRgb outlineColour = 0;
};

/// An object that stands on one point of the map.
struct CMapPointObject {
    using Look = std::variant<QImage, MarksLook, CircleLook, TextLook>;

    /// In pixels, without the label: what the mouse can hit and the highlight frames.
    QSizeF size(float metersPerPixel) const;

    MapPoint position;
    Look look;
    Visibility visibility;
    /// The label beside a picture or marks; the text of a circle or a free text.
    QString Description;
    QString TipText;
    bool Highlighted = false;
    /// A truck-stop icon that the container asked for, which outlasts a new route.
    bool kept = false;
};

/// A figure that lies on the ground and does not answer the mouse.
struct CMapShapeObject {
    enum Kind { polyline, polygon, ellipse };

    Kind kind = polyline;
    /// Of an ellipse, two opposite corners.
    std::vector<MapPoint> points;
    LineStyle pen;
    Visibility visibility;
    bool bFilled = false;
    QRgb FillColor = 0;
};

/// Null when the file holds no picture. Pixels of the key colour become transparent; a key of 0 matches none.
QImage loadKeyedPicture(const QString& path, QRgb key);

} // namespace cartavel
