#include "cartavel/mapwnd/drawing/draw_object.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapwnd/render/map_fonts.h"
#include "cartavel/mapwnd/view/view_transform.h"

#include <QPainter>

namespace cartavel {
namespace {

constexpr int extraHandle = 9;

QPointF exactPixel(QPointF point, const CViewTransform& transform) {
    return transform.planeToClient({point.x(), point.y()});
}

QRect handleSquare(QPointF point, const CViewTransform& transform) {
    constexpr QPoint reach(3, 3);
    const QPoint pixel = (exactPixel(point, transform) - QPointF(0.5, 0.5)).toPoint();
    return {pixel - reach, pixel + reach};
}

MapPoint wholeMetres(QPointF point) {
    return PlanePoint{point.x(), point.y()}.truncated();
}

} // namespace

QString CDrawObj::caption(bool kilometres) const {
    constexpr double milesPerKilometre = 0.62150407;
    const std::optional<double> metres = measure();
    if (!metres)
        return {};
    const double length = *metres / metresPerKilometre;
    return kilometres ? QString::asprintf("%.1fKm", length) : QString::asprintf("%.1fmi", length * milesPerKilometre);
}

int CDrawObj::HitTestHandle(QPoint pixel, const CViewTransform& transform) const {
    for (int handle = 1; handle <= GetHandleCount(); ++handle) {
        if (handleSquare(GetHandlePoint(handle), transform).contains(pixel))
            return handle;
    }
    return 0;
}

void CDrawObj::Draw(QPainter& painter, const CViewTransform& transform) const {
    constexpr int penWidth = 3;
    QPainterPath path = outline();
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPointF pixel = exactPixel(path.elementAt(index), transform);
        path.setElementPositionAt(index, pixel.x(), pixel.y());
    }
    painter.strokePath(path, QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void CDrawObj::drawCaption(QPainter& painter, const CViewTransform& transform, bool kilometres) const {
    constexpr QPoint offset(5, 5);
    constexpr QSize padding(6, 2);
    const QString text = caption(kilometres);
    if (text.isEmpty())
        return;
    painter.setFont(captionFont());
    const QRect box(exactPixel(GetHandlePoint(GetHandleCount()), transform).toPoint() + offset,
                    painter.fontMetrics().size(0, text) + padding);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

void CDrawObj::DrawHandles(QPainter& painter, const CViewTransform& transform) const {
    for (int handle = 1; handle <= GetHandleCount(); ++handle) {
        const QRect square = handleSquare(GetHandlePoint(handle), transform);
        painter.fillRect(square, Qt::black);
        painter.fillRect(square.adjusted(1, 1, -1, -1), Qt::white);
    }
}

int CDrawRect::GetHandleCount() const {
    if (shape_ == line)
        return 2;
    return shape_ == roundRectangle || shape_ == circle ? extraHandle : extraHandle - 1;
}

QPoint CDrawRect::sideOf(int handle) const {
    constexpr QPoint sides[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    return shape_ == line && handle == 2 ? QPoint(1, 1) : sides[handle - 1];
}

/// No corner reaches beyond the middle of the box, so its handle stays within the shape.
QSizeF CDrawRect::cornerRadii() const {
    return roundness_.boundedTo(box_.normalized().size()) / 2;
}

QPointF CDrawRect::GetHandlePoint(int handle) const {
    if (handle != extraHandle) {
        const QPoint side = sideOf(handle);
        return box_.center() + QPointF(side.x() * box_.width(), side.y() * box_.height()) / 2;
    }
    if (shape_ == circle)
        return box_.center() + QPointF(std::cos(angle_), -std::sin(angle_)) * radius();
    return box_.normalized().bottomRight() - QPointF(cornerRadii().width(), cornerRadii().height());
}

Qt::CursorShape CDrawRect::GetHandleCursor(int handle) const {
    if (handle == extraHandle)
        return Qt::SizeAllCursor;
    const QPoint side = sideOf(handle);
    if (side.x() == 0 || side.y() == 0)
        return side.x() == 0 ? Qt::SizeVerCursor : Qt::SizeHorCursor;
    const QPointF outwards = GetHandlePoint(handle) - box_.center();
    return outwards.x() * outwards.y() > 0 ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
}

void CDrawRect::MoveHandleTo(int handle, QPointF point) {
    if (shape_ == circle) {
        const QPointF centre = box_.center();
        const QPointF arm = point - centre;
        double reach = std::round(std::hypot(arm.x(), arm.y()));
        if (handle == extraHandle)
            angle_ = -std::atan2(arm.y(), arm.x());
        else
            reach = std::max(std::abs(arm.x() * sideOf(handle).x()), std::abs(arm.y() * sideOf(handle).y()));
        box_ = {centre + QPointF(-reach, reach), centre + QPointF(reach, -reach)};
    } else if (handle == extraHandle) {
        const QPointF inset = box_.normalized().bottomRight() - point;
        roundness_ = (QSizeF(inset.x(), inset.y()) * 2).boundedTo(box_.normalized().size()).expandedTo({2, 2});
    } else {
        const QPoint side = sideOf(handle);
        box_.setCoords(side.x() < 0 ? point.x() : box_.left(), side.y() < 0 ? point.y() : box_.top(),
                       side.x() > 0 ? point.x() : box_.right(), side.y() > 0 ? point.y() : box_.bottom());
    }
}

bool CDrawRect::ContainsPoint(MapPoint point, int /*tolerance*/) const {
    if (shape_ == circle)
        return std::hypot(point.x - box_.center().x(), point.y - box_.center().y()) <= radius();
    const QRectF box = box_.normalized();
    return shape_ == rectangle && point.x >= box.left() && point.x < box.right() && point.y >= box.top() &&
           point.y < box.bottom();
}

QPainterPath CDrawRect::outline() const {
    const QRectF box = box_.normalized();
    QPainterPath path;
    if (shape_ == line || box.isEmpty())
        path.addPolygon(QPolygonF({box_.topLeft(), box_.bottomRight()}));
    else if (shape_ == rectangle)
        path.addRect(box);
    else if (shape_ == roundRectangle)
        path.addRoundedRect(box, cornerRadii().width(), cornerRadii().height());
    else
        path.addEllipse(box);
    if (shape_ == circle)
        path.addPolygon(QPolygonF({box.center(), GetHandlePoint(extraHandle)}));
    return path;
}

std::optional<double> CDrawRect::measure() const {
    return shape_ == circle ? std::optional(radius()) : std::nullopt;
}

void CDrawPoly::AppendVertex(MapPoint point) {
    if (point != vertices_.back())
        vertices_.push_back(point);
}

void CDrawPoly::MoveHandleTo(int handle, QPointF point) {
    vertices_[handle - 1] = wholeMetres(point);
}

void CDrawPoly::moveBy(QPointF offset) {
    for (MapPoint& vertex : vertices_)
        vertex = wholeMetres(planePoint(vertex) + offset);
}

bool CDrawPoly::ContainsPoint(MapPoint point, int tolerance) const {
    if (kind_ == polyline)
        return DistanceToPolyline(point, vertices_).distance <= tolerance;
    std::vector<MapPoint> ring = vertices_;
    ring.push_back(ring.front());
    return PointInPolygon(point, ring) != 0;
}

bool CDrawPoly::IntersectsRect(const QRectF& rect) const {
    return CDrawObj::IntersectsRect(rect) || (vertices_.size() == 2 && outline().boundingRect().intersects(rect));
}

QPainterPath CDrawPoly::outline() const {
    QPainterPath path(planePoint(vertices_.front()));
    for (const MapPoint vertex : vertices_)
        path.lineTo(planePoint(vertex));
    if (kind_ == polygon)
        path.closeSubpath();
    return path;
}

std::optional<double> CDrawPoly::measure() const {
    return kind_ == polyline ? std::optional(polylineLength(vertices_)) : std::nullopt;
}

} // namespace cartavel
