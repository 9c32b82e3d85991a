#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QPainterPath>

#include <cstdint>

#include <memory>
#include <numbers>
#include <vector>

class QDataStream;

namespace cartavel {

class CUserDrawDocument;
class CViewTransform;

/// Colours are 0x00BBGGRR. Style 6 keeps the line inside the box of a closed shape.
struct DrawPen {
    int32_t style = 6;
    int32_t widthX = 3, widthY = 3; ///< In pixels.
    uint32_t colour = 0;
};

/// Style 0 is solid, 1 hollow and 2 hatched with the `hatch` of a row, column or crossing.
struct DrawBrush {
    int32_t style = 0;
    uint32_t colour = 0xC0C0C0;
    int32_t hatch = 0;
};

/// Drawn shapes lie in the plane of the map data. Qt's geometry serves there too, with its "top" in the south.
inline QPointF planePoint(MapPoint point) {
    return QPointF(point.x, point.y);
}

/// A shape that the user drew. Its handles count from 1.
class CDrawObj {
public:
    virtual ~CDrawObj() = default;

    /// Each kind names itself in the stored form, so that a reader can make the right one.
    virtual int32_t kindCode() const = 0;
    /// Stores the shape when `storing`, else reads it back; a reader checks the stream's status afterwards.
    virtual void Serialize(QDataStream& stream, bool storing);
    /// A copy with no document; the document that takes it sets that.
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

    /// These two repaint the shape.
    void SetLineColor(uint32_t colour);
    void SetFillColor(uint32_t colour);
    void OnDoubleClick() { Invalidate(); }
    /// Asks the document's window to repaint the shape.
    void Invalidate() const;
    CUserDrawDocument* document() const { return document_; }
    void setDocument(CUserDrawDocument* document) { document_ = document; }

    /// A circle's radius or a polyline's length; empty for other shapes.
    QString caption(bool kilometres) const;
    /// The handle under the pixel, or 0.
    int HitTestHandle(QPoint pixel, const CViewTransform& transform) const;
    void Draw(QPainter& painter, const CViewTransform& transform) const;
    void drawCaption(QPainter& painter, const CViewTransform& transform, bool kilometres) const;
    void DrawHandles(QPainter& painter, const CViewTransform& transform) const;

    bool penOn = true;
    DrawPen pen;
    bool brushOn = false;
    DrawBrush brush;

protected:
    /// Its corners in the order in which they were drawn; a polygon's lowest and highest x and y.
    virtual QRectF box() const = 0;
    virtual void setBox(const QRectF& box) = 0;
    /// In pixels; with `inset` the shape's line keeps within its box.
    virtual QPainterPath clientOutline(const CViewTransform& transform, double inset) const;
    virtual bool fills() const { return true; }

private:
    virtual QPainterPath outline() const = 0;
    /// In metres, for a shape that has a caption. It stands at the last handle.
    virtual std::optional<double> measure() const = 0;

    CUserDrawDocument* document_ = nullptr;
};

/// Writes the shape with its kind, and reads one back; null when the stream holds none that is sound.
void storeDrawObject(QDataStream& stream, CDrawObj& object);
std::shared_ptr<CDrawObj> loadDrawObject(QDataStream& stream);

/// The shapes that are spanned between two points. Handles 1 to 8 go round the box from the first point; a line has
/// only its ends. Handle 9 sets a rounded rectangle's corners and a circle's radius line.
class CDrawRect final : public CDrawObj {
public:
    enum Shape { rectangle, roundRectangle, circle, ellipse, line };

    CDrawRect() = default;
    CDrawRect(Shape shape, QPointF point) : shape_(shape), box_(point, point) {}

    Shape shape() const { return shape_; }
    int32_t kindCode() const override { return 1; }
    void Serialize(QDataStream& stream, bool storing) override;
    std::shared_ptr<CDrawObj> Clone() const override;
    int GetHandleCount() const override;
    QPointF GetHandlePoint(int handle) const override;
    Qt::CursorShape GetHandleCursor(int handle) const override;
    void MoveHandleTo(int handle, QPointF point) override;
    void moveBy(QPointF offset) override { box_.translate(offset); }
    bool ContainsPoint(MapPoint point, int tolerance) const override;

protected:
    QRectF box() const override { return box_; }
    void setBox(const QRectF& box) override { box_ = box; }
    QPainterPath clientOutline(const CViewTransform& transform, double inset) const override;

private:
    QPainterPath outline() const override;
    std::optional<double> measure() const override;
    /// Where a handle lies from the middle: -1 towards the first point, 1 towards the second, 0 between.
    QPoint sideOf(int handle) const;
    double radius() const { return std::abs(box_.width()) / 2; }
    QSizeF cornerRadii() const;

    Shape shape_ = rectangle;
    QRectF box_;                          ///< Its corners stay in the order in which they were drawn.
    QSizeF roundness_{160'000, 160'000};  ///< The ellipse that rounds the corners.
    double angle_ = std::numbers::pi / 3; ///< Of the radius line, clockwise from the east.
};

/// A polygon or polyline, with a handle on every vertex.
class CDrawPoly final : public CDrawObj {
public:
    enum Kind { polygon, polyline };

    CDrawPoly() = default;
    CDrawPoly(Kind kind, MapPoint first) : kind_(kind), vertices_{first} {}

    Kind kind() const { return kind_; }
    int32_t kindCode() const override { return 2; }
    void Serialize(QDataStream& stream, bool storing) override;
    const std::vector<MapPoint>& vertices() const { return vertices_; }
    /// A repeat of the last vertex is dropped.
    void AppendVertex(MapPoint point);
    void dropLastVertex() { vertices_.pop_back(); }

    std::shared_ptr<CDrawObj> Clone() const override;
    int GetHandleCount() const override { return int(vertices_.size()); }
    QPointF GetHandlePoint(int handle) const override { return planePoint(vertices_[handle - 1]); }
    void MoveHandleTo(int handle, QPointF point) override;
    void moveBy(QPointF offset) override;
    bool ContainsPoint(MapPoint point, int tolerance) const override;
    bool IntersectsRect(const QRectF& rect) const override;

protected:
    QRectF box() const override;
    /// Its vertices give it.
    void setBox(const QRectF& /*box*/) override {}
    bool fills() const override { return kind_ == polygon; }

private:
    QPainterPath outline() const override;
    std::optional<double> measure() const override;

    Kind kind_ = polyline;
    /// Never empty once made, though a stored form may say otherwise.
    std::vector<MapPoint> vertices_;
};

} // namespace cartavel
