#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QPainterPath>

#include <memory>
#include <numbers>
#include <vector>

namespace cartavel {

class CViewTransform;

/// Drawn shapes lie in the plane of the map data. Qt's geometry serves there too, with its "top" in the south.
inline QPointF planePoint(MapPoint point) {
    return QPointF(point.x, point.y);
}

/// A shape that the user drew. Its handles count from 1.
class CDrawObj {
public:
    virtual ~CDrawObj() = default;

    virtual std::shared_ptr<CDrawObj> Clone() const = 0;
    virtual int GetHandleCount() const = 0;
    virtual QPointF GetHandlePoint(int handle) const = 0;
    virtual Qt::CursorShape GetHandleCursor(int /*handle*/) const { return Qt::SizeAllCursor; }
    virtual void MoveHandleTo(int handle, QPointF point) = 0;
    virtual void moveBy(QPointF offset) = 0;
    /// What the searches for places and roads ask. The tolerance, in metres, counts for a polyline alone.
    virtual bool ContainsPoint(MapPoint point, int tolerance) const = 0;
    /// What selecting asks.
    virtual bool IntersectsRect(const QRectF& rect) const { return outline().intersects(rect); }

    /// A circle's radius or a polyline's length; empty for other shapes.
    QString caption(bool kilometres) const;
    /// The handle under the pixel, or 0.
    int HitTestHandle(QPoint pixel, const CViewTransform& transform) const;
    void Draw(QPainter& painter, const CViewTransform& transform) const;
    void drawCaption(QPainter& painter, const CViewTransform& transform, bool kilometres) const;
    void DrawHandles(QPainter& painter, const CViewTransform& transform) const;

private:
    virtual QPainterPath outline() const = 0;
    /// In metres, for a shape that has a caption. It stands at the last handle.
    virtual std::optional<double> measure() const = 0;
};

/// The shapes that are spanned between two points. Handles 1 to 8 go round the box from the first point; a line has
/// only its ends. Handle 9 sets a rounded rectangle's corners and a circle's radius line.
class CDrawRect final : public CDrawObj {
public:
    enum Shape { rectangle, roundRectangle, circle, ellipse, line };

    CDrawRect(Shape shape, QPointF point) : shape_(shape), box_(point, point) {}

    std::shared_ptr<CDrawObj> Clone() const override { return std::make_shared<CDrawRect>(*this); }
    int GetHandleCount() const override;
    QPointF GetHandlePoint(int handle) const override;
    Qt::CursorShape GetHandleCursor(int handle) const override;
    void MoveHandleTo(int handle, QPointF point) override;
    void moveBy(QPointF offset) override { box_.translate(offset); }
    bool ContainsPoint(MapPoint point, int tolerance) const override;

private:
    QPainterPath outline() const override;
    std::optional<double> measure() const override;
    /// Where a handle lies from the middle: -1 towards the first point, 1 towards the second, 0 between.
    QPoint sideOf(int handle) const;
    double radius() const { return std::abs(box_.width()) / 2; }
    QSizeF cornerRadii() const;

    Shape shape_;
    QRectF box_;                          ///< Its corners stay in the order in which they were drawn.
    QSizeF roundness_{160'000, 160'000};  ///< The ellipse that rounds the corners.
    double angle_ = std::numbers::pi / 3; ///< Of the radius line, clockwise from the east.
};

/// A polygon or polyline, with a handle on every vertex.
class CDrawPoly final : public CDrawObj {
public:
    enum Kind { polygon, polyline };

    CDrawPoly(Kind kind, MapPoint first) : kind_(kind), vertices_{first} {}

    const std::vector<MapPoint>& vertices() const { return vertices_; }
    /// A repeat of the last vertex is dropped.
    void AppendVertex(MapPoint point);
    void dropLastVertex() { vertices_.pop_back(); }

    std::shared_ptr<CDrawObj> Clone() const override { return std::make_shared<CDrawPoly>(*this); }
    int GetHandleCount() const override { return int(vertices_.size()); }
    QPointF GetHandlePoint(int handle) const override { return planePoint(vertices_[handle - 1]); }
    void MoveHandleTo(int handle, QPointF point) override;
    void moveBy(QPointF offset) override;
    bool ContainsPoint(MapPoint point, int tolerance) const override;
    bool IntersectsRect(const QRectF& rect) const override;

private:
    QPainterPath outline() const override;
    std::optional<double> measure() const override;

    Kind kind_;
    std::vector<MapPoint> vertices_;
};

} // namespace cartavel
