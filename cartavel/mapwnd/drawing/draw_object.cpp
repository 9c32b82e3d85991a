/*
 * Draws, hit-tests, edits and stores the shapes a user puts on the map. Shapes are kept in metres
 * on the map plane, and a view transform turns them into pixels only for drawing and for finding
 * handles. Handles are numbered from 1, and the methods that count, place and move them must agree
 * on the numbering. `Serialize` runs in both directions over one list of fields; `storeDrawObject`
 * puts a kind code ahead of it, by which `loadDrawObject` chooses the class.
 */
#include "cartavel/mapwnd/drawing/draw_object.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapwnd/drawing/draw_document.h"
#include "cartavel/mapwnd/render/map_fonts.h"
#include "cartavel/mapwnd/view/view_transform.h"

#include <QDataStream>
#include <QPainter>

namespace cartavel {
namespace {

// Follows the eight handles around the box. It sets the rounding of a round rectangle, or the
// radius and angle of a circle.
constexpr int extraHandle = 9;

QPointF exactPixel(QPointF point, const CViewTransform& transform) {
    return transform.planeToClient({point.x(), point.y()});
}

QRect handleSquare(QPointF point, const CViewTransform& transform) {
    constexpr QPoint reach(3, 3);
    // The square reaches 3 pixels to each side and is 7 wide: an exact position of 10.5 gives
    // pixel 10 and covers 7 to 13.
    const QPoint pixel = (exactPixel(point, transform) - QPointF(0.5, 0.5)).toPoint();
    return {pixel - reach, pixel + reach};
}

MapPoint wholeMetres(QPointF point) {
    return PlanePoint{point.x(), point.y()}.truncated();
}

// Red is in the lowest byte: 0xFF8000 is red 0, green 128, blue 255.
QColor colourOf(uint32_t colour) {
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

// `nullPen` draws no outline. `insideFrame` is drawn as a solid line, with the box drawn in to
// make room for it.
constexpr int32_t nullPen = 5, insideFrame = 6;
constexpr int32_t solidBrush = 0, hatchedBrush = 2;

QPen penOf(const DrawPen& pen) {
    constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    // A style outside the table, `insideFrame` among them, becomes a solid line.
    const Qt::PenStyle style = pen.style >= 0 && pen.style < std::ssize(styles) ? styles[pen.style] : Qt::SolidLine;
    return QPen(colourOf(pen.colour), std::max(1, pen.widthX), style, Qt::RoundCap, Qt::RoundJoin);
}

QBrush brushOf(const DrawBrush& brush) {
    constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                          Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (brush.style == solidBrush)
        return colourOf(brush.colour);
    if (brush.style == hatchedBrush && brush.hatch >= 0 && brush.hatch < std::ssize(hatches))
        return QBrush(colourOf(brush.colour), hatches[brush.hatch]);
    // An unknown style, or a hatch outside the table, leaves the shape unfilled.
    return Qt::NoBrush;
}

/// Stored coordinates are whole metres.
int32_t stored(double coordinate) {
    return int32_t(std::lround(coordinate));
}

void serializeBox(QDataStream& stream, bool storing, QRectF& box) {
    // The locals start from the present box, which is what storing writes; loading overwrites
    // them. In both directions the box comes back in whole metres.
    int32_t left = stored(box.left()), top = stored(box.top()), right = stored(box.right()),
            bottom = stored(box.bottom());
    if (storing)
        stream << left << top << right << bottom;
    else
        stream >> left >> top >> right >> bottom;
    box.setCoords(left, top, right, bottom);
}

// The fields go through in the order of the arguments, so that order is the stored format.
template <typename... Fields>
void serializeFields(QDataStream& stream, bool storing, Fields&... fields) {
    if (storing)
        (stream << ... << fields);
    else
        (stream >> ... >> fields);
}

} // namespace

void CDrawObj::Serialize(QDataStream& stream, bool storing) {
    QRectF corners = box();
    serializeBox(stream, storing, corners);
    setBox(corners);
    // The flags are stored as 32-bit numbers, and any number but 0 reads as true.
    int32_t lined = penOn, filled = brushOn;
    serializeFields(stream, storing, lined, pen.style, pen.widthX, pen.widthY, pen.colour, filled, brush.style,
                    brush.colour, brush.hatch);
    penOn = lined != 0;
    brushOn = filled != 0;
}

void CDrawObj::SetLineColor(uint32_t colour) {
    pen.colour = colour;
    Invalidate();
}

void CDrawObj::SetFillColor(uint32_t colour) {
    brush.colour = colour;
    Invalidate();
}

// A shape that belongs to no document, such as a fresh clone, has nothing to repaint.
void CDrawObj::Invalidate() const {
    if (document_)
        document_->UpdateViews(1, this);
}

void storeDrawObject(QDataStream& stream, CDrawObj& object) {
    // The stream keeps this byte order after the call.
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << object.kindCode();
    object.Serialize(stream, true);
}

// Gives null for an unknown kind, after its four bytes have been consumed, and for a stream that
// ended early or was marked corrupt by `Serialize`.
std::shared_ptr<CDrawObj> loadDrawObject(QDataStream& stream) {
    stream.setByteOrder(QDataStream::LittleEndian);
    int32_t kind = 0;
    stream >> kind;
    std::shared_ptr<CDrawObj> object;
    if (kind == CDrawRect().kindCode())
        object = std::make_shared<CDrawRect>();
    else if (kind == CDrawPoly().kindCode())
        object = std::make_shared<CDrawPoly>();
    else
        return nullptr;
    object->Serialize(stream, false);
    return stream.status() == QDataStream::Ok ? object : nullptr;
}

QString CDrawObj::caption(bool kilometres) const {
    constexpr double milesPerKilometre = 0.62150407;
    // Without a measure the text is empty, which `drawCaption` takes as nothing to draw.
    const std::optional<double> metres = measure();
    if (!metres)
        return {};
    const double length = *metres / metresPerKilometre;
    return kilometres ? QString::asprintf("%.1fKm", length) : QString::asprintf("%.1fmi", length * milesPerKilometre);
}

// Gives 0 when no handle is hit. Where squares overlap, the lowest number wins.
int CDrawObj::HitTestHandle(QPoint pixel, const CViewTransform& transform) const {
    for (int handle = 1; handle <= GetHandleCount(); ++handle) {
        if (handleSquare(GetHandlePoint(handle), transform).contains(pixel))
            return handle;
    }
    return 0;
}

void CDrawObj::Draw(QPainter& painter, const CViewTransform& transform) const {
    const bool lined = penOn && pen.style != nullPen;
    painter.setPen(lined ? penOf(pen) : QPen(Qt::NoPen));
    painter.setBrush(brushOn && fills() ? brushOf(brush) : QBrush(Qt::NoBrush));
    // The inset is half the pen in whole pixels: a pen of 5 gives 2.
    painter.drawPath(clientOutline(transform, lined && pen.style == insideFrame ? pen.widthX / 2 : 0));
}

// Maps the points of the path one by one, so lines between them stay straight on the screen. The
// inset is ignored here; `CDrawRect` overrides the method to apply it.
QPainterPath CDrawObj::clientOutline(const CViewTransform& transform, double /*inset*/) const {
    QPainterPath path = outline();
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPointF pixel = exactPixel(path.elementAt(index), transform);
        path.setElementPositionAt(index, pixel.x(), pixel.y());
    }
    return path;
}

void CDrawObj::drawCaption(QPainter& painter, const CViewTransform& transform, bool kilometres) const {
    constexpr QPoint offset(5, 5);
    constexpr QSize padding(6, 2);
    const QString text = caption(kilometres);
    if (text.isEmpty())
        return;
    // Must come before the text is measured, as the painter's metrics are those of its current
    // font.
    painter.setFont(captionFont());
    // The caption hangs on the last handle, which for a circle is the one on its rim.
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
        // The smaller white square leaves a black frame one pixel wide.
        painter.fillRect(square.adjusted(1, 1, -1, -1), Qt::white);
    }
}

void CDrawRect::Serialize(QDataStream& stream, bool storing) {
    CDrawObj::Serialize(stream, storing);
    int32_t shape = shape_, roundWidth = stored(roundness_.width()), roundHeight = stored(roundness_.height());
    serializeFields(stream, storing, shape, roundWidth, roundHeight);
    // The bad number is reported through the stream's status, and the clamp below keeps `shape_` a
    // valid enumerator even then.
    if (shape < rectangle || shape > line)
        stream.setStatus(QDataStream::ReadCorruptData);
    shape_ = Shape(std::clamp<int32_t>(shape, rectangle, line));
    roundness_ = QSizeF(roundWidth, roundHeight);
}

std::shared_ptr<CDrawObj> CDrawRect::Clone() const {
    auto copy = std::make_shared<CDrawRect>(*this);
    // The copy constructor has taken over the document pointer too, but the copy is in no document
    // yet.
    copy->setDocument(nullptr);
    return copy;
}

QPainterPath CDrawRect::clientOutline(const CViewTransform& transform, double inset) const {
    QPainterPath path;
    if (shape_ == line) {
        // The ends come in by half the pen, so that its round caps end at the corners drawn.
        QPointF from = exactPixel(box_.topLeft(), transform), to = exactPixel(box_.bottomRight(), transform);
        // Moves two coordinates towards each other: 10 and 20 with a pen of 5 become 13 and 18.
        // Equal coordinates stay as they are, so a horizontal line remains horizontal.
        const auto pull = [](qreal& low, qreal& high, int width) {
            if (low > high)
                std::swap(low, high);
            if (low < high) {           // Whole pixels of the pen, the odd one at the lower end.
                low += (width + 1) / 2; // NOLINT(bugprone-integer-division)
                high -= width / 2;      // NOLINT(bugprone-integer-division)
            }
        };
        // For each axis the references pick whichever end is lower, so `pull` changes `from` and
        // `to` in place and the line keeps its direction.
        const bool xSwapped = from.x() > to.x(), ySwapped = from.y() > to.y();
        qreal& leftX = xSwapped ? to.rx() : from.rx();
        qreal& rightX = xSwapped ? from.rx() : to.rx();
        qreal& upperY = ySwapped ? to.ry() : from.ry();
        qreal& lowerY = ySwapped ? from.ry() : to.ry();
        if (penOn) {
            pull(leftX, rightX, pen.widthX);
            pull(upperY, lowerY, pen.widthY);
        }
        path.moveTo(from);
        path.lineTo(to);
        return path;
    }
    // Going to pixels can turn the box over. It is normalized before the inset, which would make a
    // reversed box larger instead of smaller.
    const QRectF whole =
        QRectF(exactPixel(box_.topLeft(), transform), exactPixel(box_.bottomRight(), transform)).normalized();
    const QRectF client = whole.adjusted(inset, inset, -inset, -inset);
    const double metresPerPixel = transform.metersPerPixel();
    if (shape_ == rectangle) {
        path.addRect(client);
    } else if (shape_ == roundRectangle) {
        // The diameter is cut to whole pixels and then halved: a radius of 73 m at 10 m per pixel
        // is 14.6 across, which becomes 14 and gives a radius of 7.
        path.addRoundedRect(client, std::trunc(2 * cornerRadii().width() / metresPerPixel) / 2,
                            std::trunc(2 * cornerRadii().height() / metresPerPixel) / 2);
    } else {
        path.addEllipse(client);
    }
    // The radius line uses the box without the inset. `angle_` is measured on the screen, where y
    // grows downwards; `GetHandlePoint` works in metres, where y grows northwards, and so negates
    // the sine.
    if (shape_ == circle) {
        path.moveTo(whole.center());
        path.lineTo(whole.center() + QPointF(std::cos(angle_), std::sin(angle_)) * whole.width() / 2);
    }
    return path;
}

int CDrawRect::GetHandleCount() const {
    if (shape_ == line)
        return 2;
    return shape_ == roundRectangle || shape_ == circle ? extraHandle : extraHandle - 1;
}

// Tells on which side of the centre a handle lies, as -1, 0 or 1 for each axis. The number must be
// from 1 to 8. The second handle of a line is its far end, not the middle of an edge.
QPoint CDrawRect::sideOf(int handle) const {
    constexpr QPoint sides[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    return shape_ == line && handle == 2 ? QPoint(1, 1) : sides[handle - 1];
}

/// No corner reaches beyond the middle of the box, so its handle stays within the shape.
QSizeF CDrawRect::cornerRadii() const {
    // `roundness_` holds diameters: 60 by 60 in a box of 100 by 40 is limited to 60 by 40, which
    // gives radii of 30 and 20.
    return roundness_.boundedTo(box_.normalized().size()) / 2;
}

QPointF CDrawRect::GetHandlePoint(int handle) const {
    if (handle != extraHandle) {
        const QPoint side = sideOf(handle);
        // Width and height keep their signs, so handle 1 stays at `box_.topLeft()` even when an
        // edge has been dragged past the opposite one.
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
    // The box may be turned over, so the handle's number does not tell which diagonal it is on.
    // Its real position does: with y growing northwards, a positive product means north-east or
    // south-west.
    const QPointF outwards = GetHandlePoint(handle) - box_.center();
    return outwards.x() * outwards.y() > 0 ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
}

// A circle keeps its centre and changes its radius, whichever handle is dragged. For other shapes
// the extra handle changes the rounding, and the rest move edges of the box.
void CDrawRect::MoveHandleTo(int handle, QPointF point) {
    if (shape_ == circle) {
        const QPointF centre = box_.center();
        const QPointF arm = point - centre;
        double reach = std::round(std::hypot(arm.x(), arm.y()));
        if (handle == extraHandle)
            angle_ = -std::atan2(arm.y(), arm.x());
        else
            reach = std::max(std::abs(arm.x() * sideOf(handle).x()), std::abs(arm.y() * sideOf(handle).y()));
        const auto whole = [](double coordinate) { return std::trunc(coordinate + 0.5); };
        // Top takes the larger y, so the box of a circle has a negative height, and code that
        // needs a proper rectangle normalizes it first.
        box_.setCoords(whole(centre.x() - reach), whole(centre.y() + reach), whole(centre.x() + reach),
                       whole(centre.y() - reach));
    } else if (handle == extraHandle) {
        // The reverse of `GetHandlePoint`: in a box from (0, 0) to (100, 40), a handle at (80, 30)
        // gives a roundness of 40 by 20. The lower limit of 2 keeps a radius of at least 1 m, even
        // when the pointer is beyond the corner.
        const QPointF inset = box_.normalized().bottomRight() - point;
        roundness_ = (QSizeF(inset.x(), inset.y()) * 2).boundedTo(box_.normalized().size()).expandedTo({2, 2});
    } else {
        const QPoint side = sideOf(handle);
        // Only the edges on the handle's side move. The box is not normalized, so an edge may
        // cross its opposite while the handle keeps its number.
        box_.setCoords(side.x() < 0 ? point.x() : box_.left(), side.y() < 0 ? point.y() : box_.top(),
                       side.x() > 0 ? point.x() : box_.right(), side.y() > 0 ? point.y() : box_.bottom());
    }
}

// The tolerance is not used. Besides the circle only the plain rectangle has an inside here; the
// other shapes answer false. Right and bottom edges are excluded, so two rectangles that share an
// edge do not both contain a point on it.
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
    // A box without width or height is outlined by its diagonal, like a line.
    if (shape_ == line || box.isEmpty())
        path.addPolygon(QPolygonF({box_.topLeft(), box_.bottomRight()}));
    else if (shape_ == rectangle)
        path.addRect(box);
    else if (shape_ == roundRectangle)
        path.addRoundedRect(box, cornerRadii().width(), cornerRadii().height());
    else
        path.addEllipse(box);
    // Adds the radius line to the rim as a subpath of its own.
    if (shape_ == circle)
        path.addPolygon(QPolygonF({box.center(), GetHandlePoint(extraHandle)}));
    return path;
}

std::optional<double> CDrawRect::measure() const {
    // The radius, in metres.
    return shape_ == circle ? std::optional(radius()) : std::nullopt;
}

void CDrawPoly::Serialize(QDataStream& stream, bool storing) {
    constexpr int32_t growth = 10;
    CDrawObj::Serialize(stream, storing);
    // The capacity is the count rounded up to a multiple of ten: 13 vertices store 20. On loading
    // it serves only to check the count.
    int32_t count = int32_t(vertices_.size()), capacity = (count + growth - 1) / growth * growth;
    serializeFields(stream, storing, count, capacity);
    if (storing) {
        for (const MapPoint vertex : vertices_)
            stream << vertex.x << vertex.y;
    } else if (count < 1 || count > capacity) {
        stream.setStatus(QDataStream::ReadCorruptData);
    } else {
        vertices_.clear();
        // Stops at the first failed read, so a count far beyond the data does not keep the loop
        // running.
        for (MapPoint vertex; int(vertices_.size()) < count && stream.status() == QDataStream::Ok;) {
            stream >> vertex.x >> vertex.y;
            vertices_.push_back(vertex);
        }
    }
    // Last, and beyond the bare vertices: without it a polygon would read back as a polyline.
    int32_t kind = kind_;
    serializeFields(stream, storing, kind);
    // Any number but that of `polygon` reads as a polyline.
    kind_ = kind == polygon ? polygon : polyline;
}

std::shared_ptr<CDrawObj> CDrawPoly::Clone() const {
    auto copy = std::make_shared<CDrawPoly>(*this);
    copy->setDocument(nullptr);
    return copy;
}

QRectF CDrawPoly::box() const {
    QRectF bounds;
    if (!vertices_.empty()) {
        const auto [left, right] = std::ranges::minmax(vertices_, {}, &MapPoint::x);
        // Top is the smallest y, so this box is already normalized.
        const auto [top, bottom] = std::ranges::minmax(vertices_, {}, &MapPoint::y);
        bounds.setCoords(left.x, top.y, right.x, bottom.y);
    }
    return bounds;
}

void CDrawPoly::AppendVertex(MapPoint point) {
    // Needs a first vertex to compare with. A point equal to the last vertex is dropped, which
    // avoids steps of no length.
    if (point != vertices_.back())
        vertices_.push_back(point);
}

void CDrawPoly::MoveHandleTo(int handle, QPointF point) {
    // Handle k is vertex k - 1; the number is not checked.
    vertices_[handle - 1] = wholeMetres(point);
}

void CDrawPoly::moveBy(QPointF offset) {
    // Every vertex is brought to whole metres at each call, so many small moves may not add up to
    // one long move.
    for (MapPoint& vertex : vertices_)
        vertex = wholeMetres(planePoint(vertex) + offset);
}

bool CDrawPoly::ContainsPoint(MapPoint point, int tolerance) const {
    if (kind_ == polyline)
        return DistanceToPolyline(point, vertices_).distance <= tolerance;
    // The ring is closed by repeating its first vertex, on a copy so that the shape gains no
    // vertex. The tolerance counts for polylines only.
    std::vector<MapPoint> ring = vertices_;
    ring.push_back(ring.front());
    return PointInPolygon(point, ring) != 0;
}

bool CDrawPoly::IntersectsRect(const QRectF& rect) const {
    // For a single segment it is enough that the rectangle meets the segment's bounding box, even
    // if it misses the line itself.
    return CDrawObj::IntersectsRect(rect) || (vertices_.size() == 2 && outline().boundingRect().intersects(rect));
}

QPainterPath CDrawPoly::outline() const {
    // Needs at least one vertex.
    QPainterPath path(planePoint(vertices_.front()));
    for (const MapPoint vertex : vertices_)
        path.lineTo(planePoint(vertex));
    if (kind_ == polygon)
        path.closeSubpath();
    return path;
}

std::optional<double> CDrawPoly::measure() const {
    // The length in metres. A polygon has no measure and therefore no caption.
    return kind_ == polyline ? std::optional(polylineLength(vertices_)) : std::nullopt;
}

} // namespace cartavel
